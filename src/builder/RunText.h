#pragma once

#include <QString>

/// The texts a generation run shows.
namespace runtext {

/// An elapsed time as "hh:mm:ss", each part two digits; from 100 hours on only the last two
/// digits of the hours remain (exactly 100 hours give "00:00:00").
QString HHMMSS(qint64 seconds);

/// A column count with its thousands grouped by "." ("1.234.567"), whatever the process's locale.
QString columnCount(qint64 count);

} // namespace runtext
