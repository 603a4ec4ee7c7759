#include "DbFrame.h"

#include "DebugLog.h"

namespace dbframe {

DbSQLite& connectionOrClosed(const std::unique_ptr<DbSQLite>& connection)
{
    if (connection)
        return *connection;
    thread_local DbSQLite closed;
    return closed;
}

void logError(const DbSQLite& db, const QString& prefix)
{
    DebugLog::write(prefix + QString::number(db.ErrorCode()) + QStringLiteral(" - ") + db.ErrorMessage());
}

bool runWriter(DbSQLite& db, const Statement& statement, const QString& label)
{
    if (!db.SQLExecute(statement.text()) || !db.Commit()) {
        logError(db);
        return false;
    }
    if (!label.isEmpty())
        DebugLog::write(label);
    return true;
}

RecordSetPtr runReader(DbSQLite& db, const Statement& statement, const QString& prefix)
{
    RecordSetPtr records = db.SQLSelect(statement.text());
    if (!records) {
        logError(db, prefix);
        return nullptr;
    }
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
        const int column = records->columnIndex(field);
        values.reserve(static_cast<size_t>(records->RecordCount()));
        for (int row = 0; row < records->RecordCount(); ++row)
            values.push_back(RecordSet::toInt64(records->value(row, column)));
    }
    return values;
}

} // namespace dbframe
