/*
 * Shows user notifications through a service chosen at run time, and turns the service's signals
 * back into events on the notification centre. notificationService() returns an installed service
 * if there is one; otherwise it creates, once, the D-Bus freedesktop service when the session bus
 * has it, or else the tray-balloon service when the system supports messages. ShowNotification
 * asks that service to show a notification and records it under the id the service returns.
 * Activated and closed signals are matched against those ids, and each match removes the entry, so
 * one shown notification yields at most one of Event_Activated or Event_Dismissed.
 */
#include "Notifications.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QIcon>
#include <QPointer>
#include <QSystemTrayIcon>

namespace {

// Sent as the Notify call's app_name; configureAUMI replaces it.
QString g_appName = QStringLiteral("Tirvana");
// Set by setNotificationService and not owned here; while non-null it overrides the automatic
// choice.
NotificationService* g_installed = nullptr;

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

/// The freedesktop notification service on the session bus.
class FreedesktopNotificationService final : public NotificationService
{
    Q_OBJECT
public:
    // The subscriptions last as long as this object; they may carry ids the centre never recorded,
    // which it ignores.
    FreedesktopNotificationService()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                    SLOT(onActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
                    SLOT(onNotificationClosed(uint, uint)));
    }

    static bool available()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // All three checks must pass, and a failed registration query reads as false.
        return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kService).value();
    }

    bool show(const QString& appName, const UserNotification& notification, quint32& id, int& errorCode) override
    {
        QDBusInterface notifications(kService, kPath, kService, QDBusConnection::sessionBus());
        // Caps the blocking Notify call at 3000 ms so a server that does not answer cannot hold
        // the caller longer.
        notifications.setTimeout(3000);
        QString body = notification.textLine[1];
        if (!notification.textLine[2].isEmpty())
            body += QLatin1Char('\n') + notification.textLine[2];
        // Arguments follow the freedesktop Notify order: replaces_id 0 asks for a new
        // notification, the action list pairs the key default with its label, and -1 leaves the
        // expiry to the server.
        const QDBusReply<uint> reply = notifications.call(
            QStringLiteral("Notify"), appName, uint(0), notification.imageFile, notification.textLine[0], body,
            QStringList { QStringLiteral("default"), QStringLiteral("Apri") }, QVariantMap(), -1);
        // The D-Bus error type is passed back as an int and later reaches Event_Failed.
        if (!reply.isValid()) {
            errorCode = static_cast<int>(reply.error().type());
            return false;
        }
        id = reply.value();
        return true;
    }

private slots:
    // QDBusConnection::connect delivers signals only to slots named by their signature.
    void onActionInvoked(uint id, const QString& key)
    {
        // Only the default action counts as activation; other action keys are dropped.
        if (key == QLatin1String("default"))
            emit activated(id);
    }
    void onNotificationClosed(uint id, uint reason) { emit closed(id, reason); }
};

/// The system tray's balloon messages: a click activates, nothing reports a dismissal.
class TrayNotificationService final : public NotificationService
{
public:
    TrayNotificationService()
    {
        m_tray.setIcon(QApplication::windowIcon());
        // The tray does not say which balloon was clicked, so every click is reported under the id
        // of the most recent message.
        connect(&m_tray, &QSystemTrayIcon::messageClicked, this, [this] { emit activated(m_lastId); });
    }

    static bool available() { return QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages(); }

    bool show(const QString&, const UserNotification& notification, quint32& id, int&) override
    {
        m_tray.show();
        QString body = notification.textLine[1];
        if (!notification.textLine[2].isEmpty())
            body += QLatin1Char('\n') + notification.textLine[2];
        m_tray.showMessage(notification.textLine[0], body, QIcon(notification.imageFile));
        // Ids come from a local counter starting at 1; nothing here emits closed, so a tray
        // notification leaves the centre's records only through a click.
        id = ++m_lastId;
        return true;
    }

private:
    QSystemTrayIcon m_tray;
    quint32 m_lastId = 0;
};

} // namespace

