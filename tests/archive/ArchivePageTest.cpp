// The draw-archive page over real archives: its refresh, the selection of a draw, the marks its
// painters draw and its layout.

#include "ArchiveGrids.h"
#include "ListGrid.h"
#include "RectFrame.h"
#include "SyntheticArchive.h"
#include "SystemsPage.h"
#include "contRiepilogo.h"
#include "contStorico.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using synthetic::Draw;

// Computed once from today's date. The selection tests build draws around it, because the
// saved-systems page starts on the current year.
const int kThisYear = QDate::currentDate().year();

// Builds a synthetic draw and then sets its Jolly and SuperStar, which synthetic::draw is not
// given.
Draw makeDraw(int year, int contest, QDate date, std::array<int, 6> numbers, int jolly, int superstar)
{
    Draw d = synthetic::draw(year, contest, date, numbers);
    d.jolly = jolly;
    d.superstar = superstar;
    return d;
}

// The cell text of every column of one row, in column order, for comparing with a space-split
// string.
QStringList rowTexts(const ListGrid* grid, int row)
{
    QStringList texts;
    for (int column = 0; column < grid->ColumnCount(); ++column)
        texts << grid->Cell(row, column);
    return texts;
}

// The horizontal header texts, read from the grid's model with DisplayRole.
QStringList headings(const ListGrid* grid)
{
    QStringList texts;
    for (int column = 0; column < grid->ColumnCount(); ++column)
        texts << grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return texts;
}

