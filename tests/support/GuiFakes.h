#pragma once

#include "Notifications.h"
#include "WidgetSeams.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPointer>

#include <deque>
#include <vector>

/// Fakes of the seams that need widgets: print dialogs and the notification service.
namespace fakes {

/// Answers the page-setup and print dialogs from one queue, in the order they are asked. A
/// dialog asked with no queued answer fails the test and is declined.
class FakePrintDialogs final : public seams::PrintDialogs
{
public:
    bool print(QPrinter& printer, QWidget* parent) override;
    bool pageSetup(QPrinter& printer, QWidget* parent) override;
    /// Accepts or declines the next dialog; an accepted print prints wherever the printer points.
    void queueAnswer(bool answer) { m_answers.push_back({ answer, {}, {}, {} }); }
    /// Accepts the next dialog, pointing the printer at a PDF file of this page size and margins
    /// (in millimetres).
    void queuePrintToPdf(const QString& path, const QPageSize& size, const QMarginsF& margins = {})
    {
        m_answers.push_back({ true, path, size, margins });
    }
    int calls() const { return m_calls; }
    /// The window each dialog was given, in the order asked (nullptr for none).
    const std::vector<QPointer<QWidget>>& parents() const { return m_parents; }
    void reset()
    {
        m_answers.clear();
        m_parents.clear();
        m_calls = 0;
    }

private:
    struct Answer
    {
        bool accept = false;
        QString pdfPath;
        QPageSize pageSize;
        QMarginsF margins;
    };
    Answer next(const char* what, QWidget* parent);
    std::deque<Answer> m_answers;
    std::vector<QPointer<QWidget>> m_parents;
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
