#include "SchemaInfo.h"

#include "DbSQLite.h"
#include "Schema.h"

namespace schema {

namespace {

/// Runs a query over an in-memory database built from the user schema; nullptr on a failure.
RecordSetPtr queryUserSchema(const QString& sql, const QVariantList& values)
{
    // A fresh ":memory:" database is built on each call, so every answer reflects the current
    // schema text and leaves no file behind.
    DbSQLite db;
    db.setDatabaseFile(QStringLiteral(":memory:"));
    if (!db.CreateDatabaseFile() || !db.SQLExecute(userDatabaseSql()))
        return nullptr;
    return db.select(sql, values);
}

} // namespace

QStringList userTables()
{
    QStringList tables;
    const RecordSetPtr rows = queryUserSchema(
        QStringLiteral(
            "select name from sqlite_master where type = 'table' and name not like 'sqlite%' order by rowid"),
        {});
    for (int r = 0; rows && r < rows->RecordCount(); ++r)
        tables << rows->text(r, QStringLiteral("name"));
    return tables;
}

std::vector<ColumnDeclaration> userTableColumns(const QString& table)
{
    std::vector<ColumnDeclaration> columns;
    const RecordSetPtr rows = queryUserSchema(
        QStringLiteral("select name, type, \"notnull\" as nn, dflt_value from pragma_table_info(?) order by cid"),
        { table });
    // Rebuilds a declaration from its parts: type "integer", notnull 1 and default 0 give "integer
    // not null default 0"; trimmed() drops the leading space when the type is empty.
    for (int r = 0; rows && r < rows->RecordCount(); ++r) {
        QString declaration = rows->text(r, QStringLiteral("type"));
        if (rows->int64(r, QStringLiteral("nn")) != 0)
            declaration += QStringLiteral(" not null");
        if (!rows->isNull(r, QStringLiteral("dflt_value")))
            declaration += QStringLiteral(" default ") + rows->text(r, QStringLiteral("dflt_value"));
        columns.push_back({ rows->text(r, QStringLiteral("name")), declaration.trimmed() });
    }
    return columns;
}

} // namespace schema