QStringList words(const QString& text)
{
    // Empty parts are dropped, so several spaces in a row give no empty entry.
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList comboItems(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

/// The page beside the saved-systems page it hands its draws to, over the seed databases with the
/// draws a test writes.
class ArchivePageTest : public SystemsPageTest
{
protected:
    // The locale is set before the base SetUp builds its pages. The archive page is then given the
    // base fixture's links as its ParentWindow, resized to 1260 x 719 and shown. The final
    // assertion waits until the page is exposed, so geometry and painting are real.
    void SetUp() override
    {
        // An English process locale: the page still shows Italian separators.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SystemsPageTest::SetUp();
        storico = std::make_unique<contStorico>();
        storico->ParentWindow = &links;
        storico->resize(1260, 719);
        storico->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(storico.get()));
    }
    // The archive page is destroyed before the base tear-down, the reverse of SetUp, and the
    // locale goes back to C last.
    void TearDown() override
    {
        storico.reset();
        SystemsPageTest::TearDown();
        QLocale::setDefault(QLocale::c());
    }
    // The base fixture's preparation hook; here it writes the draws the subclass supplies through
    // draws().
    void prepare() override { write(draws()); }
    /// The archive the page opens over.
    virtual std::vector<Draw> draws() const { return {}; }

    static void write(const std::vector<Draw>& list)
    {
        // An empty list writes nothing, so a fixture with no draws of its own keeps the archive as
        // the seed left it.
        if (!list.empty()) {
            ASSERT_TRUE(synthetic::writeArchive(*mDB::DB, list));
        }
    }
    // A failing statement stops the test and prints the SQL.
    static void exec(const QString& sql) { ASSERT_TRUE(mDB::DB->SQLExecute(sql)) << sql.toStdString(); }

    // The fourteen labels of the summary box in a fixed order: pool, jackpot, then amount and
    // count for each prize tier.
    QStringList boxTexts() const
    {
        const contRiepilogo& box = *storico->cntRiep;
        QStringList texts;
        for (const QLabel* label :
             { box.lblInfoMontepremi, box.lblInfoJackpot, box.lblInfoVinc2Imp, box.lblInfoVinc2Num, box.lblInfoVinc3Imp,
               box.lblInfoVinc3Num, box.lblInfoVinc4Imp, box.lblInfoVinc4Num, box.lblInfoVinc5Imp, box.lblInfoVinc5Num,
               box.lblInfoVinc5pImp, box.lblInfoVinc5pNum, box.lblInfoVinc6Imp, box.lblInfoVinc6Num })
            texts << label->text();
        return texts;
    }
    // The six number fields, then the Jolly and SuperStar fields, of the saved-systems page.
    QStringList fieldTexts() const
    {
        QStringList texts;
        for (const TextField* field : { page->txtNum1, page->txtNum2, page->txtNum3, page->txtNum4, page->txtNum5,
                                        page->txtNum6, page->txtNumJ, page->txtNumSS })
            texts << field->text();
        return texts;
    }
    /// The row of the draw grid that shows the draw of that day.
    int rowOf(const QString& date) const
    {
        // Matches the date text in column 0 and returns -1 when no row shows it.
        for (int row = 0; row < storico->grdEstrazioni->RowCount(); ++row) {
            if (storico->grdEstrazioni->Cell(row, 0) == date)
                return row;
        }
        return -1;
    }

    std::unique_ptr<contStorico> storico;
};

// ---- The draw grid ----------------------------------------------------------------------------------

class DrawGridTest : public ArchivePageTest
{
protected:
    // Three draws of 2012; contest 3, the newest, is listed first.
    std::vector<Draw> draws() const override
    {
        return {
            makeDraw(2012, 1, QDate(2012, 1, 3), { 40, 41, 42, 43, 44, 45 }, 46, 47),
            makeDraw(2012, 2, QDate(2012, 1, 5), { 1, 20, 35, 50, 65, 80 }, 2, 3),
            makeDraw(2012, 3, QDate(2012, 1, 7), { 5, 17, 33, 48, 62, 90 }, 1, 0),
        };
    }
};

TEST_F(DrawGridTest, RowsShowTheDateAndPlainDigitsNewestFirst)
{
    // Contest 2 loses its statistics row and contest 1 loses its date, to test both gaps.
    exec(QStringLiteral("delete from ES04_STATS where ES04_ANNO = 2012 and ES04_CONCORSO = 2"));
    exec(QStringLiteral("update ES01_ESTRAZIONI set ES01_DATA = NULL where ES01_CONCORSO = 1"));
    storico->RefreshData();

    const ListGrid* grid = storico->grdEstrazioni;
    EXPECT_EQ(headings(grid), archivegrids::drawHeadings());
    // Column 23 heads the sum with the summation sign.
    EXPECT_EQ(headings(grid).value(23), QStringLiteral("\u2211"));
    ASSERT_EQ(grid->RowCount(), 3);
    // RefreshData leaves row 0, the newest draw, selected. That row is checked next: column 23
    // holds 5 + 17 + 33 + 48 + 62 + 90 = 255.
    EXPECT_EQ(grid->SelectedRow(), 0);

    // One number in each range of 15, two in each of 30, three in each half; three even, three odd,
    // no consecutive pair, the sum and the stored distances.
    EXPECT_EQ(rowTexts(grid, 0), words("07/01/2012 5 17 33 48 62 90 1 0 1 1 1 1 1 1 2 2 2 3 3 3 3 0 255 12 28 20"));

    // A draw without its statistics row: its numbers, then zeros; the row's dictionary holds nulls.
    QStringList withoutStatistics = words("05/01/2012 1 20 35 50 65 80 2 3");
    // The date, six numbers, Jolly and SuperStar fill 9 cells, and 18 zeros fill the rest, 27
    // columns in all.
    for (int k = 0; k < 18; ++k)
        withoutStatistics << QStringLiteral("0");
    EXPECT_EQ(rowTexts(grid, 1), withoutStatistics);
    // The row tag maps the query's columns to their values: the missing statistics come through as
    // nulls, while the prize columns are still present as keys.
    const QVariantMap tag = grid->RowTag(1).toMap();
    EXPECT_TRUE(tag.value(QStringLiteral("ES04_SOMMA")).isNull());
    EXPECT_EQ(tag.value(QStringLiteral("ES01_NUM6")).toLongLong(), 80);
    EXPECT_TRUE(tag.contains(QStringLiteral("ES02_MONTEPREMIO")));

    // A draw without a date has an empty date cell.
    EXPECT_EQ(grid->Cell(2, 0), QString());
    // Row 2 is contest 1, the oldest draw, whose first number is 40.
    EXPECT_EQ(grid->Cell(2, 1), QStringLiteral("40"));
}

TEST_F(DrawGridTest, TheFixedColumnsKeepTheirWidthsAndTheRangesShareTheRest)
{
    storico->RefreshData();
    const ListGrid* grid = storico->grdEstrazioni;
    // Date 72, six numbers at 30 each, Jolly 35 and SuperStar 40. Columns 20, 23 and 26 are fixed
    // too, and the test checks them next.
    const int fixed[] = { 72, 30, 30, 30, 30, 30, 30, 35, 40 };
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(grid->columnWidth(column), fixed[column]) << column;
    EXPECT_EQ(grid->columnWidth(20), 30);
    EXPECT_EQ(grid->columnWidth(23), 35);
    EXPECT_EQ(grid->columnWidth(26), 32);
    std::vector<int> ranges;
    for (int column = 9; column < 20; ++column)
        ranges.push_back(grid->columnWidth(column));
    // Columns 9 to 19 share the width left over, so rounding makes them differ by at most one
    // pixel.
    const auto [narrowest, widest] = std::minmax_element(ranges.begin(), ranges.end());
    EXPECT_LE(*widest - *narrowest, 1);
    EXPECT_GT(*narrowest, 20);
}

class LongArchiveTest : public ArchivePageTest
{
protected:
    // 5001 draws, one more than the grid lists, so one draw is left out.
    std::vector<Draw> draws() const override { return synthetic::randomDraws(5001, 11); }
};

TEST_F(LongArchiveTest, ListsTheNewest5000AndReselectsTheFirstAtEachRefresh)
{
    // draws() is called again for the expected values; the test relies on both calls giving the
    // same list.
    const std::vector<Draw> all = draws();
    // Counts AfterRefreshData emissions, one per completed refresh.
    QSignalSpy completed(storico.get(), &contStorico::AfterRefreshData);
    storico->RefreshData();
    const ListGrid* grid = storico->grdEstrazioni;
    ASSERT_EQ(grid->RowCount(), 5000);
    EXPECT_EQ(grid->SelectedRow(), 0);
    const auto key = [grid](int row) {
        const QVariantMap tag = grid->RowTag(row).toMap();
        return std::pair(tag.value(QStringLiteral("ES01_ANNO")).toInt(),
                         tag.value(QStringLiteral("ES01_CONCORSO")).toInt());
    };
    // all.back() is the newest draw and is listed first. The last listed row is all[1], so the
    // 5000 limit drops all[0], the oldest.
    EXPECT_EQ(key(0), std::pair(all.back().anno, all.back().concorso));
    EXPECT_EQ(key(4999), std::pair(all[1].anno, all[1].concorso));
    EXPECT_EQ(completed.count(), 1);

    // The player moves on; a second refresh lists each draw once and selects the newest again,
    // which runs the selection: the box shows that draw again.
    storico->grdEstrazioni->setSelectedRow(7);
    // Overwrites the pool label, so the check below proves the selection ran again instead of the
    // old text being left in place.
    storico->cntRiep->lblInfoMontepremi->setText(QStringLiteral("altro"));
    storico->RefreshData();
    EXPECT_EQ(grid->RowCount(), 5000);
    EXPECT_EQ(grid->SelectedRow(), 0);
    // The newest draw's pool again, with dots for groups, a comma for decimals and the euro sign.
    EXPECT_EQ(storico->cntRiep->lblInfoMontepremi->text(), QStringLiteral("1.000.000,00 \u20AC"));
    EXPECT_EQ(completed.count(), 2);

    // Reading ahead: 5000 draws give totals above a thousand, shown without a separator.
    const ListGrid* halves = storico->grdGruppi45Tot;
    ASSERT_EQ(halves->RowCount(), 1);
    EXPECT_GT(halves->Cell(0, 0).toInt(), 1000);
    // A total above a thousand with no dot shows that these cells are not grouped.
    EXPECT_FALSE(halves->Cell(0, 0).contains(QLatin1Char('.')));
}

// ---- Selecting a draw -------------------------------------------------------------------------------

class SelectionTest : public ArchivePageTest
{
protected:
    // Two draws at the end of last year and two at the start of this one, so selecting a draw can
    // cross years.
    std::vector<Draw> draws() const override
    {
        return {
            makeDraw(kThisYear - 1, 150, QDate(kThisYear - 1, 12, 30), { 3, 14, 25, 36, 47, 58 }, 69, 80),
            makeDraw(kThisYear - 1, 151, QDate(kThisYear - 1, 12, 31), { 4, 15, 26, 37, 48, 59 }, 70, 81),
            makeDraw(kThisYear, 1, QDate(kThisYear, 1, 2), { 1, 2, 3, 4, 5, 6 }, 7, 8),
            makeDraw(kThisYear, 2, QDate(kThisYear, 1, 4), { 10, 20, 30, 40, 50, 60 }, 70, 80),
        };
    }
    void prepare() override
    {
        ArchivePageTest::prepare();
        // Contest 150 gets prize values that cover grouping, two-decimal amounts and zero tiers;
        // contest 151 loses its prize row.
        exec(QStringLiteral("update ES02_MONTEPREMI set ES02_MONTEPREMIO = 1234567.5, ES02_JACKPOT = 98765432.1, "
                            "ES02_QUOTA_2 = 5.25, ES02_NUMWIN_2 = 1234567, ES02_QUOTA_3 = 31.4, ES02_NUMWIN_3 = 4321, "
                            "ES02_QUOTA_4 = 312.5, ES02_NUMWIN_4 = 321, ES02_QUOTA_5 = 25000, ES02_NUMWIN_5 = 12, "
                            "ES02_QUOTA_5P = 0, ES02_NUMWIN_5P = 0, ES02_QUOTA_6 = 0, ES02_NUMWIN_6 = 0 "
                            "where ES02_CONCORSO = 150"));
        exec(QStringLiteral("delete from ES02_MONTEPREMI where ES02_CONCORSO = 151"));
    }
    QString day(int year, int month, int dayOfMonth) const
    {
        // The dd/MM/yyyy text the grid shows in column 0, as rowOf looks for it.
        return QDate(year, month, dayOfMonth).toString(QStringLiteral("dd/MM/yyyy"));
    }
};

TEST_F(SelectionTest, TheBoxShowsThePrizesOfTheSelectedDraw)
{
    storico->RefreshData();
    storico->grdEstrazioni->setSelectedRow(rowOf(day(kThisYear - 1, 12, 30)));
    // Pool and jackpot end with the euro; amounts have two decimals, counts none, both grouped.
    EXPECT_EQ(boxTexts(),
              QStringList({ QStringLiteral("1.234.567,50 \u20AC"), QStringLiteral("98.765.432,10 \u20AC"),
                            QStringLiteral("5,25"), QStringLiteral("1.234.567"), QStringLiteral("31,40"),
                            QStringLiteral("4.321"), QStringLiteral("312,50"), QStringLiteral("321"),
                            QStringLiteral("25.000,00"), QStringLiteral("12"), QStringLiteral("0,00"),
                            QStringLiteral("0"), QStringLiteral("0,00"), QStringLiteral("0") }));

    // A draw without a prize row shows zeros.
    storico->grdEstrazioni->setSelectedRow(rowOf(day(kThisYear - 1, 12, 31)));
    // Without a prize row the box shows a zero pool and jackpot with the euro sign, then 0,00 and
    // 0 for each of the six tiers.
    QStringList zeros { QStringLiteral("0,00 \u20AC"), QStringLiteral("0,00 \u20AC") };
    for (int k = 0; k < 6; ++k)
        zeros << QStringLiteral("0,00") << QStringLiteral("0");
    EXPECT_EQ(boxTexts(), zeros);
}

TEST_F(SelectionTest, TheSavedSystemsPageTakesTheDrawOfAnyYear)
{
    storico->RefreshData();
    // The newest draw, of the year the page already shows.
    EXPECT_EQ(page->cboAnno->currentText(), QString::number(kThisYear));
    // The contests of the year are listed newest first.
    EXPECT_EQ(comboItems(page->cboConcorso), words("2 1"));
    EXPECT_EQ(page->cboConcorso->currentText(), QStringLiteral("2"));
    EXPECT_EQ(fieldTexts(), words("10 20 30 40 50 60 70 80"));

    // A draw of the year before moves the year and reloads the contests.
    storico->grdEstrazioni->setSelectedRow(rowOf(day(kThisYear - 1, 12, 30)));
    // Selecting last year's draw switches the year combo, which reloads the contest list to 151
    // and 150 before 150 is chosen.
    EXPECT_EQ(page->cboAnno->currentText(), QString::number(kThisYear - 1));
    EXPECT_EQ(comboItems(page->cboConcorso), words("151 150"));
    EXPECT_EQ(page->cboConcorso->currentText(), QStringLiteral("150"));
    EXPECT_EQ(fieldTexts(), words("3 14 25 36 47 58 69 80"));

    // Back to a draw of this year.
    storico->grdEstrazioni->setSelectedRow(rowOf(day(kThisYear, 1, 2)));
    EXPECT_EQ(page->cboAnno->currentText(), QString::number(kThisYear));
    EXPECT_EQ(page->cboConcorso->currentText(), QStringLiteral("1"));
    EXPECT_EQ(fieldTexts(), words("1 2 3 4 5 6 7 8"));
}

TEST_F(SelectionTest, ASelectedSavedSystemIsVerifiedAgainstTheSelectedDraw)
{
    // A saved system with exactly the numbers of contest 150 of last year.
    save(header(QStringLiteral("Prova"), QDate(2024, 5, 1), QStringLiteral("3,14,25,36,47,58")),
         { column(1, { 3, 14, 25, 36, 47, 58 }) });
    page->RefreshData(0);
    ASSERT_EQ(page->grdSistemi->SelectedRow(), 0);

    storico->RefreshData();
    // The newest draw, 10 20 30 40 50 60, shares none of the saved numbers, so the count is 0.
    // Contest 150 then gives 6, and 1 2 3 4 5 6 shares only 3, giving 1.
    EXPECT_EQ(page->iNumeriVincenti, 0);
    storico->grdEstrazioni->setSelectedRow(rowOf(day(kThisYear - 1, 12, 30)));
    EXPECT_EQ(page->iNumeriVincenti, 6);
    storico->grdEstrazioni->setSelectedRow(rowOf(day(kThisYear, 1, 2)));
    EXPECT_EQ(page->iNumeriVincenti, 1);
}

TEST_F(SelectionTest, NoSelectedDrawChangesNothing)
{
    storico->RefreshData();
    storico->grdEstrazioni->setSelectedRow(rowOf(day(kThisYear - 1, 12, 30)));
    const QStringList box = boxTexts();
    const QStringList fields = fieldTexts();
    // -1 clears the selection; the box, the fields and the year keep what the last draw put there.
    storico->grdEstrazioni->setSelectedRow(-1);
    EXPECT_EQ(boxTexts(), box);
    EXPECT_EQ(fieldTexts(), fields);
    EXPECT_EQ(page->cboAnno->currentText(), QString::number(kThisYear - 1));
    EXPECT_FALSE(storico->selectedDraw().has_value());
}

/// At start-up the saved-systems page chose the current year while the archive held none of its
/// draws: the newest draw, of that same year, must still be found among its contests.
class FirstDrawTest : public ArchivePageTest
{
};

TEST_F(FirstDrawTest, TheNewestDrawOfTheYearAlreadyChosenIsFound)
{
    ASSERT_EQ(page->cboAnno->currentText(), QString::number(kThisYear));
    // The archive holds no draw of this year yet, so the contest combo starts empty.
    ASSERT_EQ(page->cboConcorso->count(), 0);
    write({ makeDraw(kThisYear, 1, QDate(kThisYear, 1, 2), { 1, 2, 3, 4, 5, 6 }, 7, 8),
            makeDraw(kThisYear, 2, QDate(kThisYear, 1, 4), { 10, 20, 30, 40, 50, 60 }, 70, 80) });
    storico->RefreshData();
    EXPECT_EQ(comboItems(page->cboConcorso), words("2 1"));
    // The refresh fills the combo and picks the newest contest, though the year itself does not
    // change.
    EXPECT_EQ(page->cboConcorso->currentText(), QStringLiteral("2"));
}

// ---- Painting ---------------------------------------------------------------------------------------

TEST(ArchivePainting, FramesFollowTheSelectedDrawColumnByColumn)
{
    // The six numbers, then Jolly 11 and SuperStar 0.
    const archivegrids::Selection selected = archivegrids::DrawNumbers { 5, 17, 33, 48, 62, 90, 11, 0 };
    const struct
    {
        int column;
        qint64 value;
        bool framed;
    } cases[] = {
        { 1, 5, true },  { 6, 5, true },  { 3, 90, true }, { 4, 11, false }, // the Jolly is not one of the six
        { 7, 11, true }, { 7, 5, false }, { 8, 0, true },  { 8, 11, false }, // SuperStar 0 frames every 0
        { 0, 5, false }, { 9, 5, false }, { 2, 0, false },
    };
    // Columns 1 to 6 frame any of the six numbers in any of those columns. Column 7 frames only
    // the Jolly and column 8 only the SuperStar. Column 0 and columns from 9 on frame nothing, and
    // with no selection nothing is framed.
    for (const auto& c : cases) {
        EXPECT_EQ(archivegrids::isFramed(c.column, c.value, selected), c.framed) << c.column << " " << c.value;
        EXPECT_FALSE(archivegrids::isFramed(c.column, c.value, std::nullopt));
    }
    // Bold only for the six numbers: not the Jolly, not 0, and never without a selection.
    EXPECT_TRUE(archivegrids::isBold(90, selected));
    EXPECT_FALSE(archivegrids::isBold(11, selected));
    EXPECT_FALSE(archivegrids::isBold(0, selected));
    EXPECT_FALSE(archivegrids::isBold(5, std::nullopt));

    std::vector<int> dividers;
    // Collects every column that has a divider, across all kDrawColumns.
    for (int column = 0; column < archivegrids::kDrawColumns; ++column) {
        if (archivegrids::hasDivider(column))
            dividers.push_back(column);
    }
    // These are the group boundaries of a row: after the date, at the Jolly, at the SuperStar, at
    // the ranges of 15, 30 and 45, at even/odd, at the consecutive count, at the sum and at the
    // distances.
    EXPECT_EQ(dividers, (std::vector<int> { 1, 7, 8, 9, 15, 18, 20, 22, 23, 24 }));
}

TEST(ArchivePainting, ColoursGoByKindColumnRowAndSelection)
{
    // A page built only for its colours, which background and textColour read from it.
    contStorico page;
    using archivegrids::GridKind;
    // The colour name without the leading '#', in upper case, to compare with the table.
    const auto hex = [](const QColor& c) { return c.name().mid(1).toUpper().toStdString(); };
    const struct
    {
        GridKind kind;
        int row;
        int column;
        bool selected;
        int count;
        const char* back;
        const char* text;
    } cases[] = {
        { GridKind::Draws, 0, 0, false, -1, "EEEEEE", "333333" },
        { GridKind::Draws, 1, 0, false, -1, "DDDDDD", "333333" },
        { GridKind::Draws, 0, 0, true, -1, "808080", "E9E9E9" },
        { GridKind::Draws, 0, 3, false, -1, "FFFFFF", "333333" },
        { GridKind::Draws, 1, 3, false, -1, "FFFBEC", "333333" },
        { GridKind::Draws, 2, 7, true, -1, "0F7FFE", "FDC300" },
        { GridKind::Draws, 2, 7, false, -1, "FFFFFF", "E63338" },
        { GridKind::Draws, 2, 8, false, -1, "FFFFFF", "0F7FFE" },
        { GridKind::Draws, 2, 8, true, -1, "0F7FFE", "333333" },
        { GridKind::Draws, 1, 9, false, -1, "EDEDED", "333333" },
        { GridKind::Draws, 1, 26, true, -1, "CCCCCC", "333333" },
        { GridKind::Ranks, 0, 0, true, -1, "808080", "CCCCCC" },
        { GridKind::Ranks, 1, 0, false, -1, "DDDDDD", "808080" },
        { GridKind::Ranks, 1, 1, true, -1, "0F7FFE", "FFFFFF" },
        { GridKind::Ranks, 1, 2, true, -1, "CCCCCC", "222222" },
        { GridKind::Distribution, 0, 6, true, 6, "CCCCCC", "222222" },
        { GridKind::Distribution, 1, 2, false, 6, "FFFBEC", "222222" },
        { GridKind::Distribution, 1, 2, true, 3, "0F7FFE", "FFFFFF" },
        { GridKind::Uniform, 0, 0, true, -1, "EDEDED", "222222" },
        { GridKind::Uniform, 1, 1, false, -1, "EDEDED", "222222" },
    };
    // The same column gives different backgrounds on rows 0 and 1, and selection changes both
    // colours; the count matters only for Distribution and is -1 elsewhere.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " row " + std::to_string(c.row) + " column "
                     + std::to_string(c.column));
        EXPECT_EQ(hex(archivegrids::background(page, c.kind, c.row, c.column, c.selected, c.count)), c.back);
        EXPECT_EQ(hex(archivegrids::textColour(page, c.kind, c.column, c.selected, c.count)), c.text);
    }
    // rankText appends the degree sign to the position.
    EXPECT_EQ(archivegrids::rankText(12), QStringLiteral("12\u00B0"));
}

