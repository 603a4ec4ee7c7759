/*
 * Checks the builder page's result grid: resultgrid::setUp lays out the columns, a
 * ResultGridSource serves the texts of a ColumnList row by row, and the paintBackground and
 * paintText hooks colour each cell from a PaintContext holding page colours and the group, twin
 * and fixed-number switches. The fixture wires these as the page does, then reads pixels back from
 * grabbed viewport images, so each expectation is a colour at a known spot of a cell. The hooks
 * read the context when painting, so a test changes the context and calls update before it reads
 * pixels again. The last test wraps the source in a counter to show that a long list is read only
 * for the rows on screen.
 */
#include "ResultGrid.h"

#include "FieldValues.h"

#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using resultgrid::PaintContext;

// pageColours sets ColorCellDivider to this, and dividers, twin marks and fixed-number outlines
// are found by exact pixel match against it.
const QColor kDivider(0xC0, 0xC0, 0xC0);

/// The builder page's colours as its form sets them.
PageColours pageColours()
{
    PageColours c;
    c.ColorCellDivider = kDivider;
    c.ColorRowBack = QColor(0xFF, 0xFF, 0xFF);
    c.ColorRowBackAlt = QColor(0xFF, 0xFB, 0xEC);
    // Each family's selected and alternate colours differ from its base colour, so a background
    // probe can tell the three states apart.
    c.ColorRowBackSel = QColor(0x0F, 0x7F, 0xFE);
    c.ColorCellText = QColor(0x22, 0x22, 0x22);
    c.ColorCellTextSel = QColor(0xFF, 0xFF, 0xFF);
    c.ColorSchedBack = QColor(0xEE, 0xEE, 0xEE);
    c.ColorSchedBackAlt = QColor(0xDD, 0xDD, 0xDD);
    c.ColorSchedBackSel = QColor(0x80, 0x80, 0x80);
    c.ColorTextPos = QColor(0x80, 0x80, 0x80);
    c.ColorTextPosSel = QColor(0xCC, 0xCC, 0xCC);
    c.ColorRisBack = QColor(0xFE, 0xFE, 0xFE);
    c.ColorRisBackAlt = QColor(0xED, 0xED, 0xED);
    c.ColorRisBackSel = QColor(0xCC, 0xCC, 0xCC);
    return c;
}

/// Counts the texts the grid asks of the result source it passes them on from.
class CountingSource final : public ListGridSource
{
public:
    // Wraps a real ResultGridSource over the same list, so the texts are those the page would
    // show.
    explicit CountingSource(const ColumnList& columns)
        : inner(columns)
    { }
    int rowCount() const override { return inner.rowCount(); }
    QString text(int row, int column) const override
    {
        // text is const, so the counters are mutable; every call is counted, Cell reads from the
        // test included.
        ++calls;
        askedRows.insert(row);
        return inner.text(row, column);
    }

    resultgrid::ResultGridSource inner;
    mutable int calls = 0;
    mutable std::set<int> askedRows;
};

