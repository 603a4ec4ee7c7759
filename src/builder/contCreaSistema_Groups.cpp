// The user number groups: the group buttons open the number-group dialog.

#include "contCreaSistema.h"

#include "CustButton.h"
#include "ListGrid.h"
#include "MainWindowLinks.h"
#include "Numbers90.h"
#include "wGruppiNumeri.h"

#include <QLabel>
#include <QPointer>

void contCreaSistema::connectGroups()
{
    connect(cmdGrpNum1, &CustButton::Action, this, &contCreaSistema::cmdGrpNum1_Action);
    connect(cmdGrpNum2, &CustButton::Action, this, &contCreaSistema::cmdGrpNum2_Action);
    connect(cmdGrpNum3, &CustButton::Action, this, &contCreaSistema::cmdGrpNum3_Action);
}

void contCreaSistema::cmdGrpNum1_Action()
{
    chooseGroupNumbers(1);
}

void contCreaSistema::cmdGrpNum2_Action()
{
    chooseGroupNumbers(2);
}

void contCreaSistema::cmdGrpNum3_Action()
{
    chooseGroupNumbers(3);
}

void contCreaSistema::chooseGroupNumbers(int group)
{
    // Whether the player then saves or cancels, the system is to be built anew.
    markChanged();

    UserGroups& groups = m_state.groups;
    std::vector<qint64>& numbers = group == 1 ? groups.GrpNums1 : group == 2 ? groups.GrpNums2 : groups.GrpNums3;
    qint64& minimum = group == 1 ? groups.GrpNum1Min : group == 2 ? groups.GrpNum2Min : groups.GrpNum3Min;
    qint64& maximum = group == 1 ? groups.GrpNum1Max : group == 2 ? groups.GrpNum2Max : groups.GrpNum3Max;

    QWidget* mainWindow = m_parentWindow ? m_parentWindow->windowWidget() : nullptr;
    // A child of the main window, so it may be gone when the modal loop ends.
    QPointer<wGruppiNumeri> dialog = new wGruppiNumeri(mainWindow);
    dialog->wParent = mainWindow;
    dialog->lblTitolo->setText(QStringLiteral("Seleziona i numeri per il %1° Gruppo").arg(group));
    dialog->bDaSalvare = false;
    // The group's numbers are chosen among the numbers selected on the board.
    dialog->DisNums.clear();
    for (qint64 n = 1; n <= 90; ++n) {
        if (oNumeri->Numeri[static_cast<size_t>(n)] != 1)
            dialog->DisNums.push_back(n);
    }
    dialog->PresenzaMinima = minimum;
    dialog->PresenzaMassima = maximum;
    dialog->Nums = numbers;
    dialog->ShowModalWithin(mainWindow);
    // Destroyed with the main window while it was shown: so is this page, whose fields are gone.
    if (!dialog)
        return;
    if (dialog->bDaSalvare) {
        minimum = dialog->PresenzaMinima;
        maximum = dialog->PresenzaMassima;
        numbers = dialog->Nums;
    }
    delete dialog;
}

void contCreaSistema::setUserGroup(int group, bool on, qint64 min, qint64 max, std::vector<qint64> numbers)
{
    UserGroups& g = m_state.groups;
    switch (group) {
    case 1:
        g.bGrpNum1 = on;
        g.GrpNum1Min = min;
        g.GrpNum1Max = max;
        g.GrpNums1 = std::move(numbers);
        break;
    case 2:
        g.bGrpNum2 = on;
        g.GrpNum2Min = min;
        g.GrpNum2Max = max;
        g.GrpNums2 = std::move(numbers);
        break;
    case 3:
        g.bGrpNum3 = on;
        g.GrpNum3Min = min;
        g.GrpNum3Max = max;
        g.GrpNums3 = std::move(numbers);
        break;
    default:
        return;
    }
    grdSistema->viewport()->update();
}
