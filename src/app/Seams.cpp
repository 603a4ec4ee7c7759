/*
 * Holds the process-wide implementations of the dialog, URL-opening, random-number and speech
 * interfaces. Each accessor returns the object installed by its setter or, when none is, a
 * built-in default. The dialog, browser and speech defaults only log the request and answer as if
 * declined, while the random default draws from Qt's global generator. Setters store the pointer
 * without taking ownership, and nullptr restores the default.
 */
#include "Seams.h"

#include "DebugLog.h"

#include <QRandomGenerator>

namespace {

/// Used when nothing is installed: logs the request instead of showing anything.
class LoggingDialogs final : public seams::Dialogs
{
public:
    void messageBox(const QString& text) override { TIRVANA_LOG(QStringLiteral("[dialog] ") + text); }
    void showMessage(const QString& title, const QString& message, const QString& explanation, bool) override
    {
        TIRVANA_LOG(QStringLiteral("[dialog] %1 - %2 - %3").arg(title, message, explanation));
    }
    bool askYesNo(const QString& title, const QString& message, const QString& explanation) override
    {
        TIRVANA_LOG(QStringLiteral("[question] %1 - %2 - %3").arg(title, message, explanation));
        return false;
    }
    QString openFileName(const QString& caption, const QString&) override
    {
        TIRVANA_LOG(QStringLiteral("[open dialog] ") + caption);
        return {};
    }
    QString saveFileName(const QString& caption, const QString&, const QString&) override
    {
        TIRVANA_LOG(QStringLiteral("[save dialog] ") + caption);
        return {};
    }
};

class LoggingUrlOpener final : public seams::UrlOpener
{
public:
    bool openUrl(const QUrl& url) override
    {
        TIRVANA_LOG(QStringLiteral("[browser] ") + url.toString());
        return false;
    }
};

class SystemRandom final : public seams::RandomSource
{
public:
    std::int64_t bounded(std::int64_t min, std::int64_t max) override
    {
        // Unsigned arithmetic keeps max - min from overflowing; min is expected to be at most max.
        const auto span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
        // A span covering every 64-bit value needs no reduction, so a raw draw is returned.
        if (span == UINT64_MAX)
            return static_cast<std::int64_t>(QRandomGenerator::global()->generate64());
        const std::uint64_t range = span + 1;
        // Rejection sampling keeps every value equally likely.
        const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
        // With range 10, UINT64_MAX % 10 is 5, so the six raw values from limit upward are drawn
        // again and the rest split evenly over the ten results.
        std::uint64_t value = 0;
        do {
            value = QRandomGenerator::global()->generate64();
        } while (value >= limit);
        // Adding in unsigned and casting back wraps to the signed result: min -5 and max 5 give
        // range 11 and results -5 through 5.
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + value % range);
    }
};

class LoggingSpeech final : public seams::Speech
{
public:
    void say(const QString& text) override { TIRVANA_LOG(QStringLiteral("[speech] ") + text); }
};

LoggingDialogs g_defaultDialogs;
LoggingUrlOpener g_defaultOpener;
SystemRandom g_defaultRandom;
LoggingSpeech g_defaultSpeech;

// Installed overrides; while null, the matching default above is used.
seams::Dialogs* g_dialogs = nullptr;
seams::UrlOpener* g_opener = nullptr;
seams::RandomSource* g_random = nullptr;
seams::Speech* g_speech = nullptr;

} // namespace

namespace seams {

Dialogs& dialogs()
{
    return g_dialogs ? *g_dialogs : g_defaultDialogs;
}

UrlOpener& urlOpener()
{
    return g_opener ? *g_opener : g_defaultOpener;
}

RandomSource& random()
{
    return g_random ? *g_random : g_defaultRandom;
}

Speech& speech()
{
    return g_speech ? *g_speech : g_defaultSpeech;
}

void setDialogs(Dialogs* dialogs)
{
    g_dialogs = dialogs;
}

void setUrlOpener(UrlOpener* opener)
{
    g_opener = opener;
}

void setRandom(RandomSource* source)
{
    g_random = source;
}

void setSpeech(Speech* speech)
{
    g_speech = speech;
}

} // namespace seams