/// A result grid set up as the page sets it, over `columns`, with the result painters hooked in
/// as the page hooks them; shown, 24 columns wide.
class ResultGridTest : public ::testing::Test
{
protected:
    void open(std::initializer_list<ColumnNumbers> rows, qint64 firstId = 1)
    {
        // A fresh list numbered from firstId, so the ordinal column starts there.
        m_columns = std::make_unique<ColumnList>(firstId);
        for (const ColumnNumbers& numbers : rows)
            m_columns->append(numbers);
        m_source = std::make_shared<CountingSource>(*m_columns);
        resultgrid::setUp(grid);
        grid.setSource(m_source);
        context.colours = pageColours();
        // Both hooks capture this and read context and the row's numbers at paint time, so later
        // changes to context show after the next repaint.
        grid.CellBackgroundPaint = [this](QPainter& g, const QRect& cell, int row, int column, bool selected) {
            // Filler rows lie past the list's last row, where numbersAt returns nullptr, as the
            // last test checks.
            return resultgrid::paintBackground(g, cell, row, column, selected, m_source->inner.numbersAt(row), context);
        };
        grid.CellTextPaint
            = [this](QPainter&, const QRect&, int row, int column, bool selected, QColor& colour, QFont& font) {
                  return resultgrid::paintText(column, selected, m_source->inner.numbersAt(row), context, colour, font);
              };
        // Eight row heights tall, leaving room for filler rows below short lists; 1000 pixels wide
        // takes in the 958 of the columns.
        grid.resize(1000, 8 * resultgrid::kRowHeight);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    /// The pixel at (x, y) of the cell (of a row or a filler row, the grid not scrolled), negative
    /// coordinates counted from its right or bottom edge.
    QColor pixel(int row, int column, int x, int y)
    {
        // The cell's top is row 0's position plus whole row heights, so filler rows past the data
        // can be probed too; this holds only while the grid is not scrolled.
        const QRect cell(grid.columnViewportPosition(column), grid.rowViewportPosition(0) + row * grid.RowHeight(),
                         grid.columnWidth(column), grid.RowHeight());
        const QImage image = grid.viewport()->grab().toImage();
        // Negative offsets count from the far edge: x = -3 in a 40-pixel cell reads x = 37.
        return image.pixelColor(cell.left() + (x < 0 ? cell.width() + x : x),
                                cell.top() + (y < 0 ? cell.height() + y : y));
    }

    /// A pixel of the cell that no mark, text or divider covers.
    QColor background(int row, int column) { return pixel(row, column, -3, 1); }

    /// How many pixels of the cell are near `colour`.
    int pixelsNear(int row, int column, const QColor& colour)
    {
        const QImage image = grid.viewport()->grab().toImage();
        int count = 0;
        const QRect cell(grid.columnViewportPosition(column), grid.rowViewportPosition(0) + row * grid.RowHeight(),
                         grid.columnWidth(column), grid.RowHeight());
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts when its channel differences add to under 40: 0x30 grey against
                // 0x22 text differs by 14 × 3 = 42 and does not count.
                count += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                        + std::abs(c.blue() - colour.blue())
                    < 40;
            }
        return count;
    }

    // The list first: the grid, destroyed first, holds the source that reads it.
    std::unique_ptr<ColumnList> m_columns;
    std::shared_ptr<CountingSource> m_source;
    PaintContext context;
    ListGrid grid;
};

TEST_F(ResultGridTest, SetUpGivesTheColumnsAndNoRows)
{
    // A stale row is added first to show that setUp clears the rows as well as laying out the
    // columns.
    grid.addRow({ QStringLiteral("old") });
    resultgrid::setUp(grid);
    EXPECT_EQ(grid.RowCount(), 0);
    ASSERT_EQ(grid.ColumnCount(), 24);
    int width = 0;
    for (int column = 0; column < 24; ++column) {
        width += grid.columnWidth(column);
        EXPECT_EQ(grid.columnAlignment(column),
                  column == 0 ? (Qt::AlignRight | Qt::AlignVCenter) : Qt::Alignment(Qt::AlignCenter))
            << column;
        EXPECT_EQ(grid.model()->headerData(column, Qt::Horizontal).toString(), resultgrid::headings()[column]);
    }
    // The 24 widths add to 958, 50 for the ordinal column and 47 for the last.
    EXPECT_EQ(width, 958);
    EXPECT_EQ(grid.columnWidth(0), 50);
    EXPECT_EQ(grid.columnWidth(23), 47);
    EXPECT_EQ(grid.RowHeight(), 24);
    EXPECT_EQ(grid.font().pixelSize(), 13);
}

TEST_F(ResultGridTest, RowsShowTheColumnsOfTheListInOrder)
{
    open({ { 1, 2, 3, 4, 5, 6 }, { 11, 22, 33, 44, 55, 66 } }, 41);
    ASSERT_EQ(grid.RowCount(), 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 24; ++column)
            EXPECT_EQ(grid.Cell(row, column), resultgrid::cellText((*m_columns)[row], 41 + row, column));
    // The list starts at ID 41, so the ordinals run 41°, 42°, as cellText gives for 41 + row.
    EXPECT_EQ(grid.Cell(0, 0), QStringLiteral("41°"));
    EXPECT_EQ(grid.Cell(1, 0), QStringLiteral("42°"));
    EXPECT_EQ(grid.Cell(1, 10), QStringLiteral("6"));
    // The grid draws the source's texts.
    EXPECT_GT(pixelsNear(1, 3, context.colours.ColorCellText), 0);
}