class PaintedGridTest : public DrawGridTest
{
protected:
    QRect cell(const ListGrid* grid, int row, int column) const
    {
        // The cell's rectangle in viewport coordinates, the same coordinates as the viewport grab.
        return grid->visualRect(grid->model()->index(row, column));
    }
};

TEST_F(PaintedGridTest, TheGrabShowsFramesDividersAndTheSelectedRow)
{
    storico->RefreshData();
    ListGrid* grid = storico->grdEstrazioni;
    // The viewport is grabbed, so its pixels line up with visualRect's rectangles.
    const QImage image = grid->viewport()->grab().toImage();
    const auto at = [&image](int x, int y) { return image.pixelColor(x, y).name().mid(1).toUpper(); };

    // The selected row: filled blue, every number framed.
    const QRect number = cell(grid, 0, 2);
    // One pixel inside the corner shows the fill; two pixels in at mid-height is where a frame
    // lies.
    EXPECT_EQ(at(number.x() + 1, number.y() + 1), QStringLiteral("0F7FFE"));
    EXPECT_EQ(at(number.x() + 2, number.center().y()), QStringLiteral("C0C0C0"));
    // Row 1 holds none of the selected numbers: no frame in its odd-row colour.
    const QRect other = cell(grid, 1, 2);
    EXPECT_EQ(at(other.x() + 2, other.center().y()), QStringLiteral("FFFBEC"));
    // Dividers along the left of column 1 and of the Jolly, and none before column 2.
    EXPECT_EQ(at(cell(grid, 1, 1).x(), cell(grid, 1, 1).center().y()), QStringLiteral("C0C0C0"));
    EXPECT_EQ(at(cell(grid, 1, 7).x(), cell(grid, 1, 7).center().y()), QStringLiteral("C0C0C0"));
    EXPECT_EQ(at(other.x(), other.y() + 1), QStringLiteral("FFFBEC"));

    // The rank grids bold the selected draw's six numbers only.
    ListGrid* late = storico->grdRitardatari;
    // Three draws of six different numbers each give 18 ranked numbers.
    ASSERT_EQ(late->RowCount(), 18); // the numbers drawn so far
    // A small image to paint on; CellTextPaint is called with an empty rectangle only to read the
    // font it sets.
    QImage scratch(4, 4, QImage::Format_RGB32);
    QPainter painter(&scratch);
    // Finds the row that shows the number in column 1 and reports whether its text is bold; a
    // number that is not listed fails the test.
    const auto bold = [&](int number) {
        for (int row = 0; row < late->RowCount(); ++row) {
            if (late->Cell(row, 1) == QString::number(number)) {
                QColor colour;
                QFont font;
                late->CellTextPaint(painter, QRect(), row, 1, false, colour, font);
                return font.bold();
            }
        }
        ADD_FAILURE() << number;
        return false;
    };
    EXPECT_TRUE(bold(5));
    EXPECT_TRUE(bold(90));
    EXPECT_FALSE(bold(1)); // the Jolly
    // 40 is in the oldest draw, which is not selected.
    EXPECT_FALSE(bold(40));
    // The rank grid's own selection changes nothing; the draw grid's does.
    late->setSelectedRow(5);
    EXPECT_TRUE(bold(5));
    // Row 2 is the oldest draw, 40 to 45, so 40 turns bold and 5 no longer is.
    grid->setSelectedRow(2);
    EXPECT_FALSE(bold(5));
    EXPECT_TRUE(bold(40));
    grid->setSelectedRow(-1);
    // With nothing selected in the draw grid, nothing is bold.
    EXPECT_FALSE(bold(40));
}

