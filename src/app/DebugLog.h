#pragma once

#include <QString>

#include <functional>

/// The program's debug log. Every module writes its lines here; by default they go to
/// standard error with a timestamp. Tests install a sink that captures them.
namespace DebugLog {

using Sink = std::function<void(const QString& line)>;

/// Writes one line. Safe to call from any thread.
void write(const QString& line);

/// Replaces the destination of the lines; an empty sink restores the standard-error one.
void setSink(Sink sink);

} // namespace DebugLog
