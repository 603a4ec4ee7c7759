/*
 * Thin helpers: the dialog and random functions forward to the installed seams services, and the
 * date and number helpers work on text without the locale.
 */
#include "mFunz.h"

#include "DebugLog.h"
#include "Seams.h"

#include <algorithm>

namespace mFunz {

void ShowDialog(const QString& title, const QString& message, const QString& explanation, bool yesNoStyle)
{
    seams::dialogs().showMessage(title, message, explanation, yesNoStyle);
}

bool ShowQuestionYesNo(const QString& title, const QString& message, const QString& explanation)
{
    return seams::dialogs().askYesNo(title, message, explanation);
}

QDateTime ToDate(const QString& text)
{
    // Starts from the fallback 1 January 1900 at local midnight; a good parse replaces only the
    // date, so the time stays 00:00.
    QDateTime date(QDate(1900, 1, 1), QTime(0, 0, 0), Qt::LocalTime);
    // Only the first ten characters are read, so "2024-03-05 12:30" gives 5 March 2024 and drops
    // the time.
    const QDate parsed = QDate::fromString(text.trimmed().toLower().left(10), QStringLiteral("yyyy-MM-dd"));
    if (parsed.isValid())
        date.setDate(parsed);
    return date;
}

QString FormatText(double x, std::int64_t n)
{
    // Decimals are clamped to 0..23: n = -2 gives 0 decimals, n = 40 gives 23.
    const int decimals = static_cast<int>(std::clamp<std::int64_t>(n, 0, 23));
    QString text = QString::number(x, 'f', decimals);
    if (decimals > 0) {
        // The integer part is written only where the number has a digit: 0.5 -> ".5".
        if (text.startsWith(QLatin1String("0.")))
            text.remove(0, 1);
        else if (text.startsWith(QLatin1String("-0.")))
            text.remove(1, 1);
    } else if (text == QLatin1String("-0")) {
        // Rounding a small negative such as -0.4 to no decimals gives "-0", shown as "0".
        text = QStringLiteral("0");
    }
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

std::int64_t RandomNumber(std::int64_t min, std::int64_t max)
{
    if (min > max) {
        TIRVANA_LOG(QStringLiteral("mFunz.RandomNumber - empty range %1 .. %2").arg(min).arg(max));
        return min;
    }
    return seams::random().bounded(min, max);
}

QString LongEuropeanDate(const QDate& date, const QString& separator)
{
    // The value is padded, then only the rightmost digits are kept: day 5 becomes "005" then "05",
    // and year 24 becomes "0024".
    const QString day = (QStringLiteral("00") + QString::number(date.day())).right(2);
    const QString month = (QStringLiteral("00") + QString::number(date.month())).right(2);
    const QString year = (QStringLiteral("0000") + QString::number(date.year())).right(4);
    return day + separator + month + separator + year;
}

QString LongEuropeanDate(const QDateTime& date, const QString& separator)
{
    return LongEuropeanDate(date.date(), separator);
}

} // namespace mFunz