NotificationService* notificationService()
{
    // An installed service wins even over an automatic one already created.
    if (g_installed)
        return g_installed;
    // QPointer turns null if the automatic service is destroyed, so a later call chooses again;
    // when neither kind is available it stays null and each call checks availability anew.
    static QPointer<NotificationService> automatic;
    if (!automatic) {
        if (FreedesktopNotificationService::available())
            automatic = new FreedesktopNotificationService();
        else if (TrayNotificationService::available())
            automatic = new TrayNotificationService();
        // Parenting to the application object ties the automatic service's lifetime to it.
        if (automatic)
            automatic->setParent(QCoreApplication::instance());
    }
    return automatic;
}

void setNotificationService(NotificationService* service)
{
    g_installed = service;
}

UserNotificationCenter::UserNotificationCenter(const QString&, const QString&, QObject* parent)
    : QObject(parent)
{ }

UserNotificationCenter::~UserNotificationCenter() = default;

QString
UserNotificationCenter::configureAUMI(const QString& appId, const QString& displayName, const QString&, const QString&)
{
    // An empty display name falls back to the id; the remaining arguments are not used.
    g_appName = displayName.isEmpty() ? appId : displayName;
    return appId;
}

void UserNotificationCenter::watch(NotificationService* service)
{
    // Watching the same service again keeps the existing connections, so repeated calls do not
    // multiply deliveries.
    if (service == m_watched)
        return;
    // Deleting the context object drops every connection made for the previous service; it starts
    // null, so the first call deletes nothing.
    delete m_connections;
    m_connections = new QObject(this);
    m_watched = service;
    connect(service, &NotificationService::activated, m_connections, [this](quint32 id) { onActivated(id); });
    connect(service, &NotificationService::closed, m_connections,
            [this](quint32 id, quint32 reason) { onClosed(id, reason); });
    // Once the service is gone its ids can no longer arrive, so the recorded notifications are
    // dropped without events.
    connect(service, &QObject::destroyed, m_connections, [this] {
        m_watched = nullptr;
        m_shown.clear();
    });
}

bool UserNotificationCenter::ShowNotification(const std::shared_ptr<UserNotification>& notification)
{
    // A null pointer fails without Event_Failed, since there is no notification to pass.
    if (!notification)
        return false;
    NotificationService* service = notificationService();
    if (!service) {
        Event_Failed(*notification, kNoServiceError);
        return false;
    }
    watch(service);
    quint32 id = 0;
    int errorCode = 0;
    if (!service->show(g_appName, *notification, id, errorCode)) {
        Event_Failed(*notification, errorCode);
        return false;
    }
    // The shared pointer keeps the notification alive until it is activated or closed; an id
    // repeated by the service replaces the earlier entry.
    m_shown[id] = notification;
    return true;
}

qint64 UserNotificationCenter::dismissReasonFor(quint32 closeReason)
{
    // Reason 1 (expired) becomes TimedOut, 2 (user) UserCanceled, 3 (program) ApplicationHidden;
    // any other value, such as 4, passes through unchanged.
    switch (closeReason) {
    case 1:
        return TimedOut;
    case 2:
        return UserCanceled;
    case 3:
        return ApplicationHidden;
    default:
        return closeReason;
    }
}

void UserNotificationCenter::onActivated(quint32 id)
{
    const auto it = m_shown.find(id);
    if (it == m_shown.end())
        return;
    // The service closes an activated notification afterwards; that close is no dismissal.
    const std::shared_ptr<UserNotification> notification = it->second;
    // The local copy keeps the notification alive after the erase, so the reference handed to the
    // event stays valid.
    m_shown.erase(it);
    Event_Activated(*notification);
}

void UserNotificationCenter::onClosed(quint32 id, quint32 reason)
{
    const auto it = m_shown.find(id);
    if (it == m_shown.end())
        return;
    const std::shared_ptr<UserNotification> notification = it->second;
    m_shown.erase(it);
    // The freedesktop reason is translated first, e.g. reason 1 arrives as TimedOut, value 2.
    Event_Dismissed(*notification, dismissReasonFor(reason));
}

// The defaults do nothing; subclasses override the events they need.
void UserNotificationCenter::Event_Activated(UserNotification&) { }
void UserNotificationCenter::Event_Dismissed(UserNotification&, qint64) { }
void UserNotificationCenter::Event_Failed(UserNotification&, qint64) { }

#include "Notifications.moc"