TEST_F(ResultGridTest, EachFamilyAlternatesItsColoursAndTheSelectedRowTakesItsOwn)
{
    open({ { 1, 2, 3, 4, 5, 6 }, { 7, 8, 9, 10, 12, 13 }, { 14, 15, 16, 17, 18, 19 }, { 20, 21, 23, 24, 25, 26 } });
    // Row 2 is selected, so row 3 shows that the selection does not shift the alternation of the
    // rows after it.
    grid.setSelectedRow(2);
    const PageColours& c = context.colours;
    struct Probe
    {
        int column;
        QColor even, odd, selected;
    };
    // Column 0 takes the ordinal family, columns 1 to 6 the number family and 7 to 23 the Ris
    // family; the probes sit at the edges of each.
    for (const Probe& p : { Probe { 0, c.ColorSchedBack, c.ColorSchedBackAlt, c.ColorSchedBackSel },
                            Probe { 1, c.ColorRowBack, c.ColorRowBackAlt, c.ColorRowBackSel },
                            Probe { 6, c.ColorRowBack, c.ColorRowBackAlt, c.ColorRowBackSel },
                            Probe { 7, c.ColorRisBack, c.ColorRisBackAlt, c.ColorRisBackSel },
                            Probe { 23, c.ColorRisBack, c.ColorRisBackAlt, c.ColorRisBackSel } }) {
        EXPECT_EQ(background(0, p.column), p.even) << p.column;
        EXPECT_EQ(background(1, p.column), p.odd) << p.column;
        EXPECT_EQ(background(2, p.column), p.selected) << p.column;
        EXPECT_EQ(background(3, p.column), p.odd) << p.column;
    }
    // The texts of the selected row: ordinal CCCCCC, numbers white, statistics unchanged.
    EXPECT_GT(pixelsNear(2, 0, c.ColorTextPosSel), 0);
    EXPECT_GT(pixelsNear(2, 3, c.ColorCellTextSel), 0);
    // The selected number cell has no pixel near the unselected text colour, while column 7 of
    // that row and the unselected row keep it.
    EXPECT_EQ(pixelsNear(2, 3, c.ColorCellText), 0);
    EXPECT_GT(pixelsNear(2, 7, c.ColorCellText), 0);
    EXPECT_GT(pixelsNear(1, 3, c.ColorCellText), 0);
}

TEST_F(ResultGridTest, DividersStartTheColumnGroupsOnEveryRow)
{
    open({ { 1, 2, 3, 4, 5, 6 }, { 7, 8, 9, 10, 12, 13 } });
    ASSERT_TRUE(grid.FillerRows()) << "the set-up gives the filler rows";
    grid.setSelectedRow(1);
    for (int row : { 0, 1, 3 }) // a row, the selected row, a filler row
        for (int column = 0; column < 24; ++column)
            EXPECT_EQ(pixel(row, column, 0, 12) == kDivider, resultgrid::hasDivider(column)) << row << ' ' << column;
    // The filler rows alternate as the rows do.
    EXPECT_EQ(background(3, 1), context.colours.ColorRowBackAlt);
    // Row 4 is even, so the filler rows keep alternating after the two data rows.
    EXPECT_EQ(background(4, 0), context.colours.ColorSchedBack);
}

