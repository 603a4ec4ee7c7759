#pragma once

#include "ColumnList.h"

#include <QString>
#include <QStringList>

#include <array>

/// The rows of the builder's result grid: one reduced column per row, its ordinal, its six
/// numbers and seventeen statistics of those numbers.
namespace resultgrid {

/// Columns of a row: ordinal, six numbers, sum, evens, odds, twins, two gaps, eleven ranges.
inline constexpr int kColumnCount = 24;
inline constexpr int kFirstNumberColumn = 1;
inline constexpr int kLastNumberColumn = 6;
inline constexpr int kFirstRangeColumn = 13;

/// A range of numbers, both bounds included.
struct NumberRange
{
    int low;
    int high;
};

/// The ranges counted by columns 13 to 23, in column order.
inline constexpr std::array<NumberRange, 11> kRanges { { { 1, 15 },
                                                         { 16, 30 },
                                                         { 31, 45 },
                                                         { 46, 60 },
                                                         { 61, 75 },
                                                         { 76, 90 },
                                                         { 1, 30 },
                                                         { 31, 60 },
                                                         { 61, 90 },
                                                         { 1, 45 },
                                                         { 46, 90 } } };

/// Which colours a column of the grid takes.
enum class Family
{
    Position, ///< column 0, the ordinal
    Numbers, ///< columns 1 to 6
    Statistics, ///< columns 7 to 23
};

/// The family of a grid column.
Family familyOf(int column);

/// True for the columns whose left edge divides two groups of columns: 1, 7, 8, 10, 11, 13, 19, 22.
bool hasDivider(int column);

/// The 24 headings: "Col.", "N.1" to "N.6", "∑", "Par.", "Dis.", "Ⅱ", "↓", "↑", then each range
/// as its bounds joined by "-".
QStringList headings();

/// The widths of the 24 columns as the grid's width text.
QString widthText();

/// The text of one cell of the row of a column with the ordinal `id`: cell 0 the ordinal with
/// "°" behind it, 1 to 6 the numbers as stored, 7 their sum, 8 how many are even, 9 how many odd,
/// 10 how many are multiples of 11, 11 and 12 the smallest and largest of the five differences
/// between neighbouring numbers as stored (the smallest starting from 99, the largest from 0),
/// 13 to 23 how many lie in each of `kRanges`. Plain decimal digits, no grouping; empty outside
/// the 24 columns.
QString cellText(const ColumnNumbers& numbers, qint64 id, int column);

/// The 24 cell texts of the row, in column order.
QStringList rowTexts(const ColumnNumbers& numbers, qint64 id);

} // namespace resultgrid
