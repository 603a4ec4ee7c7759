/*
 * Implements the recording fakes behind the platform seams and the shared instances that tests
 * reach through dialogs(), urlOpener(), random(), speech() and log(). installCoreFakes points each
 * seam at its fake and routes the debug log into the capture. It also appends a gtest listener
 * that clears every fake when a test starts and fails the test at its end if dialog answers are
 * still queued. The dialog fakes record each call first and only then take a queued answer, so an
 * unexpected dialog still appears in calls().
 */
#include "Fakes.h"

#include "DebugLog.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fakes {

void FakeDialogs::messageBox(const QString& text)
{
    // A message box has only a text, so the title and explanation fields stay empty.
    m_calls.push_back({ QStringLiteral("messageBox"), {}, text, {} });
}

void FakeDialogs::showMessage(const QString& title, const QString& message, const QString& explanation, bool)
{
    m_calls.push_back({ QStringLiteral("showMessage"), title, message, explanation });
}

bool FakeDialogs::askYesNo(const QString& title, const QString& message, const QString& explanation)
{
    m_calls.push_back({ QStringLiteral("askYesNo"), title, message, explanation });
    // An empty queue means the code asked a question the test did not expect: the call is already
    // recorded, the test is marked failed without stopping, and the answer is "no".
    if (m_yesNo.empty()) {
        ADD_FAILURE() << "unexpected question: " << title.toStdString() << " - " << message.toStdString() << " - "
                      << explanation.toStdString();
        return false;
    }
    const bool answer = m_yesNo.front();
    m_yesNo.pop_front();
    return answer;
}

// The save and open dialogs share m_fileNames, so answers come out in queue order whichever method
// queued them; queueSaveFileName("a") then queueOpenFileName("b") gives "a" to whichever dialog is
// asked first.
QString FakeDialogs::saveFileName(const QString& caption, const QString& suggestedName, const QString&)
{
    m_calls.push_back({ QStringLiteral("saveFileName"), caption, suggestedName, {} });
    if (m_fileNames.empty()) {
        ADD_FAILURE() << "unexpected save dialog: " << caption.toStdString();
        return {};
    }
    const QString answer = m_fileNames.front();
    m_fileNames.pop_front();
    return answer;
}

QString FakeDialogs::openFileName(const QString& caption, const QString& filter)
{
    // The filter is stored in the explanation field and the suggested-name slot stays empty.
    m_calls.push_back({ QStringLiteral("openFileName"), caption, {}, filter });
    if (m_fileNames.empty()) {
        ADD_FAILURE() << "unexpected open dialog: " << caption.toStdString();
        return {};
    }
    const QString answer = m_fileNames.front();
    m_fileNames.pop_front();
    return answer;
}

void FakeDialogs::reset()
{
    m_calls.clear();
    m_yesNo.clear();
    m_fileNames.clear();
}

std::int64_t FakeRandom::bounded(std::int64_t min, std::int64_t max)
{
    // Both bounds are inclusive, so bounded(1, 6) yields 1 to 6. Each call builds a new
    // distribution over the one seeded engine, so results depend only on the seed and the order of
    // calls.
    return std::uniform_int_distribution<std::int64_t>(min, max)(m_engine);
}

void LogCapture::append(const QString& line)
{
    // The mutex orders appends from whichever thread writes the debug log against the test's reads
    // and resets.
    std::lock_guard lock(m_mutex);
    m_lines << line;
}

QStringList LogCapture::lines() const
{
    std::lock_guard lock(m_mutex);
    // Returns a copy taken under the lock, so the caller can iterate it while other threads keep
    // appending.
    return m_lines;
}

void LogCapture::reset()
{
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

FakeDialogs& dialogs()
{
    // Built on first use and kept for the whole process, so the pointers handed to the seams stay
    // valid between tests.
    static FakeDialogs instance;
    return instance;
}

FakeUrlOpener& urlOpener()
{
    static FakeUrlOpener instance;
    return instance;
}

FakeRandom& random()
{
    static FakeRandom instance;
    return instance;
}

FakeSpeech& speech()
{
    static FakeSpeech instance;
    return instance;
}

LogCapture& log()
{
    static LogCapture instance;
    return instance;
}

namespace {

class ResetFakes final : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        dialogs().reset();
        urlOpener().reset();
        random().reset();
        speech().reset();
        log().reset();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // The count covers yes/no and file-name answers together; a leftover one means an expected
        // dialog never came.
        EXPECT_EQ(dialogs().unusedAnswers(), 0) << "queued dialog answers were never asked for";
    }
};

} // namespace

void installCoreFakes()
{
    // Test mode makes QStandardPaths return test-specific locations instead of the user's own
    // folders.
    QStandardPaths::setTestModeEnabled(true);
    seams::setDialogs(&dialogs());
    seams::setUrlOpener(&urlOpener());
    seams::setRandom(&random());
    seams::setSpeech(&speech());
    // The tests read the log whatever the build type.
    QLoggingCategory::setFilterRules(QStringLiteral("tirvana.debug=true"));
    // Every debug-log line goes into log(), which is cleared at each test start.
    DebugLog::setSink([](const QString& line) { log().append(line); });
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetFakes);
}

void prepareHeadlessEnvironment()
{
    // Each variable is set only when empty, so a value already in the caller's environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // The folder name carries the user id, so each user gets a separate folder. mkdir is
        // allowed to fail when the folder exists. chmod then sets 0700 whatever the umask did or
        // the folder held before.
        const QByteArray runtime
            = QDir::tempPath().toLocal8Bit() + "/tirvana-test-runtime-" + QByteArray::number(getuid());
        ::mkdir(runtime.constData(), 0700);
        ::chmod(runtime.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
}

} // namespace fakes
