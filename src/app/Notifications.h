#pragma once

#include <QObject>
#include <QString>

#include <memory>

/// Our layer for desktop notifications: a notification, the service that shows it (the
/// freedesktop notification service over D-Bus, else the system tray) and a centre that turns
/// what the player does with a notification into three events.

/// One notification: an image file and three text lines (title, text, attribution).
struct UserNotification
{
    QString imageFile;
    QString textLine[3];
};

/// Shows notifications and reports what becomes of them. Close reasons are the freedesktop
/// ones: 1 expired, 2 dismissed by the user, 3 closed by the program, 4 undefined.
class NotificationService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    /// Shows a notification; on success sets id, otherwise sets errorCode and returns false.
    virtual bool show(const QString& appName, const UserNotification& notification, quint32& id, int& errorCode) = 0;

signals:
    void activated(quint32 id);
    void closed(quint32 id, quint32 reason);
};

/// The service in use: the installed one, else the freedesktop service when the session bus
/// offers it, else the system tray when there is one; nullptr when there is neither.
NotificationService* notificationService();
/// Installs a service (tests install a fake); nullptr restores the automatic choice. The
/// caller keeps ownership.
void setNotificationService(NotificationService* service);

/// The notification centre. Subclasses answer the three events.
class UserNotificationCenter : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserNotificationCenter)
public:
    /// The dismissal reasons passed to Event_Dismissed.
    enum DismissReason : qint64
    {
        UserCanceled = 0,
        ApplicationHidden = 1,
        TimedOut = 2
    };
    /// The error code passed to Event_Failed when no notification service is available.
    static constexpr qint64 kNoServiceError = -1;

    UserNotificationCenter(const QString& displayName, const QString& shortName, QObject* parent = nullptr);
    ~UserNotificationCenter() override;

    /// Registers the program's notification identity; returns the identifier in use.
    static QString
    configureAUMI(const QString& appId, const QString& displayName, const QString& activatorId, const QString& version);

    /// Shows a notification; false (and Event_Failed) when it could not be shown.
    bool ShowNotification(const std::shared_ptr<UserNotification>& notification);

    /// The reason of Event_Dismissed for a freedesktop close reason.
    static qint64 dismissReasonFor(quint32 closeReason);

protected:
    virtual void Event_Activated(UserNotification& notification);
    virtual void Event_Dismissed(UserNotification& notification, qint64 reason);
    virtual void Event_Failed(UserNotification& notification, qint64 errorCode);

private:
    void onActivated(quint32 id);
    void onClosed(quint32 id, quint32 reason);
    void watch(NotificationService* service);

    QObject* m_connections = nullptr;
    NotificationService* m_watched = nullptr;
    std::map<quint32, std::shared_ptr<UserNotification>> m_shown;
};
