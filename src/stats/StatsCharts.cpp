/*
 * Thin helpers for the chart windows; the year list and the number reading both come from other
 * modules.
 */
#include "StatsCharts.h"

#include "FieldValues.h"
#include "SavedSystems.h"

namespace statscharts {

QStringList yearItems(const QDate& today)
{
    QStringList years = savedsystems::yearList(today);
    if (years.isEmpty())
        years.append(QStringLiteral("1997"));
    return years;
}

double valueOf(const QString& text)
{
    return fieldvalues::readNumber(text);
}

qint64 chartNumber(const numbergrid::States& states)
{
    qint64 number = 0;
    // Every selected number overwrites `number`, so the last one, which is the highest, wins;
    // index 0 of `states` is never read.
    for (qint64 n = 1; n <= 90; ++n) {
        if (states[static_cast<size_t>(n)] == numbergrid::kSelected)
            number = n;
    }
    return number;
}

} // namespace statscharts
