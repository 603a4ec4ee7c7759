#include "DebugLog.h"

#include <mutex>

#ifdef NDEBUG
Q_LOGGING_CATEGORY(lcTirvana, "tirvana", QtInfoMsg)
#else
Q_LOGGING_CATEGORY(lcTirvana, "tirvana", QtDebugMsg)
#endif

namespace {

std::mutex& logMutex()
{
    static std::mutex mutex;
    return mutex;
}

DebugLog::Sink& currentSink()
{
    static DebugLog::Sink sink;
    return sink;
}

} // namespace

namespace DebugLog {

void write(const QString& line)
{
    std::lock_guard lock(logMutex());
    if (currentSink()) {
        currentSink()(line);
        return;
    }
    qCDebug(lcTirvana).noquote() << line;
}

void setSink(Sink sink)
{
    std::lock_guard lock(logMutex());
    currentSink() = std::move(sink);
}

} // namespace DebugLog
