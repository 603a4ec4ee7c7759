#include "GuiFakes.h"

#include "Fakes.h"

#include <gtest/gtest.h>

namespace fakes {

bool FakePrintDialogs::next(const char* what)
{
    ++m_calls;
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected " << what << " dialog";
        return false;
    }
    const bool answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

bool FakePrintDialogs::print(QPrinter&, QWidget*)
{
    return next("print");
}

bool FakePrintDialogs::pageSetup(QPrinter&, QWidget*)
{
    return next("page setup");
}

bool FakeNotificationService::show(const QString& appName,
                                   const UserNotification& notification,
                                   quint32& id,
                                   int& errorCode)
{
    lastAppName = appName;
    if (!available) {
        errorCode = failureCode;
        return false;
    }
    shown.push_back(notification);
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
