/*
 * Shows a frequency search's rows in a ListGrid. show wraps the rows in a RowsSource, which the
 * grid asks for each cell's text by row and column. rowsOf recovers those same rows for the import
 * buttons. make and setColumns set the grid's look. setPainters installs lambdas that ask
 * frequencyrows for each cell's fill and text style, using the grid's current column count and
 * selected row.
 */
#include "FrequencyGrid.h"

#include "ControlsCommon.h"
#include "StatsCells.h"
#include "StatsColours.h"
#include "StatsGrid.h"

namespace frequencygrid {

RowsSource::RowsSource(std::vector<frequencyrows::Row> rows)
    : m_rows(std::move(rows))
{ }

int RowsSource::rowCount() const
{
    return static_cast<int>(m_rows.size());
}

QString RowsSource::text(int row, int column) const
{
    // Rows past the last one, such as the filler rows below it, get no text.
    if (row < 0 || row >= rowCount())
        return {};
    return frequencyrows::cellText(m_rows[static_cast<size_t>(row)], column);
}

ListGrid*
make(QWidget* parent, const char* name, const QRect& rect, const QString& widthText, int pixelSize, int rowHeight)
{
    ListGrid* grid = statsgrid::make(parent, name, rect, widthText);
    grid->setFont(controls::makeFont(QStringLiteral("Open Sans"), pixelSize, false, false));
    grid->setRowHeight(rowHeight);
    return grid;
}

void setColumns(ListGrid& grid, const QStringList& headings)
{
    statsgrid::setColumns(grid, headings);
    const int last = grid.ColumnCount() - 1;
    grid.setColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    grid.setColumnAlignment(last, Qt::AlignRight | Qt::AlignVCenter);
}

void setPainters(ListGrid& grid, const StatsColours& colours)
{
    // Both lambdas keep references to grid and colours, so both must stay alive while the painters
    // are installed.
    grid.CellBackgroundPaint = [&grid, &colours](QPainter& g, const QRect& cell, int row, int column, bool) {
        statscells::CellBackground plan;
        plan.fill = frequencyrows::background(colours, row, column, grid.ColumnCount(), grid.SelectedRow());
        statsgrid::paintBackground(g, cell, plan, colours);
        return true;
    };
    grid.CellTextPaint
        = [&grid, &colours](QPainter&, const QRect&, int row, int column, bool, QColor& colour, QFont& font) {
              // The selected-row colours depend on the window's activity as statsgrid::isActive
              // reports it at paint time.
              const frequencyrows::TextLook look = frequencyrows::text(colours, row, column, grid.ColumnCount(),
                                                                       grid.SelectedRow(), statsgrid::isActive(grid));
              colour = look.colour;
              font.setBold(look.bold);
              return false;
          };
}

void show(ListGrid& grid, std::vector<frequencyrows::Row> rows)
{
    grid.setSource(std::make_shared<RowsSource>(std::move(rows)));
    // With no rows, no row is selected here.
    if (grid.RowCount() > 0)
        grid.setSelectedRow(0);
}

const std::vector<frequencyrows::Row>& rowsOf(const ListGrid& grid)
{
    // A static empty list lets the function return a reference even when the grid's source is null
    // or is not a RowsSource.
    static const std::vector<frequencyrows::Row> none;
    const auto* source = dynamic_cast<const RowsSource*>(grid.source().get());
    return source ? source->rows() : none;
}

} // namespace frequencygrid
