/*
 * Tests ListGrid, a table view whose rows are either its own added rows or the rows of a
 * ListGridSource, together with parseWidths and layoutWidths, which turn a comma-separated width
 * text into column widths. The helpers build a three-column grid, show it and find cell centres in
 * viewport coordinates for mouse clicks and pixel probes. The widget tests cover the star layout,
 * row texts and tags, SelectionChanged counts, the absence of sorting, filler rows, the page
 * painter callbacks and the absence of a focus frame. They also check that a 300,000-row source is
 * read only where it shows. Clicks and grabs need an exposed window, so most tests call show
 * first.
 */
#include "ListGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

using listgrid::ColumnWidth;
using listgrid::WidthKind;

// The value-initialised width that parseWidths yields for a missing or unreadable entry;
// layoutWidths gives it the default width passed to it.
constexpr ColumnWidth kDefault {};
constexpr ColumnWidth fixed(int pixels)
{
    return { WidthKind::Fixed, pixels };
}
// A star width carries no pixel count of its own; layoutWidths fills it from the room the other
// columns leave.
constexpr ColumnWidth kStar { WidthKind::Star, 0 };

/// Rows computed from their numbers, counting the texts the grid asks for.
class CountingSource final : public ListGridSource
{
public:
    // The row count is fixed at construction, and rowCount reports it unchanged.
    explicit CountingSource(int rows)
        : m_rows(rows)
    { }
    int rowCount() const override { return m_rows; }
    // Each call bumps calls and records the row in askedRows, so a test can see how much of the
    // source the grid read. The text is "row/column", for example "4/1" for row 4, column 1.
    QString text(int row, int column) const override
    {
        ++calls;
        askedRows.insert(row);
        return QStringLiteral("%1/%2").arg(row).arg(column);
    }
    // The tag is ten times the row, so row 3 yields 30.
    QVariant tag(int row) const override { return row * 10; }

    // These are mutable because the counting happens inside the const text override.
    mutable int calls = 0;
    mutable std::set<int> askedRows;

private:
    int m_rows;
};

/// A shown grid with three columns of 60 pixels and the given rows, tagged with their numbers.
void fill(ListGrid& grid, const QStringList& firstColumn)
{
    // The column count is set before the widths, so all three entries of the width text find a
    // column.
    grid.setColumnCount(3);
    grid.setColumnWidths(QStringLiteral("60,60,60"));
    // Each row's tag is its own index, so RowTag(row) == row can reveal any reordering of the
    // rows.
    for (int row = 0; row < firstColumn.size(); ++row)
        grid.addRow({ firstColumn[row], QString(), QString() }, row);
}

// On failure, ASSERT_TRUE returns only from this helper; the calling test keeps running.
void show(ListGrid& grid)
{
    grid.show();
    // Geometry, clicks and grabbed pixels reflect the real layout only once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
}

// The centre is the column's viewport x plus half its width, and the row's viewport y plus half
// the row height. It suits viewport clicks and the pixels of viewport()->grab().
QPoint cellCentre(const ListGrid& grid, int row, int column)
{
    return QPoint(grid.columnViewportPosition(column) + grid.columnWidth(column) / 2,
                  grid.rowViewportPosition(row) + grid.RowHeight() / 2);
}

} // namespace

