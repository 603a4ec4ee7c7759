#pragma once

#include <QString>

class DbSQLite;

/// The schemas of the program's databases, shared by the seed tool and the tests.
namespace schema {

/// The SQL text that creates the draw database, its version rows holding the program's version.
QString drawDatabaseSql();
/// The SQL text that creates the user database, its version row holding the program's version.
QString userDatabaseSql();

/// Creates a new draw database file with every table and its fixed rows; false when the file
/// exists already or a statement fails.
bool createDrawDatabase(const QString& path);
/// Creates a new user database file.
bool createUserDatabase(const QString& path);

} // namespace schema
