#pragma once

#include "Notifications.h"
#include "WidgetSeams.h"

#include <deque>

/// Fakes of the seams that need widgets: print dialogs and the notification service.
namespace fakes {

class FakePrintDialogs final : public seams::PrintDialogs
{
public:
    bool print(QPrinter& printer, QWidget* parent) override;
    bool pageSetup(QPrinter& printer, QWidget* parent) override;
    void queueAnswer(bool answer) { m_answers.push_back(answer); }
    int calls() const { return m_calls; }
    void reset()
    {
        m_answers.clear();
        m_calls = 0;
    }

private:
    bool next(const char* what);
    std::deque<bool> m_answers;
    int m_calls = 0;
};

/// A notification service that records what it was asked to show; tests raise its signals. The
/// identifiers it hands out start again from 1 in every test.
class FakeNotificationService final : public NotificationService
{
public:
    bool show(const QString& appName, const UserNotification& notification, quint32& id, int& errorCode) override;

    bool available = true;
    int failureCode = 0; // shown when not available
    QString lastAppName;
    std::vector<UserNotification> shown;
    void reset();

    void activate(quint32 id) { emit activated(id); }
    void close(quint32 id, quint32 reason) { emit closed(id, reason); }

private:
    quint32 m_nextId = 1;
};

FakePrintDialogs& printDialogs();
FakeNotificationService& notifications();

/// Installs the core fakes and these (called by the widget test main).
void installGuiFakes();

} // namespace fakes
