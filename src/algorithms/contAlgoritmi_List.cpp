// The algorithm list, what selecting an algorithm shows, and the commands on an algorithm.

#include "contAlgoritmi.h"

#include "AlgorithmRules.h"
#include "CustButton.h"
#include "ListGrid.h"
#include "MainWindowLinks.h"
#include "RecordSet.h"
#include "TextField.h"
#include "contCreaSistema.h"
#include "mFunz.h"
#include "userDB.h"
#include "wNomeAlgoritmo.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace {

/// At most this many algorithms are listed, by name.
constexpr qint64 kListedAlgorithms = 3000;

} // namespace

// The builder's pop-up is rebuilt only when the main window and its builder page both exist;
// otherwise the grid alone is refilled.
void contAlgoritmi::RefreshData()
{
    QComboBox* const popup
        = ParentWindow && ParentWindow->creaSistema() ? ParentWindow->creaSistema()->cboAlgoritmi : nullptr;
    if (popup)
        popup->clear();
    grdAlgoritmi->removeAllRows();
    grdAlgoritmi->setColumnWidths(QStringLiteral("0,80,200,*"));
    grdAlgoritmi->setHeadings(
        { QStringLiteral("ID"), QStringLiteral("Data"), QStringLiteral("Nome"), QStringLiteral("Descrizione") });
    grdAlgoritmi->setColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    grdAlgoritmi->setColumnAlignment(1, Qt::AlignCenter);
    grdAlgoritmi->setColumnAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    grdAlgoritmi->setColumnAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);

    const RecordSetPtr rs = userDB::GetRs_AL01(kListedAlgorithms);
    // A failed or empty query returns after the clearing, leaving both lists empty, selecting no
    // row and raising no AfterRefreshData.
    if (!rs || rs->RecordCount() == 0)
        return;
    for (int row = 0; row < rs->RecordCount(); ++row) {
        const QVariantMap tag = algorithmrules::rowTag(*rs, row);
        grdAlgoritmi->addRow(algorithmrules::algorithmCells(tag), tag);
        if (popup)
            popup->addItem(rs->text(row, QStringLiteral("AL01_NOME")).trimmed(), tag);
    }
    // Row 0 is the first algorithm in the query's name order; after a save or a new algorithm, the
    // selection therefore moves there rather than to the one worked on.
    grdAlgoritmi->setSelectedRow(0);
    if (popup)
        popup->setCurrentIndex(0);
    emit AfterRefreshData();
}

QVariantMap contAlgoritmi::selectedAlgorithm() const
{
    const int row = grdAlgoritmi->SelectedRow();
    return row < 0 ? QVariantMap() : grdAlgoritmi->RowTag(row).toMap();
}

void contAlgoritmi::grdAlgoritmi_Change()
{
    if (grdAlgoritmi->SelectedRow() < 0) {
        // Without a selected algorithm, the rules grid loses its rows but keeps its columns, and
        // the name, description and "Nuova regola" are cleared and turned off.
        grdRegole->removeAllRows();
        AbilitaCampiAlgoritmo(false);
        AzzeraCampiAlgoritmo();
        cmdNuovaRegola->setEnabled(false);
        return;
    }
    cmdNuovaRegola->setEnabled(true);
    const QVariantMap tag = selectedAlgorithm();
    txtNome->setText(RecordSet::toText(tag.value(QStringLiteral("AL01_NOME"))));
    txtDescrizione->setPlainText(RecordSet::toText(tag.value(QStringLiteral("AL01_DESCR"))));
    AbilitaCampiAlgoritmo(true);
    // No rule is given, so RefreshDataRegole selects the first rule of the newly selected
    // algorithm.
    RefreshDataRegole(algorithmrules::algorithmFromTag(tag), std::nullopt);
}

void contAlgoritmi::AbilitaCampiAlgoritmo(bool enabled)
{
    txtNome->setEnabled(enabled);
    txtDescrizione->setEnabled(enabled);
    cmdSalvaAgoritmo->setEnabled(enabled);
    cmdEliminaAlgoritmo->setEnabled(enabled);
}

