#pragma once

#include "DbSQLite.h"

#include <QString>

#include <memory>
#include <vector>

/// The frame shared by the database modules: statement text composed one fragment per line,
/// run on a connection, committed, with failures written to the debug log as "code - message".
namespace dbframe {

/// A statement composed one fragment per line, each line ended by CR LF.
class Statement
{
public:
    Statement& operator<<(const QString& line)
    {
        m_text += line;
        m_text += QStringLiteral("\r\n");
        return *this;
    }
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

/// The module's connection, or a closed stand-in when there is none, so that every routine fails
/// through the usual error path.
DbSQLite& connectionOrClosed(const std::unique_ptr<DbSQLite>& connection);

/// Writes "prefix" + "code - message" of the connection's last error to the debug log.
void logError(const DbSQLite& db, const QString& prefix = {});

/// Executes a write; on success commits and logs the label (when not empty).
bool runWriter(DbSQLite& db, const Statement& statement, const QString& label);

/// Runs a select; nullptr on an error (logged with the prefix) or when no row matches.
RecordSetPtr runReader(DbSQLite& db, const Statement& statement, const QString& prefix = {});

/// Selects rows of one table so that the caller can edit them and write them back.
RecordSetPtr runEditableReader(DbSQLite& db, const QString& table, const Statement& tail);

/// Runs a select and reads one integer field of its first row; `fallback` on an error (logged)
/// or without a row.
qint64 runScalar(DbSQLite& db, const Statement& statement, const QString& field, qint64 fallback = 0);

/// Runs a select and collects one integer field of every row; empty on an error (logged).
std::vector<qint64> runList(DbSQLite& db, const Statement& statement, const QString& field);

} // namespace dbframe
