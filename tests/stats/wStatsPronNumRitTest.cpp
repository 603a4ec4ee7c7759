// The delay-forecast window on real archive files: opening, the option boxes, the rows of every
// order and filter, closing, help, and its painting.

#include "wStatsPronNumRit.h"
#include "DelayForecast.h"
#include "ModalDialog.h"
#include "ProgramUrls.h"
#include "RectFrame.h"
#include "StatsFixture.h"
#include "contCheckBox.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <map>
#include <set>

namespace {

/// Twenty draws over three years (2018: 5, 2019: 5, 2020: 10), counted from 1 in stored order.
/// 1 and 40-44 come out at 1 and 3 (delay 1, current 17: last drawn two years back); 7 at 8, 11
/// and 16 (delays 2 and 4, break point 4, current 4); 8 at 9, 12 and 17 (the same delays, current
/// 3); 9 only at 18 (no delays, current 2); 45-49 with 7, 8 and 9; 60-65 in every other draw.
std::vector<synthetic::Draw> forecastDraws()
{
    // Draws 1 and 3 share these six numbers.
    const std::array<int, 6> a { 1, 40, 41, 42, 43, 44 };
    const std::map<int, std::array<int, 6>> special {
        { 1, a },
        { 3, a },
        { 8, { 7, 45, 46, 47, 48, 49 } },
        { 9, { 8, 45, 46, 47, 48, 49 } },
        { 11, { 7, 45, 46, 47, 48, 49 } },
        { 12, { 8, 45, 46, 47, 48, 49 } },
        { 16, { 7, 45, 46, 47, 48, 49 } },
        { 17, { 8, 45, 46, 47, 48, 49 } },
        { 18, { 9, 45, 46, 47, 48, 49 } },
    };
    std::vector<synthetic::Draw> draws;
    for (int position = 1; position <= 20; ++position) {
        // Positions 1-5 fall in 2018, 6-10 in 2019 and 11-20 in 2020. The contest number restarts
        // at 1 each year, so position 13 is 2020 contest 3, dated 1 March plus 6 days.
        const int anno = position <= 5 ? 2018 : position <= 10 ? 2019 : 2020;
        const int concorso = position <= 5 ? position : position <= 10 ? position - 5 : position - 10;
        const auto it = special.find(position);
        draws.push_back(
            synthetic::draw(anno, concorso, QDate(anno, 3, 1).addDays(concorso * 2),
                            it != special.end() ? it->second : std::array<int, 6> { 60, 61, 62, 63, 64, 65 }));
    }
    return draws;
}

// Each test starts from the twenty forecast draws written into the fixture's archive.
class DelayWindowTest : public StatsTest
{
protected:
    void SetUp() override
    {
        StatsTest::SetUp();
        write(forecastDraws());
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture tears down what it relies on.
        window.reset();
        StatsTest::TearDown();
    }

    void click(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }
    /// The numbers listed, in the grid's order.
    std::vector<qint64> listed() const
    {
        std::vector<qint64> numbers;
        for (int r = 0; r < window->grdRis->RowCount(); ++r)
            numbers.push_back(statscells::wholeValue(window->grdRis->Cell(r, 0)));
        return numbers;
    }
    // The five order boxes come first, then the four filter boxes. By default only index 1 (order
    // by appearances) and index 6 (the break-point filter) are on.
    std::vector<bool> boxesOn() const
    {
        std::vector<bool> on;
        for (contOptionalBox* box : window->orderBoxes())
            on.push_back(box->Value());
        for (contOptionalBox* box : window->filterBoxes())
            on.push_back(box->Value());
        return on;
    }
    // An empty list means the number isn't in the grid.
    QStringList row(qint64 number) const
    {
        for (const QStringList& cells : rows(*window->grdRis)) {
            if (cells.value(0) == QString::number(number))
                return cells;
        }
        return {};
    }

