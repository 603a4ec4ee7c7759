#include "DebugLog.h"

#include <QDateTime>

#include <cstdio>
#include <mutex>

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
    const QByteArray text = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() + ' ' + line.toUtf8();
    std::fprintf(stderr, "%s\n", text.constData());
}

void setSink(Sink sink)
{
    std::lock_guard lock(logMutex());
    currentSink() = std::move(sink);
}

} // namespace DebugLog