TEST_F(PaintedGridTest, AnUnselectedRowFramesTheSelectedDrawsNumbers)
{
    // The oldest draw shares 17 with the newest, which is selected.
    exec(QStringLiteral("update ES01_ESTRAZIONI set ES01_NUM3 = 17 where ES01_ANNO = 2012 and ES01_CONCORSO = 1"));
    storico->RefreshData();
    ListGrid* grid = storico->grdEstrazioni;
    ASSERT_EQ(grid->SelectedRow(), 0);
    // Column 3 holds the third number, now 17.
    ASSERT_EQ(grid->Cell(2, 3), QStringLiteral("17"));
    const QImage image = grid->viewport()->grab().toImage();
    const auto at = [&image](int x, int y) { return image.pixelColor(x, y).name().mid(1).toUpper(); };
    const QRect shared = cell(grid, 2, 3);
    // Two pixels in at mid-height: the shared 17 is framed, and the next cell of the same row is
    // not.
    EXPECT_EQ(at(shared.x() + 2, shared.center().y()), QStringLiteral("C0C0C0"));
    const QRect unshared = cell(grid, 2, 4);
    EXPECT_EQ(at(unshared.x() + 2, unshared.center().y()), QStringLiteral("FFFFFF"));
}

// ---- Rankings ---------------------------------------------------------------------------------------

