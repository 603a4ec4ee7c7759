/*
 * Reacts to the base centre's notification events. Activation opens the program website's download
 * page through the installed URL opener, while dismissal and failure each write one debug-log
 * line. dismissReasonText turns reason codes 0, 1 and 2 into words.
 */
#include "WinUserNotificationCenter.h"

#include "DebugLog.h"
#include "ProgramUrls.h"
#include "Seams.h"

QString WinUserNotificationCenter::dismissReasonText(qint64 reason)
{
    switch (reason) {
    case 0:
        return QStringLiteral("User Cancelled");
    case 1:
        return QStringLiteral("Application Hidden");
    case 2:
        return QStringLiteral("Time Out");
    default:
        // Any other reason, say 7, is logged as its number "7" rather than dropped.
        return QString::number(reason);
    }
}

void WinUserNotificationCenter::Event_Activated(UserNotification&)
{
    TIRVANA_LOG(QStringLiteral("WinUserNotificationCenter.Activated - Activated."));
    // The address goes through seams::urlOpener(), so a test's fake records it instead of a
    // browser opening.
    const QString address = QStringLiteral(TIRVANA_WEBSITE_URL) + QStringLiteral("/download/?mov=upd");
    if (!address.isEmpty())
        seams::urlOpener().openUrl(QUrl(address));
}

void WinUserNotificationCenter::Event_Dismissed(UserNotification&, qint64 reason)
{
    TIRVANA_LOG(QStringLiteral("WinUserNotificationCenter.Dismissed - r: ") + dismissReasonText(reason));
}

void WinUserNotificationCenter::Event_Failed(UserNotification&, qint64 errorCode)
{
    TIRVANA_LOG(QStringLiteral("WinUserNotificationCenter.Failed - ErrorCode: ") + QString::number(errorCode));
}
