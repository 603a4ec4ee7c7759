/*
 * Feeds the result grid and paints its cells. ResultGridSource answers the grid's row count and
 * cell texts from a ColumnList by way of cellText. setUp fixes the grid's columns, widths,
 * headings, alignment and row height before rows are shown. At each paint the grid calls
 * paintBackground and paintText for a cell, passing the row's numbers from numbersAt (null on
 * filler rows) and a PaintContext read from the page. Both choose colours by the column's family
 * from familyOf.
 */
#include "ResultGrid.h"

#include "mPaint.h"

#include <QPainter>

#include <algorithm>
#include <limits>

namespace resultgrid {

ResultGridSource::ResultGridSource(const ColumnList& columns)
    : m_columns(columns)
    , m_rows(static_cast<int>(std::min<std::size_t>(columns.size(), std::numeric_limits<int>::max())))
{ }

const ColumnNumbers* ResultGridSource::numbersAt(int row) const
{
    // The list's current size is checked as well as m_rows, so a list that shrank after the source
    // was made gives null instead of an element past its end.
    if (row < 0 || row >= m_rows || static_cast<std::size_t>(row) >= m_columns.size())
        return nullptr;
    return &m_columns[static_cast<std::size_t>(row)];
}

QString ResultGridSource::text(int row, int column) const
{
    const ColumnNumbers* numbers = numbersAt(row);
    // Filler rows give an empty text; for a shown row the row index is also the position whose
    // identifier the ordinal cell shows.
    return numbers ? cellText(*numbers, m_columns.id(static_cast<std::size_t>(row)), column) : QString();
}

void setUp(ListGrid& grid)
{
    grid.setColumnCount(kColumnCount);
    grid.removeAllRows();
    grid.setColumnWidths(widthText());
    grid.setHeadings(headings());
    for (int column = 0; column < kColumnCount; ++column)
        grid.setColumnAlignment(column, Qt::AlignCenter);
    // This comes after the loop so that the ordinal's right alignment replaces the centring every
    // column got.
    grid.setColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    grid.setRowHeight(kRowHeight);
    // Below the last row the grid goes on in the families' colours, dividers included.
    grid.setFillerRows(true);
    // The vertical scroll bar always shown, where the form shows it only with rows enough: its
    // coming would narrow the grid's view under a player who had scrolled to the last column.
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Only the pixel size changes; the grid's other font settings are kept.
    QFont font = grid.font();
    font.setPixelSize(kFontPixels);
    grid.setFont(font);
}

namespace {

// The background colours of one family: even rows, odd rows and the selected row.
struct FamilyColours
{
    QColor even;
    QColor odd;
    QColor selected;
};

// Position takes the Sched colours and Numbers the Row colours; Statistics leaves the switch and
// takes the Ris colours after it.
FamilyColours backColours(Family family, const PageColours& c)
{
    switch (family) {
    case Family::Position:
        return { c.ColorSchedBack, c.ColorSchedBackAlt, c.ColorSchedBackSel };
    case Family::Numbers:
        return { c.ColorRowBack, c.ColorRowBackAlt, c.ColorRowBackSel };
    case Family::Statistics:
        break;
    }
    return { c.ColorRisBack, c.ColorRisBackAlt, c.ColorRisBackSel };
}

void drawMarks(QPainter& g, const QRect& cell, int value, const PaintContext& context)
{
    const int x = cell.left();
    const int y = cell.top();
    const int w = cell.width();
    const int h = cell.height();
    const QColor& line = context.colours.ColorCellDivider;
    // Twins are the multiples of 11 from 11 to 88; each gets two short diagonal strokes near the
    // cell's top-left corner.
    if (context.bGemelli && value >= 11 && value <= 88 && value % 11 == 0) {
        g.setPen(QPen(line, 1));
        g.drawLine(x + 6, y + 6, x + 9, y + 3);
        g.drawLine(x + 6, y + 9, x + 12, y + 3);
    }
    // Group i's bar sits 4 pixels above the cell's bottom and is 2 pixels high: group 0 from x 7,
    // group 1 from x 14, group 2 from x 22, relative to the cell.
    static constexpr std::array<QRect, 3> kBars { QRect(7, 0, 8, 2), QRect(14, 0, 8, 2), QRect(22, 0, 7, 2) };
    for (size_t i = 0; i < context.groups.size(); ++i) {
        const PaintContext::Group& group = context.groups[i];
        // A number in several groups that are on shows each group's bar.
        if (group.on && std::find(group.numbers.begin(), group.numbers.end(), value) != group.numbers.end())
            g.fillRect(kBars[i].translated(x, y + h - 4), group.colour);
    }
    // The int value is compared exactly with the field's double, so a field value with a fraction
    // outlines no cell.
    const bool fixed1 = context.bUsaFissa1 && static_cast<double>(value) == context.fissa1;
    const bool fixed2 = context.bUsaFissa2 && static_cast<double>(value) == context.fissa2;
    // Each matching fixed number draws the same rectangle, so a number equal to both fields gets
    // the outline twice in one place.
    for (bool fixed : { fixed1, fixed2 }) {
        if (!fixed)
            continue;
        g.setPen(QPen(line, 1));
        g.setBrush(Qt::NoBrush);
        // The outline covers w - 12 by h - 4 pixels; Qt's rectangle outlines take one pixel more.
        g.drawRoundedRect(QRect(x + 6, y + 3, w - 13, h - 5), 2, 2);
    }
}

} // namespace

bool paintBackground(QPainter& g,
                     const QRect& cell,
                     int row,
                     int column,
                     bool selected,
                     const ColumnNumbers* numbers,
                     const PaintContext& context)
{
    // Row parity is left to DrawBackCell, which gets the even and odd colours; a selected row
    // passes its selected colour as both.
    const FamilyColours colours = backColours(familyOf(column), context.colours);
    if (selected)
        mPaint::DrawBackCell(g, cell, row, column, colours.selected, colours.selected);
    else
        mPaint::DrawBackCell(g, cell, row, column, colours.even, colours.odd);
    // Saving the state keeps antialiasing off, and the pens and brush set by the marks, from
    // reaching later painting.
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    if (numbers && familyOf(column) == Family::Numbers)
        drawMarks(g, cell, (*numbers)[static_cast<size_t>(column - kFirstNumberColumn)], context);
    if (hasDivider(column)) {
        g.setPen(QPen(context.colours.ColorCellDivider, 1));
        // The divider is a 1-pixel line down the cell's left edge.
        g.drawLine(cell.left(), cell.top(), cell.left(), cell.top() + cell.height());
    }
    g.restore();
    return true;
}

bool paintText(int column,
               bool selected,
               const ColumnNumbers* numbers,
               const PaintContext& context,
               QColor& textColour,
               QFont& font)
{
    const PageColours& c = context.colours;
    switch (familyOf(column)) {
    case Family::Position:
        textColour = selected ? c.ColorTextPosSel : c.ColorTextPos;
        break;
    case Family::Numbers:
        textColour = selected ? c.ColorCellTextSel : c.ColorCellText;
        // A filler row or a number 0 replaces the colour just chosen, so selection does not change
        // these cells.
        if (!numbers || (*numbers)[static_cast<size_t>(column - kFirstNumberColumn)] == 0) {
            textColour = kZeroTextColour;
            font.setBold(true);
        }
        break;
    case Family::Statistics:
        // Statistics cells keep one text colour whether the row is selected or not.
        textColour = c.ColorCellText;
        break;
    }
    return false;
}

} // namespace resultgrid