void contAlgoritmi::AzzeraCampiAlgoritmo()
{
    txtNome->clear();
    txtDescrizione->clear();
}

void contAlgoritmi::NuovoAlgoritmo()
{
    AL01_ALGORITMI algorithm;
    // The date is stored at midnight of the current day, and the default description is built from
    // that same day.
    algorithm.AL01_DATA = QDateTime(QDate::currentDate(), QTime(0, 0));
    algorithm.AL01_DESCR = algorithmrules::defaultDescription(algorithm.AL01_DATA->date());

    wNomeAlgoritmo dialog;
    // The suggestion is the last stored identifier plus one: 12 gives "Algoritmo n.13", and -1
    // (nothing stored) gives "Algoritmo n.0".
    dialog.txtNome->setText(algorithmrules::suggestedName(userDB::GetRs_LastAL01()));
    // The flag is cleared before the dialog is shown, so only a dialog that sets it leads to an
    // insert; otherwise the method returns without storing or refreshing.
    dialog.bDaSalvare = false;
    dialog.ShowModalWithin(ParentWindow ? ParentWindow->windowWidget() : nullptr);
    if (!dialog.bDaSalvare)
        return;
    algorithm.AL01_NOME = dialog.NomeAlgoritmo;
    // A negative identifier means the insert failed; the list is reloaded either way.
    if (userDB::InsertAlgorithm(algorithm) < 0)
        tellNotStored(QStringLiteral("Nuovo algoritmo"), QStringLiteral("L'algoritmo non è stato creato."));
    RefreshData();
}

void contAlgoritmi::SalvaAlgoritmo()
{
    AL01_ALGORITMI algorithm = algorithmrules::algorithmFromTag(selectedAlgorithm());
    // Name and description are trimmed before they are stored, so surrounding spaces and blank
    // lines are dropped.
    algorithm.AL01_NOME = txtNome->text().trimmed();
    algorithm.AL01_DESCR = txtDescrizione->toPlainText().trimmed();
    if (!userDB::Update_AL01(algorithm))
        tellNotStored(QStringLiteral("Salva algoritmo"), QStringLiteral("L'algoritmo non è stato salvato."));
    RefreshData();
}

void contAlgoritmi::EliminaAlgoritmo()
{
    const QString explanation = QStringLiteral("Stai per eliminare questo algoritmo.\r\n\r\n"
                                               "Se prosegui non potrai più recuperarlo.\r\n\r\n"
                                               "Sicuro di voler cancellare?");
    // Answering no returns with nothing deleted and no reload.
    if (!mFunz::ShowQuestionYesNo(QStringLiteral("Elimina Algoritmo"), QStringLiteral("Eliminazione Algoritmo"),
                                  explanation))
        return;
    // The rules and the header go together or not at all.
    if (userDB::DeleteAlgorithm(algorithmrules::algorithmFromTag(selectedAlgorithm())))
        mFunz::ShowDialog(QStringLiteral("Algoritmo Eliminato"), QStringLiteral("Eliminazione terminata"),
                          QStringLiteral("L'algoritmo è stato eliminato."), false);
    else
        tellNotStored(QStringLiteral("Elimina Algoritmo"), QStringLiteral("L'algoritmo non è stato eliminato."));
    RefreshData();
}

void contAlgoritmi::tellNotStored(const QString& title, const QString& message) const
{
    QString cause = QStringLiteral("Il database degli algoritmi non è aperto.");
    // The cause depends on the database: no open database, an empty error message, or the
    // database's own message appended to the text.
    if (userDB::uDB) {
        const QString said = userDB::uDB->ErrorMessage();
        cause = said.isEmpty() ? QStringLiteral("Il database degli algoritmi non accetta la modifica.")
                               : QStringLiteral("Il database degli algoritmi risponde: ") + said;
    }
    mFunz::ShowDialog(title, message, cause, false);
}