TEST(ListGridWidths, ParsesEachEntryOfTheWidthText)
{
    struct Case
    {
        const char* text;
        int columns;
        std::vector<ColumnWidth> expected;
    };
    // The result always has exactly `columns` entries. Extra entries are dropped, and missing ones
    // become kDefault. Blanks around an entry are ignored. Any entry that is neither a plain
    // integer nor "*" becomes kDefault, including "-3", "12px" and an empty entry.
    const Case cases[] = {
        { "50,36,36,37,", 4, { fixed(50), fixed(36), fixed(36), fixed(37) } },
        { "50,36,36,37,", 5, { fixed(50), fixed(36), fixed(36), fixed(37), kDefault } }, // trailing comma
        { " 50 , * ,0", 4, { fixed(50), kStar, fixed(0), kDefault } }, // blanks; a missing entry
        { "abc,-3,12px,,*", 5, { kDefault, kDefault, kDefault, kDefault, kStar } }, // not numbers
        { "", 2, { kDefault, kDefault } },
        { "10,20,30", 2, { fixed(10), fixed(20) } }, // entries past the columns
        { "*,*", 0, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(listgrid::parseWidths(QString::fromLatin1(c.text), c.columns), c.expected) << c.text;
}

// For the first case, the available 400 minus 50, 0 and the default 100 leaves 250 for the single
// star. For the second case, 251 minus 50 leaves 201 for two stars, which split it 101 and 100. A
// negative remainder gives a star 0 pixels.
TEST(ListGridWidths, StarColumnsShareWhatTheOthersLeave)
{
    struct Case
    {
        std::vector<ColumnWidth> widths;
        int available;
        std::vector<int> expected;
    };
    const Case cases[] = {
        { { fixed(50), kStar, fixed(0), kDefault }, 400, { 50, 250, 0, 100 } },
        { { kStar, fixed(50), kStar }, 251, { 101, 50, 100 } }, // the first star takes the odd pixel
        { { fixed(300), kStar }, 200, { 300, 0 } }, // nothing left
        { { fixed(30), kDefault }, 400, { 30, 100 } }, // no star: the rest stays empty
    };
    for (const Case& c : cases)
        EXPECT_EQ(listgrid::layoutWidths(c.widths, c.available, 100), c.expected) << c.available;
}

TEST(ListGrid, WidthTextSetsTheColumnsAndStarsFollowTheGridsWidth)
{
    ListGrid grid;
    grid.resize(400, 200);
    // The entries read as 40, star, 0, star, and then nothing for column 4, which takes the
    // default width.
    grid.setColumnWidths(QStringLiteral(" 40, *,0 ,*,")); // before the columns: kept for them
    grid.setColumnCount(5);
    show(grid);

    auto expectLayout = [&grid] {
        // The stars share whatever the viewport leaves. If stars is 211, column 1 gets 106 and
        // column 3 gets 105, so the first star takes the odd pixel.
        const int stars = grid.viewport()->width() - 40 - ListGrid::kDefaultColumnWidth;
        EXPECT_EQ(grid.columnWidth(0), 40);
        EXPECT_EQ(grid.columnWidth(1), (stars + 1) / 2);
        // A column of width 0 is hidden as well as zero-wide.
        EXPECT_TRUE(grid.isColumnHidden(2));
        EXPECT_EQ(grid.columnWidth(2), 0);
        EXPECT_EQ(grid.columnWidth(3), stars / 2);
        EXPECT_EQ(grid.columnWidth(4), ListGrid::kDefaultColumnWidth);
        // The columns sum exactly to the viewport width, so there is nothing to scroll sideways.
        EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0); // the columns fill the width exactly
    };
    expectLayout();
    grid.resize(520, 200);
    // The resize event must be handled before the stars can follow the new width.
    QCoreApplication::processEvents();
    expectLayout();
    // Rows enough for a vertical scroll bar narrow the viewport: the stars give the room back.
    const int before = grid.viewport()->width();
    for (int row = 0; row < 40; ++row)
        grid.addRow({ QStringLiteral("r") });
    // The vertical scroll bar may appear only after further events, so the test waits for the
    // viewport to narrow before checking the stars again.
    ASSERT_TRUE(QTest::qWaitFor([&grid, before] { return grid.viewport()->width() < before; }));
    expectLayout();

    // Column and row sizes are fixed, columns cannot be moved, and drag and drop is off.
    EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_FALSE(grid.horizontalHeader()->sectionsMovable());
    EXPECT_EQ(grid.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(grid.dragDropMode(), QAbstractItemView::NoDragDrop);
    EXPECT_FALSE(grid.dragEnabled());
}

TEST(ListGrid, RowsKeepTheirTextsAndTags)
{
    ListGrid grid;
    grid.setColumnCount(2);
    grid.setHeadings({ QStringLiteral("Nome"), QStringLiteral("Data") });
    grid.addRow({ QStringLiteral("uno"), QStringLiteral("01/02") }, 11);
    // A row added without a tag has an invalid RowTag.
    grid.addRow({ QStringLiteral("<b>due</b>") });
    grid.setCell(1, 1, QStringLiteral("03/04"));
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.ColumnCount(), 2);
    EXPECT_EQ(grid.Cell(0, 1), QStringLiteral("01/02"));
    // Text is stored as given; markup is kept verbatim.
    EXPECT_EQ(grid.Cell(1, 0), QStringLiteral("<b>due</b>"));
    EXPECT_EQ(grid.Cell(1, 1), QStringLiteral("03/04"));
    // Reading a row past the end yields an empty string, and its RowTag is invalid.
    EXPECT_EQ(grid.Cell(2, 0), QString());
    EXPECT_EQ(grid.RowTag(0), QVariant(11));
    EXPECT_FALSE(grid.RowTag(1).isValid());
    EXPECT_FALSE(grid.RowTag(2).isValid());
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Data")));

    auto source = std::make_shared<CountingSource>(5);
    // Once a source is set, RowCount, Cell and RowTag all come from the source's rowCount, text
    // and tag.
    grid.setSource(source);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.Cell(4, 1), QStringLiteral("4/1"));
    EXPECT_EQ(grid.RowTag(3), QVariant(30));
    grid.addRow({ QStringLiteral("ignorata") }); // another source is shown: its rows are its own
    EXPECT_EQ(grid.RowCount(), 5);
    // removeAllRows also drops the source, so the addRow that follows takes effect again.
    grid.removeAllRows();
    EXPECT_EQ(grid.RowCount(), 0);
    grid.addRow({ QStringLiteral("di nuovo") });
    EXPECT_EQ(grid.Cell(0, 0), QStringLiteral("di nuovo"));
}

