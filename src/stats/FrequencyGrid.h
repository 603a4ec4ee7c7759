#pragma once

#include "FrequencyRows.h"
#include "ListGrid.h"

#include <QRect>
#include <QStringList>

#include <memory>
#include <vector>

struct StatsColours;

/// The result grids of the frequency windows: the rows of a search over a grid's source, the
/// columns' alignments and the painters.
namespace frequencygrid {

/// A grid's rows as a frequency search listed them; each cell's text is made when the grid
/// shows it, so thousands of rows are handed over at once.
class RowsSource final : public ListGridSource
{
    Q_DISABLE_COPY_MOVE(RowsSource)
public:
    explicit RowsSource(std::vector<frequencyrows::Row> rows);

    const std::vector<frequencyrows::Row>& rows() const { return m_rows; }

    int rowCount() const override;
    QString text(int row, int column) const override;

private:
    std::vector<frequencyrows::Row> m_rows;
};

/// A frequency grid: the statistics grids' look with the given widths, filler rows below the
/// last row. `pixelSize` is its text size and `rowHeight` its rows' height.
ListGrid*
make(QWidget* parent, const char* name, const QRect& rect, const QString& widthText, int pixelSize, int rowHeight);

/// Sets the grid's columns and headings: the first ("Posizione") and the last ("N.Uscite")
/// right-aligned, the numbers between them centred. Leaves the rows alone.
void setColumns(ListGrid& grid, const QStringList& headings);

/// Paints the grid's cells as `frequencyrows::background` and `frequencyrows::text` decide,
/// with the grid's selected row and its window's activity. `colours` must outlive the grid.
void setPainters(ListGrid& grid, const StatsColours& colours);

/// Shows the rows in the grid, in place of whatever it showed, and selects the first one.
void show(ListGrid& grid, std::vector<frequencyrows::Row> rows);

/// The rows the grid shows; none unless it shows a search's rows.
const std::vector<frequencyrows::Row>& rowsOf(const ListGrid& grid);

} // namespace frequencygrid
