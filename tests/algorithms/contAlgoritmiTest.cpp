// The algorithms page: its opening, the algorithm list with the builder's pop-up, the commands on
// an algorithm and the layout.

#include "AlgorithmsPage.h"

#include "Numbers90.h"
#include "TextField.h"
#include "wNomeAlgoritmo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>

namespace {

// Adds to AlgorithmsPageTest the checks for which controls react with no algorithm selected, and a
// helper that runs the whole creation dialog.
class AlgorithmListTest : public AlgorithmsPageTest
{
protected:
    /// The controls that act on a selected algorithm, and the rule editor.
    std::vector<QWidget*> algorithmControls() const
    {
        // The five controls that need a selected algorithm; cmdNuovoAlgoritmo is left out because
        // it stays enabled with an empty list, as expectNoAlgorithmState checks.
        return { page->txtNome, page->txtDescrizione, page->cmdSalvaAgoritmo, page->cmdEliminaAlgoritmo,
                 page->cmdNuovaRegola };
    }
    std::vector<QWidget*> ruleEditor() const
    {
        // The eight rule-editor controls, which should be disabled whenever no algorithm is
        // selected.
        return { page->cboComando,     page->cboTipologia,     page->txtDal, page->txtAl,
                 page->cmdSalvaRegola, page->cmdEliminaRegola, page->cmdSu,  page->cmdGiu };
    }
    // The page with nothing selected: each listed control disabled, no selected row, no rules,
    // empty texts, and only "Nuovo algoritmo" usable. Streaming the object name makes a failure
    // name the widget.
    void expectNoAlgorithmState() const
    {
        for (QWidget* w : algorithmControls())
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        for (QWidget* w : ruleEditor())
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(page->grdAlgoritmi->SelectedRow(), -1);
        EXPECT_EQ(page->grdRegole->RowCount(), 0);
        EXPECT_TRUE(page->txtNome->text().isEmpty());
        EXPECT_TRUE(page->txtDescrizione->toPlainText().isEmpty());
        EXPECT_TRUE(page->cmdNuovoAlgoritmo->isEnabled());
    }
    // Reads the data stored with a builder pop-up item as a map, so it can be compared with the
    // grid's row tag for the same algorithm.
    QVariantMap popupTag(int item) const { return builder->cboAlgoritmi->itemData(item).toMap(); }

