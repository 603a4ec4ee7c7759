#pragma once

#include "DbFrame.h"

#include <QString>

#include <vector>

/// The frame of the routines of mDB, on the draw-database connection.
namespace mDB::detail {

using dbframe::Statement;

/// The open draw-database connection, or a closed stand-in when there is none, so that every
/// routine fails through the usual error path.
DbSQLite& connection();

inline void logError(const DbSQLite& db, const QString& prefix = {})
{
    dbframe::logError(db, prefix);
}
inline bool runWriter(const Statement& statement, const QString& label)
{
    return dbframe::runWriter(connection(), statement, label);
}
inline RecordSetPtr runReader(const Statement& statement, const QString& prefix = {})
{
    return dbframe::runReader(connection(), statement, prefix);
}
inline RecordSetPtr runEditableReader(const QString& table, const Statement& tail)
{
    return dbframe::runEditableReader(connection(), table, tail);
}
inline qint64 runScalar(const Statement& statement, const QString& field)
{
    return dbframe::runScalar(connection(), statement, field);
}
inline std::vector<qint64> runList(const Statement& statement, const QString& field)
{
    return dbframe::runList(connection(), statement, field);
}

/// The frequency statement over a lookup table whose keys name `size` numbers.
QString frequencyStatement(const QString& table, const QString& key, int size);

} // namespace mDB::detail
