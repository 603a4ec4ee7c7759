#pragma once

#include "DbSQLite.h"

#include <QString>

#include <vector>

/// The frame shared by the routines of mDB: statement text, execution, commit and logging.
namespace mDB::detail {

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

/// The open draw-database connection, or a closed stand-in when there is none, so that every
/// routine fails through the usual error path.
DbSQLite& connection();

/// Writes "prefix" + "code - message" of the connection's last error to the debug log.
void logError(const DbSQLite& db, const QString& prefix = {});

/// Executes a write; on success commits and logs the label (when not empty).
bool runWriter(const Statement& statement, const QString& label);

/// Runs a select; nullptr on an error (logged with the prefix) or when no row matches.
RecordSetPtr runReader(const Statement& statement, const QString& prefix = {});

/// Selects rows of one table so that the caller can edit them and write them back.
RecordSetPtr runEditableReader(const QString& table, const Statement& tail);

} // namespace mDB::detail

namespace mDB::detail {

/// Runs a select and reads one integer field of its first row; 0 on an error (logged) or
/// without a row.
qint64 runScalar(const Statement& statement, const QString& field);

/// Runs a select and collects one integer field of every row; empty on an error (logged).
std::vector<qint64> runList(const Statement& statement, const QString& field);

} // namespace mDB::detail

namespace mDB::detail {

/// The frequency statement over a lookup table whose keys name `size` numbers.
QString frequencyStatement(const QString& table, const QString& key, int size);

} // namespace mDB::detail
