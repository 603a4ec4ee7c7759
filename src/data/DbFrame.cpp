/*
 * Runs statements on a DbSQLite connection and writes failures to the debug log as "code -
 * message". An Operation opens a transaction and, once it has started, registers itself in a
 * thread-local slot. runWriter finds it there through current() and holds its success label until
 * commit() writes it. The destructor rolls back whatever is still active. The readers log a failed
 * select but return nullptr without logging when no row matches.
 */
#include "DbFrame.h"

#include "DebugLog.h"

namespace dbframe {

DbSQLite& connectionOrClosed(const std::unique_ptr<DbSQLite>& connection)
{
    if (connection)
        return *connection;
    // Each thread gets its own unopened connection, so no error state passes between threads.
    thread_local DbSQLite closed;
    return closed;
}

void logError(const DbSQLite& db, const QString& prefix)
{
    TIRVANA_LOG(prefix + QString::number(db.ErrorCode()) + QStringLiteral(" - ") + db.ErrorMessage());
}

namespace {

// Set only while an Operation's transaction is active on this thread.
thread_local Operation* t_operation = nullptr;

} // namespace

Operation::Operation(DbSQLite& db, QString name)
    : m_db(db)
    , m_name(std::move(name))
    , m_transaction(db)
{
    // An Operation that failed to start is never registered, so writers log their labels at once.
    if (!m_transaction.isActive())
        logError(m_db, m_name + QStringLiteral(" - "));
    else
        t_operation = this;
}

Operation::~Operation()
{
    if (t_operation == this)
        t_operation = nullptr;
    // An uncommitted transaction is rolled back and logged with a single ROLLBACK line.
    if (m_transaction.isActive()) {
        m_transaction.rollback();
        TIRVANA_LOG(m_name + QStringLiteral(" - ROLLBACK"));
    }
}

Operation* Operation::current(const DbSQLite& db)
{
    // The connection is matched by address, so writes on another connection of the same thread log
    // at once.
    return t_operation && &t_operation->m_db == &db ? t_operation : nullptr;
}

void Operation::holdLabel(const QString& label)
{
    // Labels are written only when the debug log is enabled, so they are only held then.
    if (label.isEmpty() || !DebugLog::enabled())
        return;
    // Consecutive equal labels collapse: three writes labelled X become (X, 3), which commit()
    // replays as three lines.
    if (!m_labels.empty() && m_labels.back().first == label)
        ++m_labels.back().second;
    else
        m_labels.emplace_back(label, 1);
}

bool Operation::commit()
{
    // Unregistered first, so even a failed commit ends label holding.
    if (t_operation == this)
        t_operation = nullptr;
    if (!m_transaction.commit()) {
        logError(m_db, m_name + QStringLiteral(" - "));
        // On failure the held labels are never written.
        TIRVANA_LOG(m_name + QStringLiteral(" - ROLLBACK"));
        return false;
    }
    if (DebugLog::enabled()) {
        for (const auto& [label, times] : m_labels) {
            for (qint64 i = 0; i < times; ++i)
                DebugLog::write(label);
        }
    }
    m_labels.clear();
    return true;
}

bool runWriter(DbSQLite& db, const Statement& statement, const QString& label)
{
    if (!db.SQLExecute(statement.text()) || !db.Commit()) {
        logError(db);
        return false;
    }
    if (Operation* operation = Operation::current(db))
        operation->holdLabel(label);
    else if (!label.isEmpty())
        TIRVANA_LOG(label);
    return true;
}

RecordSetPtr runReader(DbSQLite& db, const Statement& statement, const QString& prefix)
{
    RecordSetPtr records = db.SQLSelect(statement.text());
    if (!records) {
        logError(db, prefix);
        return nullptr;
    }
    // An empty result is nullptr like an error, but not logged.
    return records->RecordCount() >= 1 ? records : nullptr;
}

RecordSetPtr runEditableReader(DbSQLite& db, const QString& table, const Statement& tail)
{
    RecordSetPtr records = db.SelectForEdit(table, tail.text());
    if (!records) {
        logError(db);
        return nullptr;
    }
    return records->RecordCount() >= 1 ? records : nullptr;
}

qint64 runScalar(DbSQLite& db, const Statement& statement, const QString& field, qint64 fallback)
{
    const RecordSetPtr records = runReader(db, statement);
    return records ? records->int64(0, field) : fallback;
}

std::vector<qint64> runList(DbSQLite& db, const Statement& statement, const QString& field)
{
    std::vector<qint64> values;
    if (const RecordSetPtr records = runReader(db, statement)) {
        // The column is looked up once rather than per row.
        const int column = records->columnIndex(field);
        values.reserve(static_cast<size_t>(records->RecordCount()));
        for (int row = 0; row < records->RecordCount(); ++row)
            values.push_back(RecordSet::toInt64(records->value(row, column)));
    }
    return values;
}

} // namespace dbframe