class RankingsTest : public ArchivePageTest
{
protected:
    // 60 random draws; not every number need appear, so the expected counts are derived from the
    // draws themselves.
    std::vector<Draw> draws() const override { return synthetic::randomDraws(60, 5); }
};

TEST_F(RankingsTest, EveryNumberIsRankedAndLookedUp)
{
    storico->RefreshData();
    const ListGrid* frequent = storico->grdFrequenti;
    const ListGrid* late = storico->grdRitardatari;
    EXPECT_EQ(headings(late), words("Pos. N. Data"));
    EXPECT_EQ(headings(frequent), words("Pos. N. Uscite"));
    // One row per number drawn so far.
    std::set<int> drawn;
    for (const Draw& d : draws())
        drawn.insert(d.nums.begin(), d.nums.end());
    // Only the numbers drawn at least once get a row.
    const int count = static_cast<int>(drawn.size());
    ASSERT_EQ(frequent->RowCount(), count);
    ASSERT_EQ(late->RowCount(), count);
    EXPECT_EQ(frequent->SelectedRow(), 0);
    for (int row = 0; row < count; ++row) {
        // The position text is the row number plus one, then a degree sign.
        EXPECT_EQ(frequent->Cell(row, 0), QString::number(row + 1) + QChar(0x00B0));
        if (row > 0) {
            // Most frequent first; equal counts by number.
            const int before = frequent->Cell(row - 1, 2).toInt();
            const int count = frequent->Cell(row, 2).toInt();
            EXPECT_GE(before, count);
            if (before == count) {
                EXPECT_LT(frequent->Cell(row - 1, 1).toInt(), frequent->Cell(row, 1).toInt());
            }
        }
    }
    // Each late row's "Data" holds the date of the last draw of its number; the longest absent first.
    std::map<int, QDate> lastDrawn;
    std::map<int, int> timesDrawn;
    for (const Draw& d : draws()) {
        for (int n : d.nums) {
            // A default QDate is null and compares below any valid date, so the first max gives
            // the draw's real date.
            lastDrawn[n] = std::max(lastDrawn[n], d.data);
            ++timesDrawn[n];
        }
    }
    for (int row = 0; row < count; ++row) {
        const int number = late->Cell(row, 1).toInt();
        ASSERT_EQ(lastDrawn.count(number), 1u) << row;
        EXPECT_EQ(late->Cell(row, 0), QString::number(row + 1) + QChar(0x00B0));
        EXPECT_EQ(late->Cell(row, 2), lastDrawn[number].toString(QStringLiteral("dd/MM/yyyy"))) << row;
        if (row > 0) {
            // The late ranking rises by last-drawn date, so the number absent longest comes first.
            EXPECT_LE(lastDrawn[late->Cell(row - 1, 1).toInt()], lastDrawn[number]) << row;
        }
        const int frequentNumber = frequent->Cell(row, 1).toInt();
        EXPECT_EQ(frequent->Cell(row, 2), QString::number(timesDrawn[frequentNumber])) << row;
    }
    // Row 4 is position 5, and the last late row is position count.
    EXPECT_EQ(storico->GetPosFrequenza(frequent->Cell(4, 1).toInt()), 5);
    EXPECT_EQ(storico->GetPosRitardo(late->Cell(count - 1, 1).toInt()), count);
    // 0, 91 and -3 are outside the numbers, so both lookups give 0.
    for (qint64 missing : { 0, 91, -3 }) {
        EXPECT_EQ(storico->GetPosFrequenza(missing), 0);
        EXPECT_EQ(storico->GetPosRitardo(missing), 0);
    }
    // The newest draw's numbers were drawn last: they close the late ranking.
    const QVariantMap newest = storico->grdEstrazioni->RowTag(0).toMap();
    // Above count - 6 means one of the last six positions.
    EXPECT_GT(storico->GetPosRitardo(newest.value(QStringLiteral("ES01_NUM1")).toLongLong()), count - 6);
}

