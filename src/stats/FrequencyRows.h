#pragma once

#include "StatsColours.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class RecordSet;

/// The rows of the frequency windows ("Frequenze Ambi", "Frequenze Terni", "Frequenze
/// Gemelli"): how a frequency query's records become ranked rows, the row limit of the pop-up,
/// which numbers each import button sends and the grids' cell colours. Widget-free.
namespace frequencyrows {

/// One listed combination.
struct Row
{
    /// 1 for the first row listed, then counting on without gaps.
    int rank = 0;
    /// The combination's numbers (1..90) in the key's order.
    std::vector<int> numbers;
    /// The count as the query gave it, trimmed.
    QString count;

    friend bool operator==(const Row&, const Row&) = default;
};

/// The numbers of a key of `size` numbers ("5-23", "22-33-44", "11"): the parts of the trimmed
/// key split at "-", each of one or more decimal digits with a value of 1..90; none when the
/// key does not split into exactly `size` such parts.
std::optional<std::vector<int>> keyNumbers(const QString& key, int size);

/// The rows of a frequency query's records (fields `Assieme` and `TotVolte`), in the records'
/// order: a record whose key does not hold `size` numbers of 1..90 is skipped and logged, and
/// the ranks count the rows kept. At most `limit` rows; every row when `limit` is 0 or less.
std::vector<Row> fromRecords(const RecordSet& records, int size, int limit);

/// The texts of a row's cells: column 0 the rank followed by "°" (no grouping: "1000°"), then
/// each number in two digits ("05"), then the count. Empty outside those columns.
QString cellText(const Row& row, int column);

/// The row limit a choice of the pop-up gives ("100", "500", "1000", "5000"); 100 for any other
/// text.
int limitOf(const QString& choice);
/// The choices of the pop-up, the first one chosen at opening.
QStringList limitChoices();

/// What an import button sends.
enum class ImportRule
{
    Selected, ///< the selected row
    MoreThan25, ///< every row whose count is above 25
    LessThan5, ///< every row whose count is below 5
    MoreThan5, ///< every row whose count is above 5
    All, ///< every row
};

/// The numbers an import button sends from the rows a grid shows, row after row, each row's
/// numbers in their order; a count is read as its whole value. None when the button does
/// nothing: with `Selected`, no row selected (`selectedRow` outside the rows); with the others,
/// no rows. An empty list means the rows hold none that qualifies: the builder is still
/// refreshed.
std::optional<std::vector<qint64>> importNumbers(const std::vector<Row>& rows, ImportRule rule, int selectedRow);

/// The fill of a cell of a grid of `columnCount` columns (position, numbers, count): the
/// position column in the scheme's `ColorSched*`, the count column (the last) in `ColorRis*`,
/// the others in `ColorRow*`; `...Sel` on the selected row whatever the window's activity,
/// otherwise alternating by the row's parity (rows past the last one included).
QColor background(const StatsColours& colours, int row, int column, int columnCount, int selectedRow);

/// How a cell's text is drawn.
struct TextLook
{
    QColor colour;
    bool bold = false;
    friend bool operator==(const TextLook&, const TextLook&) = default;
};
/// The text of a cell: the count column (the last) bold in `ColorTextVolte` on every row; the
/// position column in `ColorTextPos` and the numbers in `ColorTextNum`, or `ColorTextPosSel` and
/// `ColorTextNumSel` on the selected row while the window is active.
TextLook text(const StatsColours& colours, int row, int column, int columnCount, int selectedRow, bool active);

} // namespace frequencyrows