TEST_F(ResultGridTest, TwinGroupAndFixedNumberMarksFollowTheSwitches)
{
    open({ { 1, 11, 22, 33, 40, 90 } });
    grid.setFillerRows(true);
    // 33 is in groups 1 and 2; 1 and 90 are in groups 2 and 3.
    const std::vector<qint64> group1 { 33 };
    const std::vector<qint64> group2 { 1, 33, 90 };
    const std::vector<qint64> group3 { 1, 90 };
    const QColor blue = resultgrid::kGroupColours[0];
    const QColor orange = resultgrid::kGroupColours[1];
    const QColor green = resultgrid::kGroupColours[2];
    const QColor white = context.colours.ColorRowBack;

    // A twin mark shows as divider pixels at x 7 and 10 near the cell's top, an outline as divider
    // pixels 6 in from each side at mid-height.
    auto twinMark
        = [this](int column) { return pixel(0, column, 7, 5) == kDivider && pixel(0, column, 10, 5) == kDivider; };
    auto outline
        = [this](int column) { return pixel(0, column, 6, 12) == kDivider && pixel(0, column, -7, 12) == kDivider; };
    // Before any switch is on, no cell carries a twin mark or outline and the bar area of 33's
    // cell is plain.
    EXPECT_FALSE(twinMark(2));
    EXPECT_FALSE(outline(5));
    EXPECT_EQ(pixel(0, 4, 8, -3), white);

    context.bGemelli = true;
    context.groups[0] = { true, group1, blue };
    context.groups[1] = { true, group2, orange };
    context.groups[2] = { false, group3, green };
    context.bUsaFissa1 = true;
    context.fissa1 = fieldvalues::readNumber(QStringLiteral("40"));
    context.bUsaFissa2 = true;
    context.fissa2 = fieldvalues::readNumber(QStringLiteral("22"));
    grid.viewport()->update();

    // Column c holds the c-th number of the row, so with twins on the marks fall on 11 and 22 but
    // not on 1 or 90.
    EXPECT_FALSE(twinMark(1));
    EXPECT_TRUE(twinMark(2)); // 11
    EXPECT_TRUE(twinMark(3)); // 22
    EXPECT_FALSE(twinMark(6));
    // 33: bars of groups 1 and 2, group 2 over group 1 where they meet.
    EXPECT_EQ(pixel(0, 4, 8, -3), blue);
    EXPECT_EQ(pixel(0, 4, 8, -4), blue);
    EXPECT_EQ(pixel(0, 4, 14, -3), orange);
    EXPECT_EQ(pixel(0, 4, 21, -3), orange);
    // Group bars sit three and four pixels above the bottom edge, group 1 from x = 8 and group 2
    // across 14 to 21; the bottom pixel row stays white.
    EXPECT_EQ(pixel(0, 4, 8, -2), white);
    EXPECT_EQ(pixel(0, 4, 24, -3), white); // group 3 is off
    EXPECT_EQ(pixel(0, 6, 8, -3), white); // 90 is not in group 1
    EXPECT_EQ(pixel(0, 6, 16, -3), orange);
    // The fixed numbers: 40, and 22, which is a twin as well.
    EXPECT_TRUE(outline(5));
    EXPECT_TRUE(outline(3));
    EXPECT_FALSE(outline(4));
    // The filler rows carry no marks.
    EXPECT_EQ(pixel(2, 4, 8, -3), white);

    // Group 3 on, twins off, the first fixed number now read from 40.5 and the second switched
    // off: of these marks only group 3's bar on 1 is added.
    context.groups[2].on = true;
    context.bGemelli = false;
    context.fissa1 = fieldvalues::readNumber(QStringLiteral("40.5"));
    context.bUsaFissa2 = false;
    grid.viewport()->update();
    // Group 3's bar on 1 spans x = 24 to 28; x = 29 is past it.
    EXPECT_EQ(pixel(0, 1, 24, -3), green);
    EXPECT_EQ(pixel(0, 1, 28, -3), green);
    EXPECT_EQ(pixel(0, 1, 29, -3), white);
    EXPECT_FALSE(twinMark(2));
    EXPECT_FALSE(outline(5));
    EXPECT_FALSE(outline(3));
}

