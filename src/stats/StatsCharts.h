#pragma once

#include "NumberGrid.h"

#include <QDate>
#include <QStringList>

/// What the chart windows share apart from their pictures: the year pop-up's items, the reading
/// of the values their charts draw and the number a single-choice picker charts. (A year's text
/// reads as `statscells::wholeValue`.)
namespace statscharts {

/// The items of a year pop-up: the saved-systems page's year list, from today's year down to
/// 1997, newest first. A clock set before 1997 gives the one item "1997", so the pop-up always
/// has a year to select.
QStringList yearItems(const QDate& today);

/// A value box's text read as a number (the number at its start, fraction kept); 0 for a text
/// that holds no number.
double valueOf(const QString& text);

/// The number a single-choice picker charts: the highest of 1 to 90 whose state is selected; 0
/// when none is.
qint64 chartNumber(const numbergrid::States& states);

} // namespace statscharts