TEST(ListGrid, EverySelectionChangeRaisesSelectionChangedOnce)
{
    ListGrid grid;
    grid.resize(300, 200);
    fill(grid, { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d") });
    show(grid);
    std::vector<int> seen; // SelectedRow() as each signal finds it
    // The grid is the connection's context, and each signal records the row that is selected at
    // that moment.
    QObject::connect(&grid, &ListGrid::SelectionChanged, &grid, [&] { seen.push_back(grid.SelectedRow()); });
    EXPECT_EQ(grid.SelectedRow(), -1);

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(grid, 2, 1));
    EXPECT_EQ(seen, (std::vector<int> { 2 }));
    // A click on another cell of the selected row emits nothing, because the signal follows the
    // row, not the cell.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(grid, 2, 0));
    EXPECT_EQ(seen, (std::vector<int> { 2 })); // the same row: no change
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(seen, (std::vector<int> { 2, 3 }));
    // Selecting the row that is already selected emits nothing the second time.
    grid.setSelectedRow(0);
    grid.setSelectedRow(0);
    EXPECT_EQ(seen, (std::vector<int> { 2, 3, 0 }));
    grid.setSelectedRow(-1);
    EXPECT_EQ(seen, (std::vector<int> { 2, 3, 0, -1 }));
    EXPECT_EQ(grid.SelectedRow(), -1);
    // Row 7 does not exist among the four rows, so the selection stays at -1 and no signal is
    // raised.
    grid.setSelectedRow(7); // outside the rows: nothing selected, nothing changed
    EXPECT_EQ(seen, (std::vector<int> { 2, 3, 0, -1 }));
}

TEST(ListGrid, ClearingTheRowsRaisesSelectionChangedOnce)
{
    struct Case
    {
        const char* name;
        bool ownRows; // else a computed source
        std::function<void(ListGrid&)> clear;
    };
    // The cases cover clearing the grid's own rows, clearing a source's rows, replacing the own
    // rows with a source, and telling the grid that its source changed.
    const Case cases[] = {
        { "removeAllRows", true, [](ListGrid& grid) { grid.removeAllRows(); } },
        { "removeAllRows of a source", false, [](ListGrid& grid) { grid.removeAllRows(); } },
        { "setSource", true, [](ListGrid& grid) { grid.setSource(std::make_shared<CountingSource>(10)); } },
        { "sourceChanged", false, [](ListGrid& grid) { grid.sourceChanged(); } },
    };
    for (const Case& c : cases) {
        ListGrid grid;
        fill(grid, { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
        // The source has ten rows, so row 1 exists either way before the clear.
        if (!c.ownRows)
            grid.setSource(std::make_shared<CountingSource>(10));
        grid.setSelectedRow(1);
        std::vector<int> seen;
        QObject::connect(&grid, &ListGrid::SelectionChanged, &grid, [&] { seen.push_back(grid.SelectedRow()); });
        c.clear(grid);
        // Each way of clearing yields exactly one signal, and SelectedRow is already -1 when the
        // signal arrives.
        EXPECT_EQ(seen, (std::vector<int> { -1 })) << c.name;
        // Clearing again, with nothing selected, changes nothing.
        grid.removeAllRows();
        EXPECT_EQ(seen, (std::vector<int> { -1 })) << c.name;
    }
}

TEST(ListGrid, AHeadingClickSortsNothing)
{
    ListGrid grid;
    grid.resize(300, 200);
    fill(grid, { QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b") });
    grid.setHeadings({ QStringLiteral("Nome"), QStringLiteral("Uno"), QStringLiteral("Due") });
    grid.setSelectedRow(2);
    show(grid);
    QHeaderView* header = grid.horizontalHeader();
    // Two clicks would switch a sortable view to ascending and then to descending; here the order
    // must stay c, a, b.
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(0) + 20, header->height() / 2));
    EXPECT_FALSE(grid.isSortingEnabled());
    // The texts are read at their on-screen positions rather than by model row, so any reordering
    // by the view would show.
    const QStringList shown { grid.indexAt(cellCentre(grid, 0, 0)).data().toString(),
                              grid.indexAt(cellCentre(grid, 1, 0)).data().toString(),
                              grid.indexAt(cellCentre(grid, 2, 0)).data().toString() };
    EXPECT_EQ(shown, (QStringList { QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b") }));
    EXPECT_EQ(grid.SelectedRow(), 2);
    // The tags still match the rows they were added with.
    EXPECT_EQ(grid.RowTag(2), QVariant(2));
}

TEST(ListGrid, FillerRowsContinueTheAlternatingRowsBelowTheLast)
{
    ListGrid grid;
    grid.resize(300, 200);
    // Rows of 20 pixels put the middle of row r at y = 20·r + 10 while the grid is not scrolled.
    grid.setRowHeight(20);
    grid.ColorRowBack = QColor(0x10, 0x20, 0x30);
    grid.ColorRowBackAlt = QColor(0x40, 0x50, 0x60);
    // Empty rows leave only the background under the probed pixels.
    fill(grid, { QString(), QString(), QString() });
    show(grid);
    // This x lands 30 pixels into the 60-pixel column 1, which is its middle.
    const int x = grid.columnViewportPosition(1) + 30;
    auto pixelOfRow
        = [&grid, x](int row) { return grid.viewport()->grab().toImage().pixelColor(x, row * grid.RowHeight() + 10); };
    // Alternation puts ColorRowBack on even rows and ColorRowBackAlt on odd rows.
    EXPECT_EQ(pixelOfRow(1), grid.ColorRowBackAlt);
    // With three rows, rows 3 and beyond lie below the last row.
    EXPECT_NE(pixelOfRow(3), grid.ColorRowBackAlt); // no filler rows by default
    grid.setFillerRows(true);
    // Filler rows continue the count, so row 3 is odd and takes the alternate colour, and row 4 is
    // even and takes the base colour.
    EXPECT_EQ(pixelOfRow(3), grid.ColorRowBackAlt);
    EXPECT_EQ(pixelOfRow(4), grid.ColorRowBack);

    // The page's background painter paints the filler rows too.
    std::set<int> paintedRows;
    // The painter receives the cell rectangle, row, column and selected flag. Returning true
    // leaves the background to it; returning false keeps the grid's own colour, as the next test
    // shows for column 2.
    grid.CellBackgroundPaint = [&paintedRows](QPainter& g, const QRect& cell, int row, int, bool) {
        paintedRows.insert(row);
        g.fillRect(cell, row >= 3 ? Qt::green : Qt::blue);
        return true;
    };
    EXPECT_EQ(pixelOfRow(5), QColor(Qt::green));
    EXPECT_EQ(pixelOfRow(2), QColor(Qt::blue));
    // The painter is also called with the numbers of filler rows below the data.
    EXPECT_TRUE(paintedRows.contains(5));
}

TEST(ListGrid, PagePaintersPaintTheCells)
{
    ListGrid grid;
    grid.resize(300, 200);
    // Wide glyphs give many text pixels to count.
    fill(grid, { QStringLiteral("WWWW"), QStringLiteral("WWWW"), QStringLiteral("WWWW") });
    grid.setSelectedRow(1);
    const QColor probe(0x12, 0x34, 0x56);
    std::vector<std::pair<int, bool>> textCalls; // (row, selected) of column 0
    grid.CellBackgroundPaint = [probe](QPainter& g, const QRect& cell, int, int column, bool) {
        if (column != 1)
            return false;
        g.fillRect(cell, probe);
        return true;
    };
    // The painter may change the colour and font through its references. Returning true means it
    // drew the text itself, so the grid draws none.
    grid.CellTextPaint
        = [&textCalls](QPainter&, const QRect&, int row, int column, bool selected, QColor& colour, QFont& font) {
              if (column == 0)
                  textCalls.emplace_back(row, selected);
              colour = Qt::red;
              font.setBold(row == 1);
              return row == 2; // row 2: the painter "drew" its text (nothing)
          };
    show(grid);
    const QImage image = grid.viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(cellCentre(grid, 0, 1)), probe);
    // Column 2 falls back to the grid's own colours: ColorRowBack on row 0, and ColorRowBackSel on
    // the selected row 1.
    EXPECT_EQ(image.pixelColor(cellCentre(grid, 0, 2)), grid.ColorRowBack);
    EXPECT_EQ(image.pixelColor(cellCentre(grid, 1, 2)), grid.ColorRowBackSel);

    // The count covers strongly red pixels inside column 0 of a row; the loose thresholds accept
    // antialiased edges.
    auto redPixels = [&image, &grid](int row) {
        int count = 0;
        const QRect cell(grid.columnViewportPosition(0), grid.rowViewportPosition(row), grid.columnWidth(0),
                         grid.RowHeight());
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 180 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
            }
        return count;
    };
    EXPECT_GT(redPixels(0), 0); // the grid drew the text in the painter's colour
    EXPECT_GT(redPixels(1), redPixels(0)); // and in the painter's font: bold on row 1
    EXPECT_EQ(redPixels(2), 0);
    // The selected flag reaches the text painter as true for row 1 and as false for row 0.
    EXPECT_TRUE(std::find(textCalls.begin(), textCalls.end(), std::pair(1, true)) != textCalls.end());
    EXPECT_TRUE(std::find(textCalls.begin(), textCalls.end(), std::pair(0, false)) != textCalls.end());
}

TEST(ListGrid, TheCurrentCellShowsNoFocusRectangle)
{
    ListGrid grid;
    grid.resize(300, 200);
    fill(grid, { QString(), QString(), QString() });
    show(grid);
    // With the window active and the grid focused, a style would draw its focus frame on the
    // current cell.
    grid.activateWindow();
    grid.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    ASSERT_TRUE(grid.hasFocus());
    // Row 1 becomes current but not selected, so every pixel of its cell must be the odd-row
    // colour.
    grid.setCurrentIndex(grid.model()->index(1, 0));
    grid.selectionModel()->clearSelection();
    const QImage image = grid.viewport()->grab().toImage();
    const QRect cell(grid.columnViewportPosition(0), grid.rowViewportPosition(1), grid.columnWidth(0),
                     grid.RowHeight());
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), grid.ColorRowBackAlt) << x << "," << y;
}

TEST(ListGrid, AHugeSourceIsReadOnlyWhereItShows)
{
    constexpr int kRows = 300'000;
    ListGrid grid;
    grid.resize(300, 240);
    grid.setColumnCount(3);
    grid.setColumnWidths(QStringLiteral("80,80,*"));
    auto source = std::make_shared<CountingSource>(kRows);
    grid.setSource(source);
    show(grid);
    // Each grab forces a paint, first at the top and then, after scrolling, at the bottom.
    grid.viewport()->grab();
    grid.scrollToBottom();
    grid.viewport()->grab();
    grid.setSelectedRow(kRows - 1);
    // Typing does not move the selection to a row whose text starts with the typed keys.
    QTest::keyClicks(&grid, QStringLiteral("12")); // typing searches nothing
    const QImage image = grid.viewport()->grab().toImage();

    EXPECT_EQ(grid.SelectedRow(), kRows - 1);
    EXPECT_EQ(grid.verticalScrollBar()->value(), grid.verticalScrollBar()->maximum());
    EXPECT_EQ(grid.rowAt(grid.viewport()->height() - 1), kRows - 1);
    // A point 30 pixels right of the centre of column 2 still lies in the selected last row.
    EXPECT_EQ(image.pixelColor(cellCentre(grid, kRows - 1, 2) + QPoint(30, 0)), grid.ColorRowBackSel);
    // A few paints of the shown cells, never the 900,000 cells of the source.
    const int rowsShown = grid.viewport()->height() / grid.RowHeight() + 1;
    // At most five paints of three columns over the rows that can show at once, with either half
    // of the 300,000 rows left unread.
    EXPECT_LE(source->calls, 5 * 3 * rowsShown);
    // Every row asked for lies in the first or last screenful.
    for (int row : source->askedRows)
        EXPECT_TRUE(row <= rowsShown || row >= kRows - rowsShown) << row;
}
