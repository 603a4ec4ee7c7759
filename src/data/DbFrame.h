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

/// One whole operation on a connection: a transaction whose writers' success labels are logged
/// only once it has committed. Rolled back unless commit() succeeds; a rollback logs one line,
/// "<name> - ROLLBACK". Operations belong to one thread and do not nest.
class Operation
{
public:
    Operation(DbSQLite& db, QString name);
    ~Operation();
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    /// False when the transaction could not be started (logged).
    bool isActive() const { return m_transaction.isActive(); }
    /// Commits and then logs the held labels in order; false (logged) when the commit failed.
    bool commit();
    /// Holds a success label until the commit; runWriter does this for writes on the
    /// operation's connection.
    void holdLabel(const QString& label);

    /// The operation running on this thread over the connection, or nullptr.
    static Operation* current(const DbSQLite& db);

private:
    DbSQLite& m_db;
    QString m_name;
    DbTransaction m_transaction;
    /// Labels with how many times each came in a row (a system's columns share one label).
    std::vector<std::pair<QString, qint64>> m_labels;
};

/// Executes a write; on success commits and logs the label (when not empty), or holds it for
/// the operation that runs over the connection.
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
