#pragma once

#include "mDB.h"
#include "userDB.h"

#include <QFile>
#include <QTemporaryDir>

/// The build's seed databases copied into a test's folder.
namespace seeds {

/// Copies the seed file `name` ("Tirvana.s3db", "UserData.s3db") into the folder, writable; the
/// copy's path, or an empty text when it could not be copied.
inline QString copySeed(const QTemporaryDir& dir, const char* name)
{
    const QString to = dir.filePath(QString::fromLatin1(name));
    if (!QFile::copy(QStringLiteral(TIRVANA_RESOURCES_DIR "/IniFiles/") + QString::fromLatin1(name), to))
        return {};
    QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
    return to;
}

/// Copies both seeds into the folder and connects mDB::DB and userDB::uDB to the copies.
inline bool openSeedDatabases(const QTemporaryDir& dir)
{
    const QString draws = copySeed(dir, "Tirvana.s3db");
    const QString user = copySeed(dir, "UserData.s3db");
    if (draws.isEmpty() || user.isEmpty())
        return false;
    mDB::DB = std::make_unique<DbSQLite>();
    mDB::DB->setDatabaseFile(draws);
    userDB::uDB = std::make_unique<DbSQLite>();
    userDB::uDB->setDatabaseFile(user);
    return mDB::DB->Connect() && userDB::uDB->Connect();
}

} // namespace seeds
