/*
 * Sends the program's log lines either to a sink installed with setSink or out through the
 * "tirvana" category. It also takes over Qt's message handler, so that debug, info and warning
 * messages of other categories join the log as "[category] message" lines. Critical and fatal
 * messages, and the log's own lines, go on to the handler that was in place before. One mutex
 * guards the sink on both paths.
 */
#include "DebugLog.h"

#include <cstdio>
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

QtMessageHandler g_previousHandler = nullptr;

void passOn(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
}

void qtMessageToLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The log's own lines must go straight on: write() emits them through this same handler, and
    // treating them as foreign would send them round again.
    const bool ours = context.category && qstrcmp(context.category, lcTirvana().categoryName()) == 0;
    if (ours || type == QtCriticalMsg || type == QtFatalMsg) {
        passOn(type, context, message);
        return;
    }
    if (!DebugLog::enabled())
        return;
    const QString line = QLatin1Char('[') + QString::fromUtf8(context.category ? context.category : "default")
        + QStringLiteral("] ") + message;
    // The lock is taken only after the enabled check and after the line is composed, so a disabled
    // log costs no locking.
    std::lock_guard lock(logMutex());
    if (currentSink()) {
        currentSink()(line);
        return;
    }
    // A message written from inside Qt's handler would skip it: the line goes on directly, as
    // one of the log's own.
    const QMessageLogContext log(context.file, context.line, context.function, lcTirvana().categoryName());
    passOn(QtDebugMsg, log, line);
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

void routeQtMessages()
{
    QtMessageHandler previous = qInstallMessageHandler(qtMessageToLog);
    // A second call would otherwise record this handler as its own predecessor, and passOn would
    // then call itself without end.
    if (previous != qtMessageToLog)
        g_previousHandler = previous;
}

} // namespace DebugLog