TEST_F(RankingsTest, WithoutCountersTheRankGridsStayEmpty)
{
    storico->RefreshData();
    // Empties the counters after a first refresh, then refreshes only the two rankings: they
    // clear, keep their headings and select nothing.
    exec(QStringLiteral("delete from ST03_NUMBERS"));
    storico->RefreshRitardatari();
    storico->RefreshFrequenti();
    for (const ListGrid* grid : { storico->grdRitardatari, storico->grdFrequenti }) {
        EXPECT_EQ(grid->RowCount(), 0);
        EXPECT_EQ(grid->SelectedRow(), -1);
        EXPECT_EQ(headings(grid).value(0), QStringLiteral("Pos."));
    }
    EXPECT_EQ(storico->GetPosRitardo(1), 0);
    EXPECT_EQ(storico->GetPosFrequenza(1), 0);
}

// ---- Sums, even/odd, distances and range groups -------------------------------------------------------

class StatisticsTest : public ArchivePageTest
{
protected:
    std::vector<Draw> draws() const override
    {
        // Three odd and three even numbers in every draw.
        return {
            makeDraw(2020, 1, QDate(2020, 1, 2), { 1, 2, 3, 4, 5, 6 }, 7, 8),
            makeDraw(2020, 2, QDate(2020, 1, 4), { 10, 21, 40, 51, 70, 89 }, 7, 8),
            makeDraw(2020, 3, QDate(2020, 1, 7), { 31, 32, 45, 46, 60, 61 }, 7, 8),
        };
    }
};

