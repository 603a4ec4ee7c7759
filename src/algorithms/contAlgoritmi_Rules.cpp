// The rules grid, the rule editor, and the commands on a rule: new, save, delete and the moves.

#include "contAlgoritmi.h"

#include "AlgorithmRules.h"
#include "CustButton.h"
#include "ListGrid.h"
#include "RecordSet.h"
#include "TextField.h"
#include "userDB.h"

#include <QComboBox>
#include <QLabel>

void contAlgoritmi::RefreshDataRegole(const std::optional<AL01_ALGORITMI>& algorithm,
                                      const std::optional<AL02_REGOLE>& rule)
{
    grdRegole->removeAllRows();
    // Columns and headings are set again on every reload, even when there is no algorithm or the
    // query returns nothing.
    grdRegole->setColumnWidths(QStringLiteral("0,0,200,*,60,60"));
    grdRegole->setHeadings({ QStringLiteral("ID"), QStringLiteral("Pos."), QStringLiteral("Comando"),
                             QStringLiteral("Tipologia"), QStringLiteral("Da"), QStringLiteral("A") });
    grdRegole->setColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    grdRegole->setColumnAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    grdRegole->setColumnAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    grdRegole->setColumnAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    grdRegole->setColumnAlignment(4, Qt::AlignCenter);
    grdRegole->setColumnAlignment(5, Qt::AlignCenter);
    if (!algorithm)
        return;
    const RecordSetPtr rs = userDB::GetRs_AL02(*algorithm);
    if (!rs || rs->RecordCount() == 0)
        return;
    for (int row = 0; row < rs->RecordCount(); ++row) {
        const QVariantMap tag = algorithmrules::rowTag(*rs, row);
        grdRegole->addRow(algorithmrules::ruleCells(tag), tag);
        // The selection loads the editor at once, before the later rows are added.
        if (rule && rs->int64(row, QStringLiteral("AL02_ID")) == rule->AL02_ID)
            grdRegole->setSelectedRow(grdRegole->RowCount() - 1);
    }
    if (!rule)
        grdRegole->setSelectedRow(0);
    // While the loop was running, RowCount counted only the rows added so far: with 5 rules and
    // the second one selected, that row looked last. This call recomputes the buttons with all 5
    // rows.
    applyMoveButtons();
    emit AfterRefreshDataRegole();
}

QVariantMap contAlgoritmi::selectedRule() const
{
    const int row = grdRegole->SelectedRow();
    return row < 0 ? QVariantMap() : grdRegole->RowTag(row).toMap();
}

void contAlgoritmi::grdRegole_Change()
{
    // Turning the editor off also disables both move buttons, since they are among its eight
    // controls.
    if (grdRegole->SelectedRow() < 0) {
        AbilitaCampiRegole(false);
        return;
    }
    const AL02_REGOLE rule = algorithmrules::ruleFromTag(selectedRule());
    // The stored codes are used directly as item indexes; command code k is item k of the pop-up,
    // and the same holds for source codes.
    cboComando->setCurrentIndex(static_cast<int>(rule.AL02_COMANDO));
    cboTipologia->setCurrentIndex(static_cast<int>(rule.AL02_TIPO));
    // The pop-up is silent when the source's item was already chosen.
    cboTipologia_Change();
    // The numbers are written back as text; editedRule reads them again when the rule is saved or
    // moved.
    txtDal->setText(QString::number(rule.AL02_DAL));
    txtAl->setText(QString::number(rule.AL02_AL));
    AbilitaCampiRegole(true);
    applyMoveButtons();
}

void contAlgoritmi::AbilitaCampiRegole(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*> { cboComando, cboTipologia, txtDal, txtAl, cmdSalvaRegola,
                                                              cmdEliminaRegola, cmdSu, cmdGiu })
        control->setEnabled(enabled);
}

void contAlgoritmi::applyMoveButtons()
{
    const algorithmrules::MoveButtons buttons
        = algorithmrules::moveButtons(grdRegole->SelectedRow(), grdRegole->RowCount());
    cmdSu->setEnabled(buttons.up);
    cmdGiu->setEnabled(buttons.down);
}

void contAlgoritmi::cboComando_Open()
{
    // Each item's data is its own caption; the rule code is the item's index.
    for (const QString& text : algorithmrules::commandTexts())
        cboComando->addItem(text, text);
    cboComando->setCurrentIndex(0);
}

