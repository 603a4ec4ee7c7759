/*
 * Builds the program's version data from compile-time values: the release date parsed from an ISO
 * text, the major.minor text, and fixed constants that each call returns afresh.
 */
#include "AppVersion.h"

namespace AppVersion {

QDate BuildDate()
{
    return QDate::fromString(QStringLiteral(TIRVANA_RELEASE_DATE), Qt::ISODate);
}

QString TitoloApp()
{
    return QStringLiteral("Tirvana");
}

QString VersioneMaxjMin(int major, int minor)
{
    // The minor number gets two leading zeros and only its last two digits are kept: 123 gives
    // "00123", then "23".
    const QString minorDigits = QStringLiteral("00") + QString::number(minor);
    return QString::number(major) + QLatin1Char('.') + minorDigits.right(2);
}

QDateTime DataFineLire()
{
    return QDateTime(QDate(2000, 12, 10), QTime(0, 0, 0), Qt::LocalTime);
}

QString kYes(const QString&)
{
    return QStringLiteral("Yes");
}

} // namespace AppVersion
