/*
 * Implements the print-dialog and notification fakes and their shared instances. installGuiFakes
 * installs the core fakes first, then points the print seam and the notification service at these
 * fakes. It appends a listener that clears both fakes at each test start. Both dialog methods
 * answer through next(), which counts the call and records the parent before looking at the queue.
 */
#include "GuiFakes.h"

#include "Fakes.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace fakes {

FakePrintDialogs::Answer FakePrintDialogs::next(const char* what, QWidget* parent)
{
    ++m_calls;
    // QPointer becomes null if the window is destroyed later, so parents() never holds a dangling
    // pointer.
    m_parents.emplace_back(parent);
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected " << what << " dialog";
        // With nothing queued, the test is marked failed and the default Answer declines the
        // dialog.
        return {};
    }
    Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

bool FakePrintDialogs::print(QPrinter& printer, QWidget* parent)
{
    const Answer answer = next("print", parent);
    // Only an accepted answer with a PDF path changes the printer; queueAnswer(true) leaves it as
    // the code configured it.
    if (answer.accept && !answer.pdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(answer.pdfPath);
        printer.setPageSize(answer.pageSize);
        printer.setPageMargins(answer.margins, QPageLayout::Millimeter);
    }
    return answer.accept;
}

bool FakePrintDialogs::pageSetup(QPrinter& printer, QWidget* parent)
{
    Q_UNUSED(printer);
    return next("page setup", parent).accept;
}

bool FakeNotificationService::show(const QString& appName,
                                   const UserNotification& notification,
                                   quint32& id,
                                   int& errorCode)
{
    lastAppName = appName;
    // While unavailable, the call reports failureCode, records nothing in shown and uses no
    // identifier.
    if (!available) {
        errorCode = failureCode;
        return false;
    }
    shown.push_back(notification);
    // Identifiers start at 1 and grow by one for each shown notification, so the second success in
    // a test gets 2.
    id = m_nextId++;
    return true;
}

void FakeNotificationService::reset()
{
    available = true;
    failureCode = 0;
    lastAppName.clear();
    shown.clear();
    m_nextId = 1;
}

FakePrintDialogs& printDialogs()
{
    static FakePrintDialogs instance;
    return instance;
}

FakeNotificationService& notifications()
{
    static FakeNotificationService instance;
    return instance;
}

namespace {

class ResetGuiFakes final : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        printDialogs().reset();
        notifications().reset();
    }
};

} // namespace

void installGuiFakes()
{
    installCoreFakes();
    seams::setPrintDialogs(&printDialogs());
    setNotificationService(&notifications());
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetGuiFakes);
}

} // namespace fakes
