#pragma once

#include <QLoggingCategory>
#include <QString>

#include <functional>

/// The program's log category, "tirvana". Its debug lines are on in debug builds and off in
/// release builds; QT_LOGGING_RULES="tirvana.debug=true" turns them on in any build.
Q_DECLARE_LOGGING_CATEGORY(lcTirvana)

/// The program's debug log. Every module writes its lines through TIRVANA_LOG, which builds the
/// line only when the category is enabled. By default the lines go to Qt's message handler
/// (standard error); tests install a sink that captures them.
namespace DebugLog {

using Sink = std::function<void(const QString& line)>;

/// True when the log's lines are written at all.
inline bool enabled()
{
    return lcTirvana().isDebugEnabled();
}

/// Writes one line whatever the category says; callers go through TIRVANA_LOG. Safe to call
/// from any thread.
void write(const QString& line);

/// Replaces the destination of the lines; an empty sink restores Qt's message handler.
void setSink(Sink sink);

} // namespace DebugLog

/// Writes a line to the debug log. While the log is disabled the line is not even composed.
#define TIRVANA_LOG(line)                                                                                              \
    do {                                                                                                               \
        if (DebugLog::enabled())                                                                                       \
            DebugLog::write(line);                                                                                     \
    } while (false)
