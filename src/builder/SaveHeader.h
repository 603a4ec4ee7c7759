#pragma once

#include <QString>

#include <vector>

/// What saving a system writes besides the controls' values.
namespace saveheader {

/// "3,17,22,45,90": the selected numbers (a selection list, element 0 being 0) joined by ",".
QString numbersText(const std::vector<qint64>& selection);
/// "5-17-23": a user group's numbers joined by "-", none skipped.
QString groupText(const std::vector<qint64>& numbers);
/// The guarantee of a reduction pop-up index: 0 gives 6, … 4 gives 2; -1 outside 0..4.
qint64 guaranteeOf(qint64 index);
/// "10N - G3 - C14 - Condizionato": numbers, guarantee, columns and whether a condition was on.
QString proposedName(qint64 numbers, qint64 guarantee, qint64 columns, bool conditioned);

} // namespace saveheader
