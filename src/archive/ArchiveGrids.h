#pragma once

// What the draw-archive page shows in its grids and how it colours them, apart from the widgets:
// the draw grid's columns and rows, the marks of the selected draw, the colours of each kind of
// grid and the rank texts.

#include "ListGrid.h"
#include "PageColours.h"
#include "RecordSet.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <optional>
#include <vector>

namespace archivegrids {

/// The draw grid: the date, the six numbers, the Jolly, the SuperStar and eighteen statistics.
constexpr int kDrawColumns = 27;
/// The draws the page lists, newest first.
constexpr qint64 kDrawLimit = 5000;
/// The rows the rank queries may give (one per number in practice).
constexpr qint64 kRankLimit = 999;

/// The draw grid's headings, column 0 first.
const QStringList& drawHeadings();
/// The draw grid's width text: fixed date, number and statistics columns, the eleven range
/// columns sharing what is left.
QString drawWidths();
/// The width text that gives every one of the columns an equal share ("*,*,*").
QString sharedWidths(int columns);
/// The record columns of draw-grid columns 1 to 26, in column order.
const std::array<const char*, kDrawColumns - 1>& drawSourceColumns();

/// The eight numbers of a draw (the six, the Jolly, the SuperStar) as grid columns 1 to 8 hold them.
using DrawNumbers = std::array<qint64, 8>;

/// One draw of the grid: its date text and the whole values of columns 1 to 26.
struct DrawRow
{
    QString date;
    std::array<qint64, kDrawColumns - 1> values {};

    qint64 value(int column) const { return values[static_cast<size_t>(column - 1)]; }
    DrawNumbers numbers() const;
};

/// The draw grid's rows, read straight from the draw query: typed values per row, the texts made
/// when a cell is shown and a row's dictionary of the whole joined record only when asked for.
class DrawRows final : public ListGridSource
{
    Q_DISABLE_COPY_MOVE(DrawRows)
public:
    explicit DrawRows(RecordSetPtr records);

    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    /// The date, or a value as plain digits (a missing value reads 0).
    QString text(int row, int column) const override;
    /// Every column of the row's record, by the name the query gives it (NULL where the joined
    /// table has no row).
    QVariant tag(int row) const override;

    const DrawRow& row(int index) const { return m_rows[static_cast<size_t>(index)]; }

private:
    RecordSetPtr m_records;
    std::vector<DrawRow> m_rows;
};

/// Every column of one record, by name, with its value as stored.
QVariantMap recordDictionary(const RecordSet& records, int row);

/// The numbers of the draw selected in the draw grid, none while no draw is selected.
using Selection = std::optional<DrawNumbers>;

/// Whether a draw-grid cell holding `value` is framed: columns 1 to 6 when the value is one of the
/// selected draw's six, column 7 when it is its Jolly, column 8 when it is its SuperStar.
bool isFramed(int column, qint64 value, const Selection& selected);
/// Whether a rank grid shows the number in bold: it is one of the selected draw's six numbers.
bool isBold(qint64 number, const Selection& selected);
/// Whether a draw-grid cell has the divider line along its left edge.
bool hasDivider(int column);

/// The four ways the page colours a grid.
enum class GridKind
{
    Draws, ///< the draw grid
    Ranks, ///< the late and frequent numbers
    Distribution, ///< range groups: range columns, then the count column
    Uniform, ///< totals, sums, even/odd, distances: one colour whatever the row
};

/// The background of a cell. `countColumn` is the distribution grids' count column.
QColor background(const PageColours& colours, GridKind kind, int row, int column, bool selected, int countColumn = -1);
/// The text colour of a cell.
QColor textColour(const PageColours& colours, GridKind kind, int column, bool selected, int countColumn = -1);
/// Whether a distribution-grid cell has the divider along its left edge: the count column.
inline bool hasCountDivider(int column, int countColumn)
{
    return column == countColumn;
}

/// "k°" with the degree sign.
QString rankText(qint64 rank);

} // namespace archivegrids
