#include "Schema.h"

#include "DbSQLite.h"
#include "SchemaText.h"

#include <QFileInfo>

namespace {

bool createDatabase(const QString& path, const QString& sql)
{
    if (QFileInfo::exists(path))
        return false;
    DbSQLite db;
    db.setDatabaseFile(path);
    if (!db.CreateDatabaseFile())
        return false;
    DbTransaction transaction(db);
    if (!transaction.isActive() || !db.SQLExecute(sql))
        return false;
    return transaction.commit();
}

} // namespace

namespace schema {

QString drawDatabaseSql()
{
    return QString::fromUtf8(kDrawDatabaseSql);
}

QString userDatabaseSql()
{
    return QString::fromUtf8(kUserDatabaseSql);
}

bool createDrawDatabase(const QString& path)
{
    return createDatabase(path, drawDatabaseSql());
}

bool createUserDatabase(const QString& path)
{
    return createDatabase(path, userDatabaseSql());
}

} // namespace schema