TEST_F(StatisticsTest, SumsEvenOddAndDistancesComeInOrderWithTheirFormats)
{
    storico->RefreshData();
    const auto rows = [](const ListGrid* grid) {
        QStringList texts;
        for (int row = 0; row < grid->RowCount(); ++row)
            texts << rowTexts(grid, row).join(QLatin1Char(':'));
        return texts;
    };
    EXPECT_EQ(headings(storico->grdSomma), words("Tipo Valore"));
    // Sums 21, 281 and 275: the maximum is 281, the minimum 21, and the mean 577 / 3 = 192.33 is
    // shown as 192.
    EXPECT_EQ(rows(storico->grdSomma), words("Max:281 Media:192 Min.:21"));
    // Every draw has three odd and three even numbers, so both means are 3, written with three
    // decimals and a decimal comma.
    EXPECT_EQ(rows(storico->grdPariDispari), words("Dispari:3,000 Pari:3,000"));
    const QStringList distances = rows(storico->grdDistanze);
    ASSERT_EQ(distances.size(), 3);
    EXPECT_TRUE(distances[0].startsWith(QStringLiteral("Max:")));
    EXPECT_TRUE(distances[1].startsWith(QStringLiteral("Media:")));
    EXPECT_TRUE(distances[2].startsWith(QStringLiteral("Min.:")));
    // The distance values are written without a decimal comma.
    for (const QString& row : distances)
        EXPECT_FALSE(row.contains(QLatin1Char(','))) << row.toStdString();
    for (const ListGrid* grid : { storico->grdSomma, storico->grdPariDispari, storico->grdDistanze })
        EXPECT_EQ(grid->SelectedRow(), 0);
}

TEST_F(StatisticsTest, AMissingTotalsRowEndsTheRefreshAtTheSums)
{
    storico->RefreshData();
    ASSERT_EQ(storico->grdGruppi45Tot->RowCount(), 1);
    QSignalSpy completed(storico.get(), &contStorico::AfterRefreshData);
    // Marks in grids a refresh rewrites, to tell a refilled grid from a kept one.
    const QString mark = QStringLiteral("kept");
    for (ListGrid* grid : { storico->grdEstrazioni, storico->grdFrequenti, storico->grdPariDispari,
                            storico->grdGruppi15, storico->grdGruppi45Tot })
        grid->setCell(0, 0, mark);
    // Without the totals row, the refresh stops after clearing the sums.
    exec(QStringLiteral("delete from ST01_TOTAL_STATS"));
    storico->RefreshData();

    // The draws and rankings are refilled; the sums stop under their headings; the rest stays.
    EXPECT_EQ(storico->grdEstrazioni->Cell(0, 0), QStringLiteral("07/01/2020"));
    EXPECT_EQ(storico->grdFrequenti->Cell(0, 0), QStringLiteral("1\u00B0"));
    EXPECT_EQ(storico->grdSomma->RowCount(), 0);
    EXPECT_EQ(storico->grdSomma->SelectedRow(), -1);
    EXPECT_EQ(headings(storico->grdSomma), words("Tipo Valore"));
    for (const ListGrid* grid : { storico->grdPariDispari, storico->grdGruppi15, storico->grdGruppi45Tot })
        EXPECT_EQ(grid->Cell(0, 0), mark) << grid->objectName().toStdString();
    // The distances grid still has its three rows from the first refresh.
    EXPECT_EQ(storico->grdDistanze->RowCount(), 3);
    // The refresh did not complete, so AfterRefreshData is not emitted.
    EXPECT_EQ(completed.count(), 0);
}

class RangeGroupsTest : public ArchivePageTest
{
protected:
    // 400 random draws.
    std::vector<Draw> draws() const override { return synthetic::randomDraws(400, 3); }
};

TEST_F(RangeGroupsTest, DistributionsAndTotalsAgree)
{
    storico->RefreshData();
    // maxRows counts the ways six numbers split across the ranges: C(11,5) = 462 for six ranges,
    // C(8,2) = 28 for three and C(7,1) = 7 for two.
    const struct
    {
        const ListGrid* distribution;
        const ListGrid* totals;
        int ranges;
        int maxRows;
        const char* headings;
    } splits[] = {
        { storico->grdGruppi15, storico->grdGruppi15Tot, 6, 462, "1-15 16-30 31-45 46-60 61-75 76-90 Uscite" },
        { storico->grdGruppi30, storico->grdGruppi30Tot, 3, 28, "1-30 31-60 61-90 Uscite" },
        { storico->grdGruppi45, storico->grdGruppi45Tot, 2, 7, "1-45 46-90 Uscite" },
    };
    for (const auto& split : splits) {
        SCOPED_TRACE(split.headings);
        EXPECT_EQ(headings(split.distribution), words(QString::fromLatin1(split.headings)));
        ASSERT_GT(split.distribution->RowCount(), 0);
        EXPECT_LE(split.distribution->RowCount(), split.maxRows);
        EXPECT_EQ(split.distribution->SelectedRow(), 0);
        ASSERT_EQ(split.totals->RowCount(), 1);
        // Every column takes an equal share of the grid's width, so all of them show.
        for (const ListGrid* grid : { split.distribution, split.totals }) {
            int total = 0;
            for (int column = 0; column < grid->ColumnCount(); ++column) {
                EXPECT_LE(std::abs(grid->columnWidth(column) - grid->columnWidth(0)), 1);
                total += grid->columnWidth(column);
            }
            // The column widths add up exactly to the viewport width.
            EXPECT_EQ(total, grid->viewport()->width()) << grid->objectName().toStdString();
        }
        std::vector<qint64> totals(static_cast<size_t>(split.ranges), 0);
        int draws = 0;
        int previous = std::numeric_limits<int>::max();
        // Rows go in decreasing order of draws. Each row's range counts add up to six, and each
        // count times the row's draws adds into the expected totals.
        for (int row = 0; row < split.distribution->RowCount(); ++row) {
            const int times = split.distribution->Cell(row, split.ranges).toInt();
            EXPECT_LE(times, previous);
            previous = times;
            draws += times;
            int six = 0;
            for (int k = 0; k < split.ranges; ++k) {
                const int count = split.distribution->Cell(row, k).toInt();
                six += count;
                totals[static_cast<size_t>(k)] += static_cast<qint64>(count) * times;
            }
            EXPECT_EQ(six, 6);
        }
        // Every one of the 400 draws falls in exactly one row.
        EXPECT_EQ(draws, 400);
        for (int k = 0; k < split.ranges; ++k)
            EXPECT_EQ(split.totals->Cell(0, k).toLongLong(), totals[static_cast<size_t>(k)]);
    }
}