    std::unique_ptr<wStatsPronNumRit> window;
};

const std::vector<qint64> kAllNumbers { 1, 7, 8, 9, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 60, 61, 62, 63, 64, 65 };

// The numbers in left are dropped and the ascending order is kept: allBut({ 8 }) gives the other
// 19.
std::vector<qint64> allBut(std::set<qint64> left)
{
    std::vector<qint64> numbers;
    for (qint64 n : kAllNumbers) {
        if (!left.count(n))
            numbers.push_back(n);
    }
    return numbers;
}

TEST_F(DelayWindowTest, OpensOnItsDefaultBoxesAndListsOnce)
{
    // Opening lists once on its own, shown by a single Elabora line in the log.
    window = open<wStatsPronNumRit>();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pronostico numeri in base ai ritardi"));
    EXPECT_EQ(window->minimumSize(), QSize(870, 700));
    EXPECT_EQ(window->maximumSize(), QSize(870, 700));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0x4E, 0x9F, 0x43));
    EXPECT_EQ(boxesOn(), (std::vector<bool> { false, true, false, false, false, false, true, false, false }));
    EXPECT_EQ(logged(QStringLiteral("wStatsPronNumRit.Elabora")), 1);
    EXPECT_EQ(window->QueryOrder, QStringLiteral("order by NUM_USCITE desc"));
    EXPECT_EQ(window->QueryFiltro, QStringLiteral("where RIT_ATTUALE >= ROTTURA"));

    ListGrid& grid = *window->grdRis;
    ASSERT_EQ(grid.ColumnCount(), delayforecast::kColumnCount);
    QStringList headings;
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        headings << grid.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_EQ(grid.columnAlignment(c), Qt::AlignHCenter | Qt::AlignVCenter) << c;
    }
    EXPECT_EQ(headings,
              (QStringList { "Numero", "Numero Uscite", "Ritardo Massimo", "Ritardo Medio", "Punto di Rottura",
                             "Ritardo Attuale", "Valutazione" }));
    EXPECT_EQ(grid.columnWidth(0), 75);
    EXPECT_EQ(grid.columnWidth(4), 125);
    EXPECT_EQ(grid.RowHeight(), 25);

    // Most frequent first (ties by number), every number at or past its break point: all but 8.
    EXPECT_EQ(listed(),
              (std::vector<qint64> { 60, 61, 62, 63, 64, 65, 45, 46, 47, 48, 49, 7, 1, 40, 41, 42, 43, 44, 9 }));
    EXPECT_EQ(grid.SelectedRow(), 0);
    EXPECT_TRUE(window->cmdImporta->isEnabled());
    EXPECT_TRUE(window->cmdImportaTutto->isEnabled());
    EXPECT_EQ(window->cmdImporta->Caption(), QStringLiteral("Importa il numero [60] nel sistema"));
    EXPECT_EQ(window->cmdImportaTutto->Caption(), QStringLiteral("Importa tutti in numeri nel sistema"));
    EXPECT_EQ(window->optOrdinaRitMassimo->Caption(), QStringLiteral("Ritrdo Massimo"));
    EXPECT_EQ(window->lblDescr->textFormat(), Qt::PlainText);
    EXPECT_EQ(window->optFiltroMassimo->mapTo(window.get(), QPoint()), QPoint(30, 295));
    EXPECT_EQ(window->optOrdinaRitMedio->mapTo(window.get(), QPoint()), QPoint(643, 205));
    // No child is a QPushButton, so the buttons are other widgets, driven through their Caption
    // and Push.
    EXPECT_EQ(window->findChildren<QPushButton*>().size(), 0);
}