    /// Runs "Nuovo algoritmo" and drives the name dialog; the name it proposed.
    QString create(const std::function<void(wNomeAlgoritmo&)>& drive)
    {
        // Captured by reference so the dialog handler can report the suggested name after
        // answerDialog returns.
        QString proposed;
        answerDialog<wNomeAlgoritmo>([this] { click(page->cmdNuovoAlgoritmo); },
                                     [&](wNomeAlgoritmo& d) {
                                         proposed = d.txtNome->text();
                                         // The suggestion must be fully selected, so typing
                                         // replaces it instead of appending to it.
                                         EXPECT_EQ(d.txtNome->selectedText(), proposed);
                                         drive(d);
                                     });
        return proposed;
    }
    // Types the name and presses Salva with a real mouse click, so the button's own click handling
    // runs.
    static void confirm(wNomeAlgoritmo& d, const QString& name)
    {
        d.txtNome->setText(name);
        QTest::mouseClick(d.cmdSalva, Qt::LeftButton);
    }
};

// Before any refresh the page is in its no-algorithm state. The rule editor's defaults are 1 and
// 30, and both fields take at most two characters.
TEST_F(AlgorithmListTest, OnceOpenOnlyNewAlgorithmReacts)
{
    expectNoAlgorithmState();
    EXPECT_EQ(page->ParentWindow, &links);
    EXPECT_EQ(page->txtDal->text(), QStringLiteral("1"));
    EXPECT_EQ(page->txtAl->text(), QStringLiteral("30"));
    EXPECT_EQ(page->txtDal->maxLength(), 2);
    EXPECT_EQ(page->txtAl->maxLength(), 2);
    EXPECT_EQ(page->cboComando->currentText(), QStringLiteral("Seleziona"));
    EXPECT_EQ(page->cboTipologia->currentText(), QStringLiteral("Numeri più ritardatari"));
    for (QWidget* w : { static_cast<QWidget*>(page->lblDal), static_cast<QWidget*>(page->lblAl),
                        static_cast<QWidget*>(page->txtDal), static_cast<QWidget*>(page->txtAl) })
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(column(page->grdRegole, 0), QStringList());
    EXPECT_EQ(page->grdRegole->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("A"));
    // The builder keeps its design items until the first refresh.
    EXPECT_EQ(items(builder->cboAlgoritmi), (QStringList { "Seleziona", "Deseleziona", "Disabilita" }));

    // A click on a disabled button does nothing: no question, no dialog, nothing stored.
    addAlgorithm(QStringLiteral("Non ancora in lista"));
    // The algorithm added above is in the table but not yet listed, because no refresh has run.
    // Clicking each disabled command must therefore open no question or dialog, store no rule and
    // add no grid row.
    for (CustButton* b : { page->cmdEliminaAlgoritmo, page->cmdSalvaAgoritmo, page->cmdNuovaRegola,
                           page->cmdSalvaRegola, page->cmdEliminaRegola, page->cmdSu, page->cmdGiu })
        click(b);
    EXPECT_TRUE(fakes::dialogs().calls().empty());
    EXPECT_EQ(values(QStringLiteral("select count(*) from AL02_REGOLE")), QStringList { "0" });
    EXPECT_EQ(page->grdAlgoritmi->RowCount(), 0);

    // The labels are reached by index; index 9 has no label, so lbl returns nullptr.
    EXPECT_EQ(page->lbl(5)->text(), QStringLiteral("Algoritmi salvati"));
    EXPECT_EQ(page->lbl(6)->text(), QStringLiteral("Regole dell'algoritmo"));
    EXPECT_EQ(page->lbl(12)->text(), QStringLiteral("Descrizione"));
    EXPECT_EQ(page->lbl(9), nullptr);
}

// With an empty table both lists are emptied, the pop-up has no current item, and AfterRefreshData
// is not emitted. The next test sees it emitted once when rows exist.
TEST_F(AlgorithmListTest, ARefreshWithoutAlgorithmsEmptiesBothListsAndRaisesNothing)
{
    QSignalSpy refreshed(page.get(), &contAlgoritmi::AfterRefreshData);
    refresh();
    EXPECT_EQ(page->grdAlgoritmi->RowCount(), 0);
    EXPECT_EQ(builder->cboAlgoritmi->count(), 0);
    EXPECT_EQ(builder->cboAlgoritmi->currentIndex(), -1);
    EXPECT_EQ(refreshed.count(), 0);
    EXPECT_EQ(page->grdAlgoritmi->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Descrizione"));
    expectNoAlgorithmState();
}

// The grid sorts by name and keeps it as stored, so "  Alfa  " comes first because blanks sort
// before letters. The pop-up shows the trimmed "Alfa". The two "Beta" rows keep their insertion
// order, twin1 before twin2.
TEST_F(AlgorithmListTest, TheListAndTheBuildersPopUpShowEveryAlgorithmByNameWithOneTag)
{
    const qint64 zeta = addAlgorithm(QStringLiteral("Zeta"), QDate(2023, 1, 9), QStringLiteral("ultimo"));
    const qint64 padded = addAlgorithm(QStringLiteral("  Alfa  "), QDate(2024, 3, 5), QStringLiteral(" descr "));
    const qint64 twin1 = addAlgorithm(QStringLiteral("Beta"), std::nullopt);
    const qint64 twin2 = addAlgorithm(QStringLiteral("Beta"));
    QSignalSpy refreshed(page.get(), &contAlgoritmi::AfterRefreshData);
    refresh();
    EXPECT_EQ(refreshed.count(), 1);

    EXPECT_EQ(column(page->grdAlgoritmi, 2), (QStringList { "  Alfa  ", "Beta", "Beta", "Zeta" }));
    // Dates are shown as dd/MM/yyyy. twin1 was stored with no date and shows an empty cell; twin2
    // shows addAlgorithm's default date.
    EXPECT_EQ(column(page->grdAlgoritmi, 1), (QStringList { "05/03/2024", "", "05/03/2024", "09/01/2023" }));
    EXPECT_EQ(column(page->grdAlgoritmi, 0),
              (QStringList { QString::number(padded), QString::number(twin1), QString::number(twin2),
                             QString::number(zeta) }));
    EXPECT_EQ(items(builder->cboAlgoritmi), (QStringList { "Alfa", "Beta", "Beta", "Zeta" }));
    for (int row = 0; row < 4; ++row) {
        const QVariantMap tag = page->grdAlgoritmi->RowTag(row).toMap();
        // QVariantMap keeps its keys sorted, so the four column names appear alphabetically
        // whatever order the query used.
        EXPECT_EQ(tag.keys(), (QStringList { "AL01_DATA", "AL01_DESCR", "AL01_ID", "AL01_NOME" }));
        EXPECT_EQ(popupTag(row), tag) << row;
    }
    // After a refresh the first row is selected and its name and description fill the fields
    // untrimmed.
    EXPECT_EQ(page->grdAlgoritmi->SelectedRow(), 0);
    EXPECT_EQ(builder->cboAlgoritmi->currentIndex(), 0);
    EXPECT_EQ(page->txtNome->text(), QStringLiteral("  Alfa  "));
    EXPECT_EQ(page->txtDescrizione->toPlainText(), QStringLiteral(" descr "));
    for (QWidget* w : algorithmControls())
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    // Selecting a row shows that algorithm; a refresh selects the first by name again.
    clickRow(page->grdAlgoritmi, 3);
    EXPECT_EQ(page->txtNome->text(), QStringLiteral("Zeta"));
    EXPECT_EQ(page->txtDescrizione->toPlainText(), QStringLiteral("ultimo"));
    refresh();
    EXPECT_EQ(page->grdAlgoritmi->SelectedRow(), 0);
    EXPECT_EQ(page->txtNome->text(), QStringLiteral("  Alfa  "));
}

// The pop-up selects its first and only algorithm on refresh, so Push applies that algorithm's
// single rule to the numbers control.
TEST_F(AlgorithmListTest, TheBuilderAppliesThePopUpsChosenAlgorithm)
{
    const qint64 id = addAlgorithm(QStringLiteral("Esatti"));
    addRule(id, { 1, 0, 4, 5, 7 });
    refresh();
    builder->cmdEseguiAlgoritmo->Push();
    EXPECT_EQ(builder->oNumeri->GetNumeriSelezionati(), (std::vector<qint64> { 0, 5, 6, 7 }));
}

// The recursive CTE inserts 3001 rows named "Alg 0001" to "Alg 3001". The zero padding makes the
// name order match the numeric order, so listing 3000 rows ends at "Alg 3000" and drops "Alg
// 3001".
TEST_F(AlgorithmListTest, AtMostThreeThousandAlgorithmsAreListed)
{
    ASSERT_TRUE(userDB::uDB->SQLExecute(
        QStringLiteral("with recursive n(v) as (select 1 union all select v + 1 from n where v < 3001) "
                       "insert into AL01_ALGORITMI (AL01_DATA, AL01_NOME, AL01_DESCR) "
                       "select '2024-01-01', printf('Alg %04d', v), '' from n;")));
    refresh();
    ASSERT_EQ(page->grdAlgoritmi->RowCount(), 3000);
    EXPECT_EQ(builder->cboAlgoritmi->count(), 3000);
    EXPECT_EQ(page->grdAlgoritmi->Cell(2999, 2), QStringLiteral("Alg 3000"));
    EXPECT_EQ(builder->cboAlgoritmi->itemText(2999), QStringLiteral("Alg 3000"));
}

// With an empty table the suggested name is "Algoritmo n.0". With only id 12 stored it is
// "Algoritmo n.13", which is the highest id plus one, and the new row gets id 13.
TEST_F(AlgorithmListTest, CreatingAsksTheNameAndStoresTodaysDateAndDescription)
{
    refresh();
    // Cancelling stores nothing and leaves the lists as they were.
    EXPECT_EQ(create([](wNomeAlgoritmo& d) { QTest::mouseClick(d.cmdClose, Qt::LeftButton); }),
              QStringLiteral("Algoritmo n.0"));
    EXPECT_EQ(values(QStringLiteral("select count(*) from AL01_ALGORITMI")), QStringList { "0" });
    EXPECT_EQ(builder->cboAlgoritmi->count(), 0);

    // The suggestion follows the highest identifier, however many algorithms are stored.
    ASSERT_TRUE(userDB::uDB->SQLExecute(
        QStringLiteral("insert into AL01_ALGORITMI (AL01_ID, AL01_NOME) values (12, 'Dodici');")));
    refresh();
    // Attached after the explicit refresh, so the count reflects only the refresh that creation
    // triggers, which is exactly one.
    QSignalSpy refreshed(page.get(), &contAlgoritmi::AfterRefreshData);
    EXPECT_EQ(create([](wNomeAlgoritmo& d) { confirm(d, QStringLiteral("  Nuovo  ")); }),
              QStringLiteral("Algoritmo n.13"));
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_EQ(values(QStringLiteral("select AL01_NOME from AL01_ALGORITMI where AL01_ID = 13")),
              QStringList { "Nuovo" });
    // The date is stored as yyyy-MM-dd, while the description uses the default locale's long date
    // format.
    EXPECT_EQ(values(QStringLiteral("select AL01_DATA from AL01_ALGORITMI where AL01_ID = 13")),
              QStringList { QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) });
    const QStringList description = values(QStringLiteral("select AL01_DESCR from AL01_ALGORITMI where AL01_ID = 13"));
    ASSERT_EQ(description.size(), 1);
    EXPECT_EQ(description[0],
              QStringLiteral("Algoritmo salvato in data ")
                  + QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
    // The list is re-sorted after creation and the first by name, "Dodici", is selected instead of
    // the new "Nuovo".
    EXPECT_EQ(items(builder->cboAlgoritmi), (QStringList { "Dodici", "Nuovo" }));
    EXPECT_EQ(page->txtNome->text(), QStringLiteral("Dodici"));

    // Blanks only give an empty name, which sorts first.
    create([](wNomeAlgoritmo& d) { confirm(d, QStringLiteral("   ")); });
    // "   " is trimmed to an empty name. It is accepted without any message and sorts ahead of
    // every other name.
    EXPECT_EQ(column(page->grdAlgoritmi, 2), (QStringList { "", "Dodici", "Nuovo" }));
    EXPECT_EQ(shownMessages(), QStringList());
}

// Saving writes the trimmed name and description to the selected row, here Beta as the first by
// name, and leaves AL01_DATA unchanged.
TEST_F(AlgorithmListTest, SavingStoresTheTrimmedTextsAndKeepsTheDate)
{
    const qint64 beta = addAlgorithm(QStringLiteral("Beta"), QDate(2022, 6, 1), QStringLiteral("vecchia"));
    addAlgorithm(QStringLiteral("Gamma"));
    refresh();
    page->txtNome->setText(QStringLiteral("  Zeta  "));
    page->txtDescrizione->setPlainText(QStringLiteral("\n  nuova descrizione <b>x</b> \n"));
    click(page->cmdSalvaAgoritmo);
    const QString where = QStringLiteral(" from AL01_ALGORITMI where AL01_ID = ") + QString::number(beta);
    EXPECT_EQ(values(QStringLiteral("select AL01_NOME") + where), QStringList { "Zeta" });
    // Leading and trailing newlines and blanks go, while the markup inside is kept as literal
    // text.
    EXPECT_EQ(values(QStringLiteral("select AL01_DESCR") + where), QStringList { "nuova descrizione <b>x</b>" });
    EXPECT_EQ(values(QStringLiteral("select AL01_DATA") + where), QStringList { "2022-06-01" });
    // The first by name is selected afterwards, in both lists.
    EXPECT_EQ(page->txtNome->text(), QStringLiteral("Gamma"));
    // Beta renamed to Zeta now sorts after Gamma, so Gamma is first and becomes selected.
    EXPECT_EQ(items(builder->cboAlgoritmi), (QStringList { "Gamma", "Zeta" }));

    // An emptied name is stored empty.
    page->txtNome->clear();
    click(page->cmdSalvaAgoritmo);
    // The cleared name is saved as empty and, as the first by name, moves to the top of the list.
    EXPECT_EQ(column(page->grdAlgoritmi, 2), (QStringList { "", "Zeta" }));
    EXPECT_EQ(shownMessages(), QStringList());
}

// Alfa, with two rules, is selected as the first by name, and Beta has one rule, so the rule table
// starts with three rows.
TEST_F(AlgorithmListTest, DeletingAsksFirstAndRemovesTheRulesWithTheAlgorithm)
{
    const qint64 alfa = addAlgorithm(QStringLiteral("Alfa"));
    const qint64 beta = addAlgorithm(QStringLiteral("Beta"));
    addRule(alfa, { 1, 0, 0, 1, 30 });
    addRule(alfa, { 2, 2, 3, 1, 30 });
    addRule(beta, { 1, 0, 4, 1, 9 });
    refresh();

    // Queues "No" as the answer to the next question, so the click only asks and then stops.
    fakes::dialogs().queueYesNo(false);
    click(page->cmdEliminaAlgoritmo);
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    const fakes::DialogCall question = fakes::dialogs().calls()[0];
    EXPECT_EQ(question.kind, QStringLiteral("askYesNo"));
    EXPECT_EQ(question.title, QStringLiteral("Elimina Algoritmo"));
    EXPECT_EQ(question.message, QStringLiteral("Eliminazione Algoritmo"));
    EXPECT_EQ(question.explanation,
              QStringLiteral("Stai per eliminare questo algoritmo.\r\n\r\n"
                             "Se prosegui non potrai più recuperarlo.\r\n\r\n"
                             "Sicuro di voler cancellare?"));
    EXPECT_EQ(values(QStringLiteral("select count(*) from AL02_REGOLE")), QStringList { "3" });
    EXPECT_EQ(page->grdAlgoritmi->RowCount(), 2);

    fakes::dialogs().queueYesNo(true);
    click(page->cmdEliminaAlgoritmo);
    EXPECT_EQ(values(QStringLiteral("select AL01_NOME from AL01_ALGORITMI")), QStringList { "Beta" });
    // Only Beta's rule is left, so the delete removed Alfa's two rules along with Alfa itself.
    EXPECT_EQ(values(QStringLiteral("select AL02_ID_AL01 from AL02_REGOLE")), QStringList { QString::number(beta) });
    EXPECT_EQ(shownMessages(), QStringList { "Eliminazione terminata" });
    // After the deletion a confirmation is shown, and Beta, now the only algorithm, is selected in
    // both lists.
    EXPECT_EQ(fakes::dialogs().calls().back().title, QStringLiteral("Algoritmo Eliminato"));
    EXPECT_EQ(fakes::dialogs().calls().back().explanation, QStringLiteral("L'algoritmo è stato eliminato."));
    EXPECT_EQ(items(builder->cboAlgoritmi), QStringList { "Beta" });
    EXPECT_EQ(page->txtNome->text(), QStringLiteral("Beta"));

    // The last one: both lists empty, the page back in its no-algorithm state.
    fakes::dialogs().queueYesNo(true);
    click(page->cmdEliminaAlgoritmo);
    EXPECT_EQ(builder->cboAlgoritmi->count(), 0);
    EXPECT_EQ(page->grdAlgoritmi->RowCount(), 0);
    expectNoAlgorithmState();
}

TEST_F(AlgorithmListTest, AFailedWriteIsToldAndKeepsTheDatabaseWhole)
{
    const qint64 alfa = addAlgorithm(QStringLiteral("Alfa"));
    addRule(alfa, { 1, 0, 0, 1, 30 });
    refresh();

    // With the algorithm's delete made to fail, the rule count staying at 1 shows that its rules
    // are not removed on their own, and both grids keep their rows.
    failOn(QStringLiteral("delete"), QStringLiteral("AL01_ALGORITMI"));
    fakes::dialogs().queueYesNo(true);
    click(page->cmdEliminaAlgoritmo);
    EXPECT_EQ(shownMessages(), QStringList { "L'algoritmo non è stato eliminato." });
    // The explanation carries the database error text, which failOn sets to "forced failure".
    EXPECT_TRUE(fakes::dialogs().calls().back().explanation.contains(QStringLiteral("forced failure")));
    EXPECT_EQ(values(QStringLiteral("select count(*) from AL02_REGOLE")), QStringList { "1" });
    EXPECT_EQ(page->grdAlgoritmi->RowCount(), 1);
    EXPECT_EQ(page->grdRegole->RowCount(), 1);

    failOn(QStringLiteral("insert"), QStringLiteral("AL01_ALGORITMI"));
    create([](wNomeAlgoritmo& d) { confirm(d, QStringLiteral("Nuovo")); });
    EXPECT_EQ(shownMessages().last(), QStringLiteral("L'algoritmo non è stato creato."));
    // A failed insert leaves the pop-up as it was, with only Alfa.
    EXPECT_EQ(items(builder->cboAlgoritmi), QStringList { "Alfa" });

    failOn(QStringLiteral("update"), QStringLiteral("AL01_ALGORITMI"));
    page->txtNome->setText(QStringLiteral("Altro"));
    click(page->cmdSalvaAgoritmo);
    EXPECT_EQ(shownMessages().last(), QStringLiteral("L'algoritmo non è stato salvato."));
    // After a failed update the field shows the stored name again, not the text typed before
    // saving.
    EXPECT_EQ(page->txtNome->text(), QStringLiteral("Alfa"));
}

// Markup in stored names and descriptions is shown literally in the fields, the pop-up and the
// labels. Every listed label uses Qt::PlainText, so no rich-text detection applies.
TEST_F(AlgorithmListTest, TextFromTheDatabaseIsShownAsPlainText)
{
    addAlgorithm(QStringLiteral("<b>Grassetto</b>"), QDate(2024, 3, 5), QStringLiteral("<i>corsivo</i>"));
    refresh();
    EXPECT_EQ(page->txtNome->text(), QStringLiteral("<b>Grassetto</b>"));
    EXPECT_EQ(page->txtDescrizione->toPlainText(), QStringLiteral("<i>corsivo</i>"));
    EXPECT_EQ(builder->cboAlgoritmi->itemText(0), QStringLiteral("<b>Grassetto</b>"));
    for (int index : { 5, 6, 7, 8, 11, 12 })
        EXPECT_EQ(page->lbl(index)->textFormat(), Qt::PlainText) << index;
}

// ---- Layout ----------------------------------------------------------------------------------------

class AlgorithmLayoutTest : public AlgorithmsPageTest
{
protected:
    // Geometry is in the page's coordinates, so it can be compared with page->rect() and with the
    // other controls.
    static QRect rect(const QWidget* w) { return w->geometry(); }
    /// Every control stands inside the page and none overlaps another, but the line.
    void expectTidy() const
    {
        std::vector<QWidget*> controls;
        // Only visible direct children count, and ln1 is skipped because it runs between the two
        // halves of the page.
        for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isVisible() && w != page->ln1)
                controls.push_back(w);
        }
        // There must be exactly 24 such controls, so an added, removed or hidden control shows up
        // here before the geometry checks.
        ASSERT_EQ(controls.size(), 24u);
        for (size_t i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(page->rect().contains(rect(controls[i]))) << controls[i]->objectName().toStdString();
            for (size_t j = i + 1; j < controls.size(); ++j) {
                // A label may touch its field's upper edge by a pixel, as designed.
                const QRect overlap = rect(controls[i]).intersected(rect(controls[j]));
                // Overlaps up to 3 pixels high are tolerated; anything taller counts as one
                // control covering another.
                EXPECT_TRUE(overlap.isEmpty() || overlap.height() <= 3)
                    << controls[i]->objectName().toStdString() << " " << controls[j]->objectName().toStdString();
            }
        }
        const QLine line = page->ln1->points();
        // The line sits 10 pixels right of the left grid: 5 + 590 + 10 = 605 at the first size. It
        // ends 70 pixels below the page's height: 719 + 70 = 789.
        EXPECT_EQ(line.x1(), rect(page->grdAlgoritmi).x() + rect(page->grdAlgoritmi).width() + 10);
        EXPECT_LT(line.x1(), rect(page->grdRegole).x());
        EXPECT_EQ(line.y1(), 115);
        EXPECT_EQ(line.y2(), page->height() + 70);
        EXPECT_EQ(page->ln1->LineColor(), QColor(0xFD, 0xC3, 0x00));
    }
};

