#pragma once

#include "Seams.h"

#include <QStringList>

#include <deque>
#include <mutex>
#include <random>
#include <vector>

/// Recording fakes of the platform seams, installed by the shared test main and reset before
/// every test. A question with no queued answer fails the test with the question's text.
namespace fakes {

struct DialogCall
{
    QString kind; // "messageBox", "showMessage", "askYesNo", "saveFileName", "openFileName"
    QString title;
    QString message;
    QString explanation;
};

class FakeDialogs final : public seams::Dialogs
{
public:
    void messageBox(const QString& text) override;
    void
    showMessage(const QString& title, const QString& message, const QString& explanation, bool yesNoStyle) override;
    bool askYesNo(const QString& title, const QString& message, const QString& explanation) override;
    QString saveFileName(const QString& caption, const QString& suggestedName, const QString& filter) override;
    /// Answers from the same queue as the save dialog; the filter is recorded as the explanation.
    QString openFileName(const QString& caption, const QString& filter) override;

    void queueYesNo(bool answer) { m_yesNo.push_back(answer); }
    void queueSaveFileName(const QString& path) { m_fileNames.push_back(path); }
    void queueOpenFileName(const QString& path) { m_fileNames.push_back(path); }
    const std::vector<DialogCall>& calls() const { return m_calls; }
    void reset();
    /// Answers queued but never asked for.
    int unusedAnswers() const { return static_cast<int>(m_yesNo.size() + m_fileNames.size()); }

private:
    std::vector<DialogCall> m_calls;
    std::deque<bool> m_yesNo;
    std::deque<QString> m_fileNames;
};

class FakeUrlOpener final : public seams::UrlOpener
{
public:
    bool openUrl(const QUrl& url) override
    {
        m_urls << url.toString();
        return true;
    }
    const QStringList& urls() const { return m_urls; }
    void reset() { m_urls.clear(); }

private:
    QStringList m_urls;
};

/// A seeded generator: the same sequence in every run.
class FakeRandom final : public seams::RandomSource
{
public:
    std::int64_t bounded(std::int64_t min, std::int64_t max) override;
    void reset(unsigned seed = 12345) { m_engine.seed(seed); }

private:
    std::mt19937_64 m_engine { 12345 };
};

/// Records the texts given to the speech voice, in order.
class FakeSpeech final : public seams::Speech
{
public:
    void say(const QString& text) override { m_texts << text; }
    const QStringList& texts() const { return m_texts; }
    void reset() { m_texts.clear(); }

private:
    QStringList m_texts;
};

/// The debug-log lines written since the test started.
class LogCapture
{
public:
    void append(const QString& line);
    QStringList lines() const;
    void reset();

private:
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

FakeDialogs& dialogs();
FakeUrlOpener& urlOpener();
FakeRandom& random();
FakeSpeech& speech();
LogCapture& log();

/// Installs every fake and the per-test reset (called by the test mains).
void installCoreFakes();

/// Sets the headless environment when unset: offscreen platform, web engine flags, a private
/// runtime folder.
void prepareHeadlessEnvironment();

} // namespace fakes
