// The algorithms page's rules: the grid and the editor, new, save and delete, the moves, and an
// algorithm built on the page and applied by the builder.

#include "AlgorithmsPage.h"

#include "Numbers90.h"
#include "TextField.h"
#include "mDB.h"
#include "wNomeAlgoritmo.h"

#include <QLabel>
#include <QSignalSpy>

#include <algorithm>
#include <map>

namespace {

// Shared helpers for driving the rule editor the way the player does and reading the rules back
// from the user database.
class RulesTest : public AlgorithmsPageTest
{
protected:
    /// The editor's controls, which follow the rules grid's selection.
    std::vector<QWidget*> editor() const
    {
        // These controls are enabled and disabled together, by whether a rule row is selected.
        return { page->cboComando, page->cboTipologia,   page->txtDal,
                 page->txtAl,      page->cmdSalvaRegola, page->cmdEliminaRegola };
    }
    void expectEditor(bool enabled) const
    {
        for (QWidget* w : editor())
            EXPECT_EQ(w->isEnabled(), enabled) << w->objectName().toStdString();
    }
    /// "Sposta prima" and "Sposta dopo" as enabled flags.
    std::pair<bool, bool> moves() const { return { page->cmdSu->isEnabled(), page->cmdGiu->isEnabled() }; }
    // Checks that the three other range widgets match txtDal's visibility, so one flag describes
    // all four.
    bool rangeShown() const
    {
        const bool shown = page->txtDal->isVisible();
        for (QWidget* w : { static_cast<QWidget*>(page->txtAl), static_cast<QWidget*>(page->lblDal),
                            static_cast<QWidget*>(page->lblAl) })
            EXPECT_EQ(w->isVisible(), shown) << w->objectName().toStdString();
        return shown;
    }
    QStringList editorTexts() const
    {
        return { page->cboComando->currentText(), page->cboTipologia->currentText(), page->txtDal->text(),
                 page->txtAl->text() };
    }
    /// Chooses a pop-up's item as the player does with the keyboard: each arrow key is a choice.
    static void choose(QComboBox* box, const QString& text)
    {
        // Moving one arrow key at a time makes the page see each index change the player would
        // cause, not a single jump.
        const int target = box->findText(text, Qt::MatchExactly);
        ASSERT_GE(target, 0) << text.toStdString();
        while (box->currentIndex() != target)
            QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
    // Select-all then Backspace empties the field, so an empty text leaves it blank.
    static void retype(TextField* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    /// The stored rules of an algorithm by position: "position:source:from:to:command" each.
    static QStringList stored(qint64 algorithm)
    {
        // SQLite's || joins the fields into one text per rule; ordering by position and then
        // identifier keeps equal positions in insertion order.
        return values(QStringLiteral("select AL02_POS || ':' || AL02_TIPO || ':' || AL02_DAL || ':' || AL02_AL || ':' "
                                     "|| AL02_COMANDO from AL02_REGOLE where AL02_ID_AL01 = %1 "
                                     "order by AL02_POS, AL02_ID")
                          .arg(algorithm));
    }
    /// Stores rules of "Numeri esatti" at the given positions, each with a "Dal" of its own (1, 2 …) to
    /// tell them apart; the algorithm is then listed and selected.
    qint64 algorithmWithRules(std::initializer_list<double> positions)
    {
        // Each rule is Seleziona (0) on Numeri esatti (4) with range k to 50 + k. For example,
        // positions {1, 2, 5} store 1:4:1:51:0, 2:4:2:52:0 and 5:4:3:53:0.
        const qint64 id = addAlgorithm(QStringLiteral("Alfa"));
        qint64 from = 1;
        for (double position : positions) {
            addRule(id, { position, 0, 4, from, 50 + from });
            ++from;
        }
        // With one algorithm, refresh lists and selects it, which loads its rules.
        refresh();
        return id;
    }
};

TEST_F(RulesTest, TheGridFollowsTheSelectedAlgorithmAndTheEditorItsSelectedRule)
{
    // The grid lists A0, A1, A3; A1 gets one rule and A3 gets three, while A0 has none.
    addAlgorithm(QStringLiteral("A0"));
    const qint64 one = addAlgorithm(QStringLiteral("A1"));
    const qint64 three = addAlgorithm(QStringLiteral("A3"));
    addRule(one, { 1, 1, 1, 5, 12 });
    addRule(three, { 1, 0, 4, 1, 2 });
    addRule(three, { 2, 1, 2, 3, 4 });
    addRule(three, { 3, 2, 0, 5, 6 });
    // A0, selected first, has no rules, so the rules grid stays empty; refresh alone emits no
    // AfterRefreshDataRegole.
    QSignalSpy reloaded(page.get(), &contAlgoritmi::AfterRefreshDataRegole);
    refresh();
    EXPECT_EQ(page->grdRegole->RowCount(), 0);
    expectEditor(false);
    EXPECT_EQ(moves(), std::make_pair(false, false));
    EXPECT_EQ(reloaded.count(), 0);

    // Choosing A1 reloads the rules once and selects the first row, which fills and enables the
    // editor.
    clickRow(page->grdAlgoritmi, 1);
    EXPECT_EQ(reloaded.count(), 1);
    EXPECT_EQ(page->grdRegole->SelectedRow(), 0);
    EXPECT_EQ(column(page->grdRegole, 2), QStringList { "Deseleziona" });
    EXPECT_EQ(column(page->grdRegole, 3), QStringList { "Numeri più frequenti" });
    EXPECT_EQ(editorTexts(), (QStringList { "Deseleziona", "Numeri più frequenti", "5", "12" }));
    expectEditor(true);
    // A single rule has no neighbour, so both moves stay off.
    EXPECT_EQ(moves(), std::make_pair(false, false));

    clickRow(page->grdAlgoritmi, 2);
    EXPECT_EQ(column(page->grdRegole, 3),
              (QStringList { "Numeri esatti", "Ultime estrazioni", "Numeri più ritardatari" }));
    // Column 4 is the range's "Dal", which tells the three rules apart.
    EXPECT_EQ(column(page->grdRegole, 4), (QStringList { "1", "3", "5" }));
    EXPECT_EQ(moves(), std::make_pair(false, true));
    clickRow(page->grdRegole, 1);
    EXPECT_EQ(editorTexts(), (QStringList { "Deseleziona", "Ultime estrazioni", "3", "4" }));
    EXPECT_EQ(moves(), std::make_pair(true, true));
    clickRow(page->grdRegole, 2);
    EXPECT_EQ(moves(), std::make_pair(true, false));
    clickRow(page->grdRegole, 0);
    EXPECT_EQ(moves(), std::make_pair(false, true));

    // An algorithm without rules, chosen while a rule is selected, leaves the editor off.
    clickRow(page->grdAlgoritmi, 0);
    EXPECT_EQ(page->grdRegole->RowCount(), 0);
    expectEditor(false);
    EXPECT_EQ(moves(), std::make_pair(false, false));
    // The editor keeps showing the last rule's values.
    EXPECT_EQ(editorTexts(), (QStringList { "Seleziona", "Numeri esatti", "1", "2" }));
}

TEST_F(RulesTest, BothGridsPaintTheirRowsAndTextInTheRowsColours)
{
    addAlgorithm(QStringLiteral("A0"));
    const qint64 one = addAlgorithm(QStringLiteral("A1"));
    addAlgorithm(QStringLiteral("A3"));
    addAlgorithm(QStringLiteral("A4"));
    addRule(one, { 1, 0, 4, 1, 2 });
    addRule(one, { 2, 1, 2, 3, 4 });
    addRule(one, { 3, 2, 0, 5, 6 });
    addRule(one, { 4, 1, 1, 7, 8 });
    refresh();
    clickRow(page->grdAlgoritmi, 1);
    clickRow(page->grdRegole, 1);
    // Unselected rows alternate white and cream, and the selected row is blue, so rows 0 to 3 here
    // are white, blue, white, cream.
    const QColor white(0xFF, 0xFF, 0xFF), cream(0xFF, 0xFB, 0xEC), blue(0x0F, 0x7F, 0xFE);
    for (ListGrid* grid : { page->grdAlgoritmi, page->grdRegole }) {
        SCOPED_TRACE(grid->objectName().toStdString());
        ASSERT_EQ(grid->RowCount(), 4);
        ASSERT_EQ(grid->SelectedRow(), 1);
        // The grab is in device pixels, so the logical cell rectangle is scaled by the image's
        // pixel ratio before pixels are read.
        const QImage image = grid->viewport()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QColor backs[] = { white, blue, white, cream };
        for (int row = 0; row < 4; ++row) {
            QRect cells;
            for (int c = 0; c < grid->ColumnCount(); ++c)
                cells |= grid->visualRect(grid->model()->index(row, c));
            const QRect pixels(cells.topLeft() * ratio, cells.size() * ratio);
            // The row's colour fills most of it; the text is the dark ink, or white on the selection.
            std::map<QRgb, int> counts;
            int darkest = 255;
            bool whiteInk = false;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                for (int x = pixels.left(); x <= pixels.right(); ++x) {
                    // Drops the alpha byte so pixels compare by colour alone.
                    const QRgb p = image.pixel(x, y) & 0xFFFFFF;
                    ++counts[p];
                    darkest = std::min(darkest, qGray(p));
                    whiteInk = whiteInk || p == 0xFFFFFF;
                }
            }
            // The most frequent colour in a row is taken as its background, since text covers only
            // a small share.
            const auto most = std::max_element(counts.begin(), counts.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
            EXPECT_EQ(QColor(most->first), backs[row]) << row;
            // On the selected row the ink is white and nothing is darker than 0x50; other rows
            // must contain dark text below 0x50.
            if (row == 1) {
                EXPECT_TRUE(whiteInk);
                EXPECT_GT(darkest, 0x50);
            } else {
                EXPECT_LT(darkest, 0x50) << row;
            }
        }
    }
}

TEST_F(RulesTest, ASourceWithoutRangeHidesTheFieldsButStillFillsThem)
{
    // The rules cover Gemelli and Decadi, which take no range, and Numeri più ritardatari, which
    // does; refresh selects the first rule.
    const qint64 id = addAlgorithm(QStringLiteral("Alfa"));
    addRule(id, { 1, 2, 3, 7, 9 });
    addRule(id, { 2, 0, 7, 4, 8 });
    addRule(id, { 3, 0, 0, 1, 30 });
    refresh();
    EXPECT_EQ(page->grdRegole->Cell(0, 3), QStringLiteral("Gemelli"));
    // The grid blanks the range of a no-range source even though 7 and 9 are stored.
    EXPECT_EQ(page->grdRegole->Cell(0, 4), QString());
    EXPECT_EQ(page->grdRegole->Cell(0, 5), QString());
    EXPECT_EQ(page->grdRegole->Cell(1, 4), QString());
    EXPECT_EQ(page->grdRegole->Cell(2, 5), QStringLiteral("30"));
    EXPECT_EQ(editorTexts(), (QStringList { "Disabilita", "Gemelli", "7", "9" }));
    EXPECT_FALSE(rangeShown());

    // Changing the source in the editor shows or hides the range at once, without saving and
    // without touching the values.
    choose(page->cboTipologia, QStringLiteral("Numeri esatti"));
    EXPECT_TRUE(rangeShown());
    EXPECT_EQ(page->txtDal->text(), QStringLiteral("7"));
    choose(page->cboTipologia, QStringLiteral("Decadi"));
    EXPECT_FALSE(rangeShown());

    clickRow(page->grdRegole, 2);
    EXPECT_TRUE(rangeShown());
    clickRow(page->grdRegole, 1);
    EXPECT_FALSE(rangeShown());
    EXPECT_EQ(editorTexts(), (QStringList { "Seleziona", "Decadi", "4", "8" }));
    clickRow(page->grdRegole, 0);
    EXPECT_FALSE(rangeShown());
    // The hidden fields still hold the selected rule's stored values.
    EXPECT_EQ(page->txtAl->text(), QStringLiteral("9"));
}

TEST_F(RulesTest, ANewRuleTakesTheNextPositionAndTheDefaults)
{
    // Beta is stored after the refresh inside algorithmWithRules, so it is not listed until the
    // next refresh.
    const qint64 alfa = algorithmWithRules({ 1, 2, 5 });
    const qint64 beta = addAlgorithm(QStringLiteral("Beta"));
    // Unsaved changes in the editor are lost.
    choose(page->cboComando, QStringLiteral("Disabilita"));
    retype(page->txtDal, QStringLiteral("9"));
    click(page->cmdNuovaRegola);
    // The new rule takes position 6, the highest (5) plus one, with the defaults; the unsaved
    // Disabilita and Dal 9 were not written to Alfa's rules.
    EXPECT_EQ(stored(alfa), (QStringList { "1:4:1:51:0", "2:4:2:52:0", "5:4:3:53:0", "6:0:1:30:0" }));
    EXPECT_EQ(page->grdRegole->RowCount(), 4);
    EXPECT_EQ(page->grdRegole->SelectedRow(), 3);
    // Column 0 shows the rule identifier, here the newest in the table.
    EXPECT_EQ(page->grdRegole->Cell(3, 0), values(QStringLiteral("select max(AL02_ID) from AL02_REGOLE"))[0]);
    EXPECT_EQ(editorTexts(), (QStringList { "Seleziona", "Numeri più ritardatari", "1", "30" }));
    expectEditor(true);
    EXPECT_EQ(moves(), std::make_pair(true, false));

    // Positions count per algorithm.
    refresh();
    // After the refresh the list is Alfa, Beta, so Beta is row 1.
    clickRow(page->grdAlgoritmi, 1);
    ASSERT_EQ(page->txtNome->text(), QStringLiteral("Beta"));
    click(page->cmdNuovaRegola);
    // Beta's first rule takes position 1, whatever positions Alfa's rules hold.
    EXPECT_EQ(stored(beta), QStringList { "1:0:1:30:0" });
    EXPECT_EQ(page->grdRegole->SelectedRow(), 0);
    EXPECT_EQ(moves(), std::make_pair(false, false));
    EXPECT_EQ(shownMessages(), QStringList());
}

TEST_F(RulesTest, SavingStoresWhatTheEditorShowsAndKeepsThePlace)
{
    const qint64 id = algorithmWithRules({ 1, 2, 3 });
    clickRow(page->grdRegole, 1);
    choose(page->cboComando, QStringLiteral("Disabilita"));
    choose(page->cboTipologia, QStringLiteral("Gemelli"));
    // Saving stores command 2 and source 3 at the same position and keeps the range 2 to 52, even
    // though it is hidden.
    click(page->cmdSalvaRegola);
    // The hidden range is stored all the same.
    EXPECT_EQ(stored(id), (QStringList { "1:4:1:51:0", "2:3:2:52:2", "3:4:3:53:0" }));
    EXPECT_EQ(page->grdRegole->SelectedRow(), 1);
    EXPECT_EQ(page->grdRegole->Cell(1, 3), QStringLiteral("Gemelli"));
    EXPECT_EQ(page->grdRegole->Cell(1, 4), QString());
    EXPECT_EQ(moves(), std::make_pair(true, true));

    // Each case retypes both range fields and saves: an empty or non-numeric text stores 0, "-3"
    // stays negative, and "7." stores 7.
    const struct
    {
        const char* from;
        const char* to;
        const char* row;
    } ranges[] = {
        { "5", "", "2:4:5:0:0" },
        { "-3", "7.", "2:4:-3:7:0" },
        { "x", "99", "2:4:0:99:0" },
    };
    choose(page->cboComando, QStringLiteral("Seleziona"));
    choose(page->cboTipologia, QStringLiteral("Numeri esatti"));
    for (const auto& r : ranges) {
        retype(page->txtDal, QString::fromLatin1(r.from));
        retype(page->txtAl, QString::fromLatin1(r.to));
        click(page->cmdSalvaRegola);
        EXPECT_EQ(stored(id)[1], QString::fromLatin1(r.row)) << r.from << " " << r.to;
    }
    // The editor is refilled from what was stored, so the typed "x" now reads "0".
    EXPECT_EQ(editorTexts(), (QStringList { "Seleziona", "Numeri esatti", "0", "99" }));
    EXPECT_EQ(shownMessages(), QStringList());
}

TEST_F(RulesTest, DeletingRemovesTheRuleAtOnceAndSelectsTheFirst)
{
    const qint64 id = algorithmWithRules({ 1, 2, 3 });
    clickRow(page->grdRegole, 1);
    click(page->cmdEliminaRegola);
    // Deleting asks for no confirmation: no dialog is called at all.
    EXPECT_TRUE(fakes::dialogs().calls().empty());
    EXPECT_EQ(stored(id), (QStringList { "1:4:1:51:0", "3:4:3:53:0" }));
    EXPECT_EQ(page->grdRegole->SelectedRow(), 0);
    // A new rule still takes the highest position plus one.
    click(page->cmdNuovaRegola);
    // The new position is the highest remaining (3) plus one, so the deleted position 2 is not
    // reused.
    EXPECT_EQ(stored(id).last(), QStringLiteral("4:0:1:30:0"));

    // Each press deletes the now-selected first row; at zero rows the editor and moves turn off,
    // but New stays enabled.
    for (int left : { 2, 1, 0 }) {
        click(page->cmdEliminaRegola);
        EXPECT_EQ(page->grdRegole->RowCount(), left);
    }
    expectEditor(false);
    EXPECT_EQ(moves(), std::make_pair(false, false));
    EXPECT_TRUE(page->cmdNuovaRegola->isEnabled());
}

TEST_F(RulesTest, MovesExchangeThePositionsOfTwoNeighbours)
{
    const qint64 id = algorithmWithRules({ 1, 2, 3, 4 });
    // A, B, C, D are the rules whose "Dal" is 1, 2, 3, 4.
    clickRow(page->grdRegole, 2);
    // Moving C up exchanges its position with B's, and the selection follows C to row 1.
    click(page->cmdSu);
    EXPECT_EQ(column(page->grdRegole, 4), (QStringList { "1", "3", "2", "4" }));
    EXPECT_EQ(stored(id), (QStringList { "1:4:1:51:0", "2:4:3:53:0", "3:4:2:52:0", "4:4:4:54:0" }));
    EXPECT_EQ(page->grdRegole->SelectedRow(), 1);
    EXPECT_EQ(moves(), std::make_pair(true, true));

    // Row 2 is now B; two presses up bring it to the top.
    clickRow(page->grdRegole, 2);
    click(page->cmdSu);
    click(page->cmdSu);
    EXPECT_EQ(column(page->grdRegole, 4), (QStringList { "2", "1", "3", "4" }));
    EXPECT_EQ(page->grdRegole->SelectedRow(), 0);
    EXPECT_EQ(moves(), std::make_pair(false, true));

    // Three presses down carry B from the top to the bottom, past A, C and D.
    for (int press = 0; press < 3; ++press)
        click(page->cmdGiu);
    EXPECT_EQ(column(page->grdRegole, 4), (QStringList { "1", "3", "4", "2" }));
    EXPECT_EQ(page->grdRegole->SelectedRow(), 3);
    EXPECT_EQ(moves(), std::make_pair(true, false));
    // A move past the ends, asked anyway, changes nothing.
    const QStringList before = stored(id);
    // The slots are called directly at the ends, where the buttons are off, to check that they
    // write nothing.
    page->SpostaRegolaGiu();
    clickRow(page->grdRegole, 0);
    page->SpostaRegolaSu();
    EXPECT_EQ(stored(id), before);
    EXPECT_EQ(page->grdRegole->SelectedRow(), 0);
    EXPECT_EQ(shownMessages(), QStringList());
}

TEST_F(RulesTest, AMoveKeepsTheGapsAndStoresTheEditorsValues)
{
    // Moving C (position 5) up trades positions with B (2): C takes 2 and B takes 5, so the gap at
    // 3 and 4 remains.
    const qint64 id = algorithmWithRules({ 1, 2, 5 });
    clickRow(page->grdRegole, 2);
    click(page->cmdSu);
    EXPECT_EQ(stored(id), (QStringList { "1:4:1:51:0", "2:4:3:53:0", "5:4:2:52:0" }));

    // An unsaved "Dal" goes with the move; the neighbour keeps its own values.
    clickRow(page->grdRegole, 0);
    // The moving rule A is stored with the edited Dal 5 at its new position 2, while its neighbour
    // C moves to 1 with its own 3 to 53.
    retype(page->txtDal, QStringLiteral("5"));
    click(page->cmdGiu);
    EXPECT_EQ(stored(id), (QStringList { "1:4:3:53:0", "2:4:5:51:0", "5:4:2:52:0" }));
    EXPECT_EQ(page->txtDal->text(), QStringLiteral("5"));
    // An emptied one stores 0.
    retype(page->txtDal, QString());
    // The emptied Dal is stored as 0 as A moves on to position 5.
    click(page->cmdGiu);
    EXPECT_EQ(stored(id), (QStringList { "1:4:3:53:0", "2:4:2:52:0", "5:4:0:51:0" }));
}

TEST_F(RulesTest, AFailedWriteIsToldAndTheRulesStayAsStored)
{
    const qint64 id = algorithmWithRules({ 1, 2 });
    // Column 0 of row 0 is the first rule's identifier, which the trigger uses to target only that
    // row.
    const QString neighbour = page->grdRegole->Cell(0, 0);
    clickRow(page->grdRegole, 1);
    // Only the neighbour's update is made to fail, yet the stored rows show neither rule changed,
    // not even the moved rule's edited Dal.
    failOn(QStringLiteral("update"), QStringLiteral("AL02_REGOLE"), QStringLiteral("old.AL02_ID = ") + neighbour);
    retype(page->txtDal, QStringLiteral("8"));
    click(page->cmdSu);
    EXPECT_EQ(shownMessages(), QStringList { "La regola non è stata spostata." });
    EXPECT_EQ(stored(id), (QStringList { "1:4:1:51:0", "2:4:2:52:0" }));
    EXPECT_EQ(page->grdRegole->SelectedRow(), 1);
    // The editor shows the stored 2 again, and the unsaved 8 is dropped.
    EXPECT_EQ(page->txtDal->text(), QStringLiteral("2"));

    // Every later insert of a rule fails, so New shows its message and adds no row.
    failOn(QStringLiteral("insert"), QStringLiteral("AL02_REGOLE"));
    click(page->cmdNuovaRegola);
    EXPECT_EQ(shownMessages().last(), QStringLiteral("La regola non è stata aggiunta."));
    EXPECT_EQ(stored(id).size(), 2);
    // No other rule is taken for the new one.
    EXPECT_EQ(page->grdRegole->SelectedRow(), -1);
    expectEditor(false);

    // Each of the three failures shows exactly one message, and the failed delete keeps both
    // rules.
    clickRow(page->grdRegole, 0);
    failOn(QStringLiteral("delete"), QStringLiteral("AL02_REGOLE"));
    click(page->cmdEliminaRegola);
    EXPECT_EQ(shownMessages().last(), QStringLiteral("La regola non è stata eliminata."));
    EXPECT_EQ(stored(id).size(), 2);
    EXPECT_EQ(shownMessages().size(), 3);
}

// ---- End to end ------------------------------------------------------------------------------------

/// Late ranking 1, 2, 3 … (number n last drawn n days after 1 January 2000); frequency ranking
/// 90, 89, 88 … (number n drawn n times).
class AlgorithmEndToEndTest : public RulesTest
{
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        // Replaces the main database's number statistics: a recursive CTE makes 1 to 90, each with
        // count n and last draw n days after 2000-01-01.
        ASSERT_TRUE(mDB::DB->SQLExecute(
            QStringLiteral("delete from ST03_NUMBERS;"
                           "with recursive n(v) as (select 1 union all select v + 1 from n where v < 90) "
                           "insert into ST03_NUMBERS (ST03_NUMBER, ST03_COUNT, ST03_LAST) "
                           "select v, v, date('2000-01-01', '+' || v || ' days') from n;")));
        // Lists the algorithms again after the number data has changed; none exist yet.
        refresh();
    }
    /// Appends a rule on the page and sets it as the player does.
    void addRuleOnPage(const char* command, const char* source, const char* from, const char* to)
    {
        // New appends and selects a default rule, which the following steps then change and save.
        click(page->cmdNuovaRegola);
        choose(page->cboComando, QString::fromUtf8(command));
        choose(page->cboTipologia, QString::fromUtf8(source));
        // The range is typed only when the chosen source shows it, so Gemelli and Decadi rules
        // keep the defaults.
        if (page->txtDal->isVisible()) {
            retype(page->txtDal, QString::fromLatin1(from));
            retype(page->txtAl, QString::fromLatin1(to));
        }
        click(page->cmdSalvaRegola);
    }
    // The builder's state of number n: the expectations below use 1 for selected, -1 for disabled
    // and 0 for free.
    qint64 state(qint64 n) const { return builder->oNumeri->Numeri[static_cast<size_t>(n)]; }
};

TEST_F(AlgorithmEndToEndTest, AnAlgorithmBuiltOnThePageRunsOnTheBuilder)
{
    // answerDialog types the name into the name dialog opened by the new-algorithm button and
    // saves it; the page then shows the new algorithm.
    answerDialog<wNomeAlgoritmo>([this] { click(page->cmdNuovoAlgoritmo); },
                                 [](wNomeAlgoritmo& d) {
                                     d.txtNome->setText(QStringLiteral("Prova"));
                                     QTest::mouseClick(d.cmdSalva, Qt::LeftButton);
                                 });
    ASSERT_EQ(page->txtNome->text(), QStringLiteral("Prova"));
    addRuleOnPage("Seleziona", "Numeri più ritardatari", "1", "10"); // 1..10
    addRuleOnPage("Deseleziona", "Numeri esatti", "4", "6"); // 4, 5, 6 freed
    addRuleOnPage("Disabilita", "Gemelli", "", ""); // 11 … 88 disabled
    addRuleOnPage("Seleziona", "Numeri più frequenti", "1", "2"); // 90, 89
    addRuleOnPage("Inverti selezione", "Decadi", "", ""); // nothing
    addRuleOnPage("Seleziona", "Numeri esatti", "20", "22"); // 20, 21, 22
    // The last rule moved before the twins: 22 ends disabled.
    for (int press = 0; press < 3; ++press)
        click(page->cmdSu);
    // Three presses take the 20 to 22 rule from row 5 to row 2, after the Deseleziona rule and
    // before Gemelli.
    EXPECT_EQ(page->grdRegole->SelectedRow(), 2);
    EXPECT_EQ(column(page->grdRegole, 3),
              (QStringList { "Numeri più ritardatari", "Numeri esatti", "Numeri esatti", "Gemelli",
                             "Numeri più frequenti", "Decadi" }));
    // Creating the algorithm on the page also refilled the builder's pop-up, which now lists only
    // Prova.
    ASSERT_EQ(items(builder->cboAlgoritmi), QStringList { "Prova" });

    // 50 is selected before the run and ends free, so the run does not keep the builder's earlier
    // selection.
    builder->oNumeri->SelezionaNumero(50);
    builder->cmdEseguiAlgoritmo->Push();
    for (qint64 n : { 1, 2, 3, 7, 8, 9, 10, 20, 21, 89, 90 })
        EXPECT_EQ(state(n), 1) << n;
    for (qint64 n : { 11, 22, 33, 44, 55, 66, 77, 88 })
        EXPECT_EQ(state(n), -1) << n;
    for (qint64 n : { 4, 5, 6, 30, 50, 70 })
        EXPECT_EQ(state(n), 0) << n;
    // The totals are the 11 selected numbers listed above and the 8 disabled twins.
    EXPECT_EQ(builder->oNumeri->TotNumSelezionati, 11);
    EXPECT_EQ(builder->oNumeri->TotNumDisabilitati, 8);
    EXPECT_EQ(shownMessages(), QStringList());
}

} // namespace
