/*
 * Formats a run's elapsed time as hh:mm:ss and its column counts through mDB::FormatNumber with no
 * decimals.
 */
#include "RunText.h"

#include "mDB.h"

namespace runtext {

QString HHMMSS(qint64 seconds)
{
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds - 3600 * h) / 60;
    const qint64 s = seconds - 3600 * h - 60 * m;
    // This pads 7 to "07" and keeps "23" of 123.
    const auto two = [](qint64 value) { return (QStringLiteral("00") + QString::number(value)).right(2); };
    return two(h) + QLatin1Char(':') + two(m) + QLatin1Char(':') + two(s);
}

QString columnCount(qint64 count)
{
    return mDB::FormatNumber(static_cast<double>(count), 0);
}

} // namespace runtext
