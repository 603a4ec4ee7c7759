#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

/// Shared dialog, date and number helpers.
namespace mFunz {

/// A message dialog with title, message and explanation. yesNoStyle gives it the question icon
/// and a yes button; every caller passes false.
void ShowDialog(const QString& title, const QString& message, const QString& explanation, bool yesNoStyle);

/// A yes/no question; true when the player pressed the yes button.
bool ShowQuestionYesNo(const QString& title, const QString& message, const QString& explanation);

/// Reads a year-month-day text ("2024-03-05", blanks around it ignored) as a local date at
/// midnight. A text of another form gives 1 January 1900.
QDateTime ToDate(const QString& text);

/// x with n decimals (n below 0 counts as 0): no grouping, a point as decimal mark whatever the
/// locale, no leading zero before the point (0.5 gives ".5"), and no decimal mark when n is 0.
QString FormatText(double x, std::int64_t n);

/// A uniformly drawn whole number in [min, max]. An empty range (min above max) gives min and
/// writes a line to the debug log.
std::int64_t RandomNumber(std::int64_t min, std::int64_t max);

/// Day, month and year with two, two and four digits joined by the separator ("05/03/2024").
QString LongEuropeanDate(const QDateTime& date, const QString& separator);
QString LongEuropeanDate(const QDate& date, const QString& separator);

} // namespace mFunz