// ---- Layout -----------------------------------------------------------------------------------------

TEST_F(ArchivePageTest, TheFormFollowsTheWindowsWidthAndHeight)
{
    storico->resize(1260, 719);
    const auto controls = [this] {
        std::map<std::string, QRect> places;
        for (QWidget* child : storico->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            places[child->objectName().toStdString()] = child->geometry();
        return places;
    };
    // The geometry at the design size, checked against the form's own rectangles.
    const std::map<std::string, QRect> design = controls();
    EXPECT_EQ(design.at("cntRiep"), QRect(985, 25, 270, 300));
    EXPECT_EQ(design.at("grdEstrazioni"), QRect(5, 25, 970, 300));

    storico->resize(1360, 769);
    const std::map<std::string, QRect> moved = controls();
    // The window grows by 100 wide and 50 high, and each control takes all of one growth or none
    // of it in x, y, width and height.
    const std::map<std::string, std::array<int, 4>> expected {
        // x, y, width and height changes
        { "lbl0", { 0, 0, 0, 0 } },
        { "grdEstrazioni", { 0, 0, 100, 50 } },
        { "grdRitardatari", { 0, 50, 0, 0 } },
        { "grdFrequenti", { 0, 50, 0, 0 } },
        { "lbl1", { 0, 50, 0, 0 } },
        { "lbl3", { 0, 50, 0, 0 } },
        { "lbl6", { 0, 50, 0, 0 } },
        { "lbl13", { 0, 50, 0, 0 } },
        { "grdGruppi15", { 0, 50, 100, 0 } },
        { "grdGruppi15Tot", { 0, 50, 100, 0 } },
        { "grdGruppi30", { 100, 50, 0, 0 } },
        { "grdGruppi30Tot", { 100, 50, 0, 0 } },
        { "grdGruppi45", { 100, 0, 0, 50 } },
        { "grdGruppi45Tot", { 100, 50, 0, 0 } },
        { "lbl12", { 100, 0, 0, 0 } },
        { "lbl17", { 100, 0, 0, 0 } },
        { "grdSomma", { 100, 0, 0, 50 } },
        { "grdPariDispari", { 100, 50, 0, 0 } },
        { "grdDistanze", { 100, 50, 0, 0 } },
        { "cntRiep", { 100, 0, 0, 0 } },
        { "cmdAggiornaEstrazioni", { 100, 50, 0, 0 } },
    };
    for (const auto& [name, change] : expected) {
        SCOPED_TRACE(name);
        const QRect before = design.at(name);
        const QRect after = moved.at(name);
        EXPECT_EQ(after.x() - before.x(), change[0]);
        EXPECT_EQ(after.y() - before.y(), change[1]);
        EXPECT_EQ(after.width() - before.width(), change[2]);
        EXPECT_EQ(after.height() - before.height(), change[3]);
    }

    // A much shorter window still shows the sums' heading and one row.
    storico->resize(1260, 600);
    // 22 pixels under the header leave room for one row.
    EXPECT_GE(storico->grdSomma->height(), storico->grdSomma->horizontalHeader()->height() + 22);
}

TEST_F(ArchivePageTest, ThePrizeBoxWearsThePagesColours)
{
    const contRiepilogo& box = *storico->cntRiep;
    EXPECT_EQ(box.ColorText(), QColor(0x19, 0x19, 0x19));
    EXPECT_EQ(box.ColorBorder(), QColor(0xFF, 0xEC, 0x9F));
    EXPECT_EQ(box.ColorBack(), QColor(0xFF, 0xFB, 0xEC));
    EXPECT_EQ(box.rctMontepremi->FillColor(), QColor(0xFF, 0xFB, 0xEC));
    EXPECT_EQ(box.rctMontepremi->TopLeftColor(), QColor(0xFF, 0xEC, 0x9F));
    // Before any refresh the pool label shows a zero amount with the euro sign.
    EXPECT_EQ(box.lblInfoMontepremi->text(), QStringLiteral("0,00 \u20AC"));
}

} // namespace

TEST_F(ArchivePageTest, NoTwoControlsOverlapFromTheMinimumUp)
{
    // The page's sizes in the main window: its minimum, 1366 x 768 with a title bar (maximised and
    // not), the design, and 1920 x 1080.
    const QSize sizes[] = { { 1100, 605 }, { 1100, 719 }, { 1260, 605 }, { 1260, 625 }, { 1366, 640 },
                            { 1366, 660 }, { 1366, 687 }, { 1260, 719 }, { 1920, 950 } };
    // The page is resized to each size in turn, and every check below repeats for it.
    for (const QSize size : sizes) {
        storico->resize(size);
        SCOPED_TRACE(std::to_string(size.width()) + 'x' + std::to_string(size.height()));
        // What each control paints: a label its text from the left, the others their rectangle.
        std::vector<std::pair<std::string, QRect>> painted;
        for (QWidget* child : storico->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden())
                continue;
            QRect r = child->geometry();
            // A label is narrowed to its text's width, because its rectangle may run past what it
            // actually paints.
            if (const auto* label = qobject_cast<QLabel*>(child))
                r.setWidth(std::min(r.width(), label->fontMetrics().horizontalAdvance(label->text())));
            painted.emplace_back(child->objectName().toStdString(), r);
            // Every visible control lies wholly inside the page.
            EXPECT_TRUE(storico->rect().contains(r)) << child->objectName().toStdString();
        }
        // Each pair of controls is compared once.
        for (size_t i = 0; i < painted.size(); ++i) {
            for (size_t j = i + 1; j < painted.size(); ++j)
                EXPECT_FALSE(painted[i].second.intersects(painted[j].second))
                    << painted[i].first << " and " << painted[j].first;
        }
        // Each statistics grid shows its heading and at least one row under its caption.
        for (ListGrid* grid : { storico->grdSomma, storico->grdPariDispari, storico->grdDistanze })
            EXPECT_GE(grid->height(), grid->horizontalHeader()->height() + 22 + 2 * grid->frameWidth())
                << grid->objectName().toStdString();
    }
}
