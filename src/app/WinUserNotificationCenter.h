#pragma once

#include "Notifications.h"

/// The program's notification centre: a click opens the download page, a dismissal and a
/// failure write one line to the debug log.
class WinUserNotificationCenter final : public UserNotificationCenter
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WinUserNotificationCenter)
public:
    using UserNotificationCenter::UserNotificationCenter;

    /// The text logged for a dismissal reason.
    static QString dismissReasonText(qint64 reason);

protected:
    void Event_Activated(UserNotification& notification) override;
    void Event_Dismissed(UserNotification& notification, qint64 reason) override;
    void Event_Failed(UserNotification& notification, qint64 errorCode) override;
};