// At the first size the grids start at y 25, under their 24-pixel-high labels. The right grid, 637
// wide, ends at 618 + 637 = 1255.
TEST_F(AlgorithmLayoutTest, AtTheFirstSizeTheRightHalfStandsWhereTheDesignSizeSays)
{
    EXPECT_EQ(rect(page->grdAlgoritmi), QRect(5, 25, 590, 469));
    EXPECT_EQ(rect(page->grdRegole), QRect(618, 25, 637, 599));
    EXPECT_EQ(rect(page->lbl6), QRect(618, 0, 320, 24));
    EXPECT_EQ(rect(page->lbl5), QRect(5, 0, 400, 24));
    EXPECT_EQ(rect(page->cboComando), QRect(618, 652, 180, 20));
    EXPECT_EQ(rect(page->txtAl), QRect(1134, 648, 120, 28));
    EXPECT_EQ(rect(page->cmdNuovaRegola), QRect(1134, 684, 120, 30));
    EXPECT_EQ(rect(page->txtNome), QRect(5, 521, 590, 28));
    EXPECT_EQ(rect(page->txtDescrizione), QRect(5, 576, 590, 100));
    EXPECT_EQ(rect(page->cmdEliminaAlgoritmo), QRect(5, 684, 150, 30));
    EXPECT_EQ(rect(page->cmdSalvaAgoritmo), QRect(283, 684, 150, 30));
    EXPECT_EQ(rect(page->cmdNuovoAlgoritmo), QRect(445, 684, 150, 30));
    EXPECT_EQ(page->ln1->points(), QLine(605, 115, 605, 789));
    expectTidy();
}