TEST_F(DelayWindowTest, RowsOfTheSpecimenNumbers)
{
    window = open<wStatsPronNumRit>();
    // With no filter, every number has a row, so each one can be read.
    click(window->optFiltroNessuno);
    // Current delays right across years; a number without delays has empty fields and break point 0.
    EXPECT_EQ(row(1), (QStringList { "1", "2", "1", "1", "1", "17", "2" }));
    // 7 is drawn at 8, 11 and 16: delays 2 and 4, a maximum of 4 and a mean of 3. Its current
    // delay is 20 - 16 = 4; 8 follows one draw later, so its current delay is 3.
    EXPECT_EQ(row(7), (QStringList { "7", "3", "4", "3", "4", "4", "5" }));
    EXPECT_EQ(row(8), (QStringList { "8", "3", "4", "3", "4", "3", "5" }));
    EXPECT_EQ(row(9), (QStringList { "9", "1", "", "", "0", "2", "5" }));
    EXPECT_EQ(row(60), (QStringList { "60", "11", "3", "0", "0", "0", "5" }));
}

TEST_F(DelayWindowTest, EveryFilterBoxListsItsNumbers)
{
    window = open<wStatsPronNumRit>();
    // Ordering by number makes each filter's listing ascending, so it can be compared with the
    // lists below.
    click(window->optOrdinaNumero);
    const struct
    {
        contOptionalBox* box;
        const char* clause;
        std::vector<qint64> numbers;
    } cases[] = {
        { window->optFiltroNessuno, "", kAllNumbers },
        // The current delay equal to the break point passes, one below does not.
        { window->optFiltroRottura, "where RIT_ATTUALE >= ROTTURA", allBut({ 8 }) },
        { window->optFiltroMedio, "where RIT_ATTUALE >= RIT_MEDIO", allBut({ 9 }) },
        { window->optFiltroMassimo, "where RIT_ATTUALE >= RIT_MASSIMO", { 1, 7, 40, 41, 42, 43, 44 } },
    };
    for (const auto& c : cases) {
        // Each click turns on one filter, turns off the others and leaves the order box as it was.
        click(c.box);
        EXPECT_EQ(window->QueryFiltro, QString::fromLatin1(c.clause));
        EXPECT_EQ(listed(), c.numbers) << c.clause;
        for (contOptionalBox* box : window->filterBoxes())
            EXPECT_EQ(box->Value(), box == c.box);
        EXPECT_TRUE(window->optOrdinaNumero->Value());
    }
}

TEST_F(DelayWindowTest, EveryOrderBoxOrdersByItsColumn)
{
    window = open<wStatsPronNumRit>();
    click(window->optFiltroNessuno);
    const struct
    {
        contOptionalBox* box;
        int column;
        const char* clause;
    } cases[] = {
        { window->optOrdinaRitMassimo, 2, "order by RIT_MASSIMO desc" },
        { window->optOrdinaRitMedio, 3, "order by RIT_MEDIO desc" },
        { window->optOrdinaRitAttuale, 5, "order by RIT_ATTUALE desc" },
        { window->optOrdinaNumUscite, 1, "order by NUM_USCITE desc" },
        { window->optOrdinaNumero, 0, "order by NUMERO asc" },
    };
    for (const auto& c : cases) {
        click(c.box);
        // Number order is strictly ascending. Every other column may only stay level or fall from
        // one row to the next.
        EXPECT_EQ(window->QueryOrder, QString::fromLatin1(c.clause));
        ASSERT_EQ(window->grdRis->RowCount(), 20);
        for (int r = 1; r < 20; ++r) {
            const qint64 before = statscells::wholeValue(window->grdRis->Cell(r - 1, c.column));
            const qint64 after = statscells::wholeValue(window->grdRis->Cell(r, c.column));
            if (c.column == 0)
                EXPECT_LT(before, after) << c.clause << " row " << r;
            else
                EXPECT_GE(before, after) << c.clause << " row " << r;
        }
        for (contOptionalBox* box : window->orderBoxes())
            EXPECT_EQ(box->Value(), box == c.box);
    }
    click(window->optOrdinaRitAttuale);
    // Ordered by current delay, 1 leads with 17, which it shares with 40-44.
    EXPECT_EQ(listed().front(), 1);
}