TEST_F(ResultGridTest, ANumberThatIsZeroIsRedAndBold)
{
    // Two equal rows, the second selected, to show the zero colour holds on a selected row too.
    open({ { 0, 2, 3, 4, 5, 6 }, { 0, 2, 3, 4, 5, 6 } });
    grid.setSelectedRow(1);
    for (int row : { 0, 1 }) {
        // Column 1 holds the 0 and shows red; column 2 holds 2 and has no red pixel.
        EXPECT_GT(pixelsNear(row, 1, resultgrid::kZeroTextColour), 0) << row;
        EXPECT_EQ(pixelsNear(row, 2, resultgrid::kZeroTextColour), 0) << row;
    }

    struct TextCase
    {
        int column;
        bool selected;
        ColumnNumbers numbers;
        QColor colour;
        bool bold;
    };
    const PageColours& c = context.colours;
    // Zero is red and bold in any number column, first or sixth, selected or not; the ordinal
    // column, other number cells and column 7 follow the page colours, and column 10 stays plain
    // even when every number is zero.
    for (const TextCase& t : { TextCase { 0, false, { 0, 2, 3, 4, 5, 6 }, c.ColorTextPos, false },
                               TextCase { 0, true, { 0, 2, 3, 4, 5, 6 }, c.ColorTextPosSel, false },
                               TextCase { 1, false, { 0, 2, 3, 4, 5, 6 }, resultgrid::kZeroTextColour, true },
                               TextCase { 1, true, { 0, 2, 3, 4, 5, 6 }, resultgrid::kZeroTextColour, true },
                               TextCase { 6, false, { 1, 2, 3, 4, 5, 0 }, resultgrid::kZeroTextColour, true },
                               TextCase { 2, false, { 0, 2, 3, 4, 5, 6 }, c.ColorCellText, false },
                               TextCase { 2, true, { 0, 2, 3, 4, 5, 6 }, c.ColorCellTextSel, false },
                               TextCase { 7, false, { 0, 2, 3, 4, 5, 6 }, c.ColorCellText, false },
                               TextCase { 7, true, { 0, 2, 3, 4, 5, 6 }, c.ColorCellText, false },
                               TextCase { 10, false, { 0, 0, 0, 0, 0, 0 }, c.ColorCellText, false } }) {
        QColor colour;
        QFont font;
        // paintText is called directly; it sets colour and font for the cell and returns false in
        // each case here.
        EXPECT_FALSE(resultgrid::paintText(t.column, t.selected, &t.numbers, context, colour, font));
        EXPECT_EQ(colour, t.colour) << t.column << ' ' << t.selected;
        EXPECT_EQ(font.bold(), t.bold) << t.column << ' ' << t.selected;
    }
}

TEST_F(ResultGridTest, ALongListIsReadOnlyWhereItShows)
{
    // 300000 rows far exceed one screen, so a small read count shows the source is asked only for
    // visible rows.
    constexpr int kRows = 300'000;
    m_columns = std::make_unique<ColumnList>(1);
    for (int i = 0; i < kRows; ++i)
        m_columns->append(ColumnNumbers { 1, 2, 3, 4, 5, static_cast<std::uint8_t>(6 + i % 85) });
    auto source = std::make_shared<CountingSource>(*m_columns);
    resultgrid::setUp(grid);
    grid.setSource(source);
    grid.resize(1000, 10 * resultgrid::kRowHeight);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // Each grab forces a paint, first at the top, then after scrolling at the bottom.
    grid.viewport()->grab();
    grid.scrollToBottom();
    grid.viewport()->grab();

    EXPECT_EQ(grid.RowCount(), kRows);
    // After scrolling, the viewport's last pixel row belongs to the last list row.
    EXPECT_EQ(grid.rowAt(grid.viewport()->height() - 1), kRows - 1);
    EXPECT_EQ(grid.Cell(kRows - 1, 0), QStringLiteral("300000°"));
    EXPECT_EQ(grid.Cell(kRows - 1, 6), QString::number(6 + (kRows - 1) % 85));
    // The rows that fit the viewport, plus one for a partly shown row.
    const int rowsShown = grid.viewport()->height() / grid.RowHeight() + 1;
    // Allows five reads for each cell of one screen, 24 columns to a row.
    EXPECT_LE(source->calls, 5 * 24 * rowsShown + 3 * 24); // the three Cell reads above
    for (int row : source->askedRows)
        EXPECT_TRUE(row <= rowsShown || row >= kRows - rowsShown) << row;
    // numbersAt gives nullptr one past the end and before the start.
    EXPECT_EQ(source->inner.numbersAt(kRows), nullptr);
    EXPECT_EQ(source->inner.numbersAt(-1), nullptr);
}

} // namespace