TEST_F(AlgorithmLayoutTest, TheSmallestWindowKeepsEveryControlApart)
{
    // The main window's smallest client area, 1100 × 686, less the banner.
    page->resize(1100, 605);
    // Lets the resize event be handled before geometry is read.
    QCoreApplication::processEvents();
    // At 605 high, the page is 114 pixels shorter than at the first size (719 − 605 = 114). Both
    // grids lose 114 in height: 469 → 355 and 599 → 485. The right grid keeps its width and right
    // margin, 1100 − 5 − 637 = 458. The left grid narrows by the same 160 pixels, 590 → 430.
    EXPECT_EQ(rect(page->grdAlgoritmi), QRect(5, 25, 430, 355));
    EXPECT_EQ(rect(page->grdRegole), QRect(458, 25, 637, 485));
    expectTidy();
    // Back at a wide page the commands return to their places.
    page->resize(1370, 700);
    QCoreApplication::processEvents();
    // At 1370 × 700 the buttons move 19 up and 110 right compared with the first size. The line
    // reaches x 715, so the left grid is 700 wide, and its end is 700 + 70 = 770.
    EXPECT_EQ(rect(page->cmdSalvaAgoritmo), QRect(393, 665, 150, 30));
    EXPECT_EQ(page->ln1->points(), QLine(715, 115, 715, 770));
    expectTidy();
}

} // namespace