TEST_F(DelayWindowTest, OnlyABoxThatIsOffRebuildsTheList)
{
    window = open<wStatsPronNumRit>();
    // Row 3 being kept later shows that no rebuild happened.
    window->grdRis->setSelectedRow(3);
    // Both boxes are already on, so neither click rebuilds the list or logs Elabora.
    click(window->optOrdinaNumUscite);
    click(window->optFiltroRottura);
    EXPECT_EQ(logged(QStringLiteral("wStatsPronNumRit.Elabora")), 1);
    EXPECT_EQ(window->grdRis->SelectedRow(), 3);
    EXPECT_EQ(boxesOn(), (std::vector<bool> { false, true, false, false, false, false, true, false, false }));

    // A box that was off rebuilds the list once, takes over the order and moves the selection back
    // to row 0.
    click(window->optOrdinaRitMedio);
    EXPECT_EQ(logged(QStringLiteral("wStatsPronNumRit.Elabora")), 2);
    EXPECT_EQ(boxesOn(), (std::vector<bool> { false, false, false, true, false, false, true, false, false }));
    EXPECT_EQ(window->grdRis->SelectedRow(), 0);
}

TEST_F(DelayWindowTest, AHeadingClickKeepsTheOrder)
{
    window = open<wStatsPronNumRit>();
    const std::vector<qint64> before = listed();
    QHeaderView* header = window->grdRis->horizontalHeader();
    // Clicking the headings neither sorts the grid nor runs another Elabora.
    for (int c : { 0, 2, 5 })
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(c) + 10, header->height() / 2));
    EXPECT_EQ(listed(), before);
    EXPECT_EQ(logged(QStringLiteral("wStatsPronNumRit.Elabora")), 1);
}

TEST_F(DelayWindowTest, NoRowsEmptiesTheGridAndDisablesTheImports)
{
    window = open<wStatsPronNumRit>();
    ASSERT_GT(window->grdRis->RowCount(), 0);
    // Emptying the numbers table leaves the next rebuild, caused by the filter click, with no
    // rows.
    ASSERT_TRUE(mDB::DB->SQLExecute(QStringLiteral("delete from ST03_NUMBERS")));
    builder->oNumeri->DisabilitaNumero(60);
    click(window->optFiltroNessuno);
    EXPECT_EQ(window->grdRis->RowCount(), 0);
    EXPECT_EQ(window->grdRis->SelectedRow(), -1);
    EXPECT_FALSE(window->cmdImporta->isEnabled());
    EXPECT_FALSE(window->cmdImportaTutto->isEnabled());
    // With no row, the caption shows number 0.
    EXPECT_EQ(window->cmdImporta->Caption(), QStringLiteral("Importa il numero [0] nel sistema"));
    // Pushed in code they still do nothing without a row.
    const qint64 changes = builder->state().changeCount;
    window->cmdImporta->Push();
    window->cmdImportaTutto->Push();
    EXPECT_EQ(builder->state().changeCount, changes);
    // 60 stays disabled, at -1, so Importa Tutto did not touch the board.
    EXPECT_EQ(builder->oNumeri->Numeri[60], -1);
}

TEST_F(DelayWindowTest, AnEmptyArchiveOpensWithNoRows)
{
    ASSERT_TRUE(mDB::DB->SQLExecute(QStringLiteral("delete from ES01_ESTRAZIONI; delete from ST03_NUMBERS; "
                                                   "delete from ST05_NUM_RITARDI")));
    window = open<wStatsPronNumRit>();
    EXPECT_EQ(window->grdRis->RowCount(), 0);
    EXPECT_FALSE(window->cmdImporta->isEnabled());
    EXPECT_FALSE(window->cmdImportaTutto->isEnabled());
    const QStringList lines = fakes::log().lines();
    // The log lines after the dashed separator hold only the row count, which is zero.
    const qsizetype start = lines.indexOf(QStringLiteral("--------------------------------------"));
    ASSERT_GE(start, 0);
    EXPECT_EQ(lines.mid(start + 1), QStringList { QStringLiteral("iCnt = 0") });
}

