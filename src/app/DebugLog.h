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

/// Sends the debug, info and warning messages of Qt's own categories (the web engine and the
/// pages' console, the printing dialogs, the speech engine, the platform) to this log, as
/// "[category] message", instead of standard error; critical and fatal messages and the program's
/// own lines go on to the handler that was in place. Called once by main().
void routeQtMessages();

} // namespace DebugLog

/// Writes a line to the debug log. While the log is disabled the line is not even composed.
#define TIRVANA_LOG(line)                                                                                              \
    do {                                                                                                               \
        if (DebugLog::enabled())                                                                                       \
            DebugLog::write(line);                                                                                     \
    } while (false)