void contAlgoritmi::cboTipologia_Open()
{
    for (const QString& text : algorithmrules::sourceTexts())
        cboTipologia->addItem(text, text);
    // This calls the handler directly because the pop-up's signal is connected only later in
    // buildForm.
    cboTipologia->setCurrentIndex(0);
    cboTipologia_Change();
}

void contAlgoritmi::cboTipologia_Change()
{
    // With no item chosen (-1), the range fields stay visible; otherwise the source index decides,
    // so index 3 or 7 hides them.
    const bool range = cboTipologia->currentIndex() < 0 || algorithmrules::takesRange(cboTipologia->currentIndex());
    for (QWidget* control : std::initializer_list<QWidget*> { lblDal, lblAl, txtDal, txtAl })
        control->setVisible(range);
}

algorithmrules::EditorValues contAlgoritmi::editorValues() const
{
    // The fields follow EditorValues' order: command, source, from, to.
    return { cboComando->currentIndex(), cboTipologia->currentIndex(), txtDal->text(), txtAl->text() };
}

void contAlgoritmi::NuovaRegola()
{
    const AL01_ALGORITMI algorithm = algorithmrules::algorithmFromTag(selectedAlgorithm());
    // The position follows the highest stored one: 4.5 gives 5, and an algorithm without rules (0)
    // gives 1.
    AL02_REGOLE rule = algorithmrules::newRule(algorithm.AL01_ID, userDB::GetRs_LastPosAL02(algorithm.AL01_ID));
    // The identifier of this very insert: a failed one selects no rule, never another as new.
    rule.AL02_ID = userDB::InsertRule(rule);
    if (rule.AL02_ID < 0)
        tellNotStored(QStringLiteral("Nuova regola"), QStringLiteral("La regola non è stata aggiunta."));
    // Reloading with the new rule selects its row by identifier, which loads it into the editor.
    RefreshDataRegole(algorithm, rule);
}

void contAlgoritmi::SalvaRegola()
{
    // Only command, source and range come from the editor; the identifier, owner and position stay
    // as stored.
    const AL02_REGOLE rule = algorithmrules::editedRule(algorithmrules::ruleFromTag(selectedRule()), editorValues());
    if (!userDB::Update_AL02(rule))
        tellNotStored(QStringLiteral("Salva regola"), QStringLiteral("La regola non è stata salvata."));
    // The saved rule is selected again by identifier, whether or not the update succeeded.
    RefreshDataRegole(algorithmrules::algorithmFromTag(selectedAlgorithm()), rule);
}

void contAlgoritmi::EliminaRegola()
{
    if (!userDB::Delete_AL02(algorithmrules::ruleFromTag(selectedRule())))
        tellNotStored(QStringLiteral("Elimina regola"), QStringLiteral("La regola non è stata eliminata."));
    // No rule is given, so the reload selects the first remaining row.
    RefreshDataRegole(algorithmrules::algorithmFromTag(selectedAlgorithm()), std::nullopt);
}

void contAlgoritmi::SpostaRegolaSu()
{
    moveRule(-1);
}

void contAlgoritmi::SpostaRegolaGiu()
{
    moveRule(+1);
}

void contAlgoritmi::moveRule(int direction)
{
    const int selected = grdRegole->SelectedRow();
    const std::optional<int> other = algorithmrules::neighbourRow(selected, grdRegole->RowCount(), direction);
    // When there is no neighbour, the method returns before anything is stored, so edits shown in
    // the editor are not saved.
    if (!other)
        return;
    // The moved rule carries the editor's current values, so unsaved edits are stored by the move
    // itself.
    AL02_REGOLE moved = algorithmrules::editedRule(algorithmrules::ruleFromTag(selectedRule()), editorValues());
    AL02_REGOLE neighbour = algorithmrules::ruleFromTag(grdRegole->RowTag(*other).toMap());
    // Both rules are rewritten together or not at all; the moved one carries the editor's values.
    if (!userDB::SwapRulePositions(moved, neighbour))
        tellNotStored(QStringLiteral("Sposta regola"), QStringLiteral("La regola non è stata spostata."));
    // The moved rule is selected again by identifier, wherever the reload now lists it.
    RefreshDataRegole(algorithmrules::algorithmFromTag(selectedAlgorithm()), moved);
}