TEST_F(DelayWindowTest, GuidaOpensTheHelpPageAndKeepsTheWindow)
{
    window = open<wStatsPronNumRit>();
    const auto before = rows(*window->grdRis);
    // Guida goes to the URL opener and leaves the window and its rows as they were.
    QTest::mouseClick(window->cmdGuida, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(fakes::urlOpener().urls(), QStringList { QStringLiteral(TIRVANA_WEBSITE_URL "/pronostico-ritardi/") });
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(rows(*window->grdRis), before);
}

TEST_F(DelayWindowTest, EscapeChiudiAndTheCloseBoxCloseTheModalWindow)
{
    const std::function<void(wStatsPronNumRit&)> closers[] = {
        [](wStatsPronNumRit& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        // Esc goes through Chiudi's push, which acts even while Chiudi is disabled.
        [](wStatsPronNumRit& w) {
            w.cmdClose->setEnabled(false);
            QTest::keyClick(&w, Qt::Key_Escape);
        },
        [](wStatsPronNumRit& w) { QTest::mouseClick(w.cmdClose, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10)); },
        [](wStatsPronNumRit& w) { w.close(); },
    };
    for (const auto& closer : closers) {
        wStatsPronNumRit modal;
        bool shownWithRows = false;
        // answerDialog runs the closer while ShowModal is blocking. The callback first checks that
        // the modal window opened with the default 19 rows.
        answerDialog<wStatsPronNumRit>([&] { modal.ShowModal(); },
                                       [&](wStatsPronNumRit& w) {
                                           shownWithRows = w.grdRis->RowCount() == 19 && w.isModal();
                                           closer(w);
                                       });
        EXPECT_TRUE(shownWithRows);
        EXPECT_FALSE(modal.isVisible());
    }
}

// ---- Painting ---------------------------------------------------------------------------------------

/// Whether a pixel is near a colour (antialiased edges and text aside).
bool near(QRgb pixel, QColor colour, int tolerance = 8)
{
    // Each RGB channel must lie within tolerance of the colour on its own.
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
        && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

/// Pixels of the cell close to the colour.
int count(const QImage& image, QPoint origin, QSize size, QColor colour, int tolerance = 40)
{
    // Every pixel of the rectangle is tested. The default tolerance of 40 is looser than near's 8,
    // so antialiased text still counts.
    int n = 0;
    for (int y = origin.y(); y < origin.y() + size.height(); ++y)
        for (int x = origin.x(); x < origin.x() + size.width(); ++x)
            n += near(image.pixel(x, y), colour, tolerance);
    return n;
}

TEST_F(DelayWindowTest, RowColoursStarsDividersAndFillerRows)
{
    window = open<wStatsPronNumRit>();
    click(window->optFiltroMassimo); // 7, then 1 and 40-44 by appearances: seven rows, then filler rows
    ListGrid& grid = *window->grdRis;
    // Seven rows fill only part of the grid's height; rows 7 and beyond are the filler rows
    // painted below them.
    ASSERT_EQ(grid.RowCount(), 7);
    const QImage image = grab(grid);
    // at reads one pixel at an offset from the cell's top-left corner.
    const auto at = [&](int row, int column, int dx, int dy) {
        const QPoint o = cellOrigin(grid, row, column);
        return image.pixel(o.x() + dx, o.y() + dy);
    };
    // The selected row 0, then odd and even rows; numbers' columns stay clear at their edge.
    EXPECT_EQ(QColor(at(0, 0, 4, 3)), QColor(0x0F, 0x7F, 0xFE));
    EXPECT_EQ(QColor(at(0, 2, 4, 3)), QColor(0xCC, 0xCC, 0xCC));
    EXPECT_EQ(QColor(at(1, 0, 4, 3)), QColor(0xFF, 0xFB, 0xEC));
    EXPECT_EQ(QColor(at(1, 3, 4, 3)), QColor(0xED, 0xED, 0xED));
    EXPECT_EQ(QColor(at(2, 0, 4, 3)), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(QColor(at(2, 3, 4, 3)), QColor(0xFE, 0xFE, 0xFE));
    // Dividers on the left edge of columns 1 and 6, also in the filler rows.
    for (int row : { 0, 1, 9 }) {
        EXPECT_EQ(QColor(at(row, 1, 0, 12)), QColor(0xC0, 0xC0, 0xC0)) << row;
        EXPECT_EQ(QColor(at(row, 6, 0, 12)), QColor(0xC0, 0xC0, 0xC0)) << row;
        EXPECT_NE(QColor(at(row, 2, 0, 12)), QColor(0xC0, 0xC0, 0xC0)) << row;
    }
    // Star centres: 7 rates 5, 1 rates 2 (distance 16); filler rows have no stars.
    const QStringList ratings { grid.Cell(0, 6), grid.Cell(1, 6) };
    for (int row = 0; row < 2; ++row) {
        const int stars = static_cast<int>(statscells::wholeValue(ratings[row]));
        for (int k = 1; k <= 5; ++k) {
            const QColor expected = k <= stars ? QColor(0xFF, 0xC3, 0x01) : QColor(0xDD, 0xDD, 0xDD);
            // Star k is centred 25 px after the previous one, at x = (k - 1) * 25 + 13: star 3
            // sits at 63. Stars up to the rating take the first colour, the rest the second.
            EXPECT_EQ(QColor(at(row, 6, (k - 1) * 25 + 13, 12)), expected) << row << " star " << k;
        }
    }
    EXPECT_EQ(ratings, (QStringList { "5", "2" }));
    for (int k = 1; k <= 5; ++k) {
        // Filler rows paint no stars, only their alternating backgrounds.
        EXPECT_EQ(QColor(at(7, 6, (k - 1) * 25 + 13, 12)), QColor(0xFF, 0xFB, 0xEC)) << k;
        EXPECT_EQ(QColor(at(8, 6, (k - 1) * 25 + 13, 12)), QColor(0xFF, 0xFF, 0xFF)) << k;
    }
    EXPECT_EQ(QColor(at(8, 2, 4, 3)), QColor(0xFE, 0xFE, 0xFE));
    EXPECT_EQ(QColor(at(9, 2, 4, 3)), QColor(0xED, 0xED, 0xED));
}

TEST_F(DelayWindowTest, TheSelectedRowOfAnInactiveWindowKeepsItsBackgroundButNotItsTextColour)
{
    window = open<wStatsPronNumRit>();
    ListGrid& grid = *window->grdRis;
    const QPoint origin = cellOrigin(grid, 0, 0);
    const QSize cell(grid.columnWidth(0), grid.RowHeight());
    const QImage active = grab(grid);
    // Active, the selected cell holds light text and no dark text.
    EXPECT_GT(count(active, origin, cell, QColor(0xFF, 0xFF, 0xFF)), 0);
    EXPECT_EQ(count(active, origin, cell, QColor(0x22, 0x22, 0x22)), 0);

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(window->isActiveWindow());
    const QImage inactive = grab(grid);
    // Inactive, the background is kept but the text turns dark.
    EXPECT_EQ(QColor(inactive.pixel(origin + QPoint(4, 3))), QColor(0x0F, 0x7F, 0xFE));
    EXPECT_GT(count(inactive, origin, cell, QColor(0x22, 0x22, 0x22)), 0);
    EXPECT_EQ(count(inactive, origin, cell, QColor(0xFF, 0xFF, 0xFF)), 0);
}

} // namespace
