#include "DatabaseStartup.h"

#include "AppVersion.h"
#include "DebugLog.h"
#include "mDB.h"
#include "userDB.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace startup {

namespace {

void logConnectFailure(const DbSQLite& db)
{
    DebugLog::write(QString::number(db.ErrorCode()) + QStringLiteral(" - ") + db.ErrorMessage());
}

void logOpenError(const DbSQLite& db)
{
    DebugLog::write(QStringLiteral("wMain.Open - ErrorCode: ") + QString::number(db.ErrorCode())
                    + QStringLiteral(" - ErrorMessage: ") + db.ErrorMessage().trimmed());
}

/// Puts a checked copy of the reference file in place of the draw database. The copy is made
/// beside the archive and renamed over it only once it opens and carries a version, so a failed
/// copy never costs the archive.
bool replaceDrawDatabase(const QString& reference, const QString& target)
{
    const QString temporary = target + QStringLiteral(".nuovo");
    QFile::remove(temporary);
    if (!QFile::copy(reference, temporary)) {
        DebugLog::write(QStringLiteral("wMain.Open - copia di riferimento non riuscita: ") + temporary);
        return false;
    }
    QFile::setPermissions(temporary, QFile::permissions(temporary) | QFileDevice::WriteOwner);
    {
        DbSQLite check;
        check.setDatabaseFile(temporary);
        if (!check.Connect(true) || mDB::GetDatabaseVersionIni(check).isEmpty()) {
            DebugLog::write(QStringLiteral("wMain.Open - copia di riferimento non valida: ") + temporary);
            check.Close();
            QFile::remove(temporary);
            return false;
        }
    }
    mDB::DB->Close();
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        DebugLog::write(QStringLiteral("wMain.Open - sostituzione non riuscita: ") + target);
        QFile::remove(temporary);
        return false;
    }
    return true;
}

struct UpgradeColumn
{
    const char* name;
    const char* declaration;
};

// The columns of the saved-systems table added over the versions, in the order they came.
constexpr UpgradeColumn kUpgradeColumns[] = {
    { "SS01_FISSA1", "integer null default 0" },      { "SS01_FISSA1_NUM", "integer null default 0" },
    { "SS01_FISSA2", "integer null default 0" },      { "SS01_FISSA2_NUM", "integer null default 0" },
    { "SS01_GRUPPO1", "integer null default 0" },     { "SS01_GRUPPO1_MIN", "integer null default 0" },
    { "SS01_GRUPPO1_MAX", "integer null default 1" }, { "SS01_GRUPPO1_NUMS", "nvarchar(300) null" },
    { "SS01_GRUPPO2", "integer null default 0" },     { "SS01_GRUPPO2_MIN", "integer null default 0" },
    { "SS01_GRUPPO2_MAX", "integer null default 1" }, { "SS01_GRUPPO2_NUMS", "nvarchar(300) null" },
    { "SS01_GRUPPO3", "integer null default 0" },     { "SS01_GRUPPO3_MIN", "integer null default 0" },
    { "SS01_GRUPPO3_MAX", "integer null default 1" }, { "SS01_GRUPPO3_NUMS", "nvarchar(300) null" },
};

/// Adds the saved-systems columns the file lacks, all in one transaction.
bool upgradeSavedSystems(DbSQLite& db)
{
    const RecordSetPtr columns = db.SQLSelect(QStringLiteral("select name from pragma_table_info('SS01_SISTEMI')"));
    if (!columns || columns->RecordCount() == 0) {
        logOpenError(db);
        return false;
    }
    QStringList present;
    for (int r = 0; r < columns->RecordCount(); ++r)
        present << columns->text(r, QStringLiteral("name")).toUpper();
    DbTransaction transaction(db);
    if (!transaction.isActive()) {
        logOpenError(db);
        return false;
    }
    for (const UpgradeColumn& column : kUpgradeColumns) {
        const QString name = QString::fromLatin1(column.name);
        if (present.contains(name))
            continue;
        if (!db.SQLExecute(QStringLiteral("alter table [SS01_SISTEMI]\r\nadd COLUMN [%1] %2;\r\n")
                               .arg(name, QString::fromLatin1(column.declaration)))) {
            logOpenError(db);
            return false;
        }
    }
    if (!transaction.commit()) {
        logOpenError(db);
        return false;
    }
    return true;
}

} // namespace

qint64 VersionNumber(const QString& text, bool trim)
{
    QString rest = text;
    const int point = rest.indexOf(QLatin1Char('.'));
    if (point >= 0)
        rest.remove(point, 1);
    if (trim)
        rest = rest.trimmed();
    return RecordSet::toInt64(QVariant(rest));
}

void OpenDrawDatabase(const QString& folder)
{
    const qint64 build = AppVersion::kBuild;
    if (!mDB::DB)
        mDB::DB = std::make_unique<DbSQLite>();
    DbSQLite& db = *mDB::DB;
    db.pathDb = folder + QStringLiteral("Tirvana.s3db");
    db.setDatabaseFile(db.pathDb);
    // A file that is not a database opens all the same; the catalogue tells.
    const bool opened = db.Connect() && db.SQLSelect(QStringLiteral("select count(*) from sqlite_master"));
    if (!opened)
        logConnectFailure(db);
    db.currVersionDB = mDB::GetDatabaseVersion();
    const qint64 drawVersion = VersionNumber(db.currVersionDB, true);

    DbSQLite reference;
    reference.pathDb = folder + QStringLiteral("Tirvana_ini.s3db");
    reference.setDatabaseFile(reference.pathDb);
    if (!reference.Connect(true))
        logConnectFailure(reference);
    reference.currVersionDB = mDB::GetDatabaseVersionIni(reference);
    const qint64 referenceVersion = VersionNumber(reference.currVersionDB, true);
    reference.Close();

    if (drawVersion < referenceVersion) {
        DebugLog::write(QStringLiteral("bSovrascriviDB: SI"));
        if (!opened && QFileInfo::exists(db.pathDb)) {
            // A locked or damaged archive is left alone: replacing it would lose the draws.
            DebugLog::write(QStringLiteral("wMain.Open - archivio non apribile, lasciato com'era: ") + db.pathDb);
        } else if (replaceDrawDatabase(reference.pathDb, db.pathDb)) {
            if (!db.Connect())
                logConnectFailure(db);
        } else if (!db.isConnected() && QFileInfo::exists(db.pathDb) && !db.Connect()) {
            logConnectFailure(db);
        }
    }

    if (drawVersion < build) {
        if (drawVersion <= 212)
            DebugLog::write(QStringLiteral("iDbAppVersion <= 212"));
        // A replaced archive keeps a version higher than the program's.
        if (VersionNumber(mDB::GetDatabaseVersion(), true) < build)
            mDB::AggiornaVersioneDatabase(AppVersion::VersioneMaxjMin().trimmed());
    }
}

void OpenUserDatabase(const QString& folder)
{
    if (!userDB::uDB)
        userDB::uDB = std::make_unique<DbSQLite>();
    DbSQLite& db = *userDB::uDB;
    db.pathDbUser = folder + QStringLiteral("UserData.s3db");
    db.setDatabaseFile(db.pathDbUser);
    if (!db.Connect())
        logConnectFailure(db);

    if (!userDB::ChekIfTableExists(QStringLiteral("IM00_SETTINGS"))) {
        const bool created = db.SQLExecute(QStringLiteral("CREATE TABLE [IM00_SETTINGS] (\r\n"
                                                          "[IM00_ID] INTEGER  PRIMARY KEY AUTOINCREMENT NOT NULL,\r\n"
                                                          "[IM00_VERSION] VARCHAR(10)  NULL\r\n)\r\n"))
            && db.Commit();
        if (!created) {
            logOpenError(db);
        } else if (!db.SQLExecute(QStringLiteral("insert into [IM00_SETTINGS]\r\n([IM00_ID],[IM00_VERSION])\r\n"
                                                 "values\r\n(1, '1.00')\r\n"))
                   || !db.Commit()) {
            logOpenError(db);
        }
    }

    const qint64 userVersion = VersionNumber(userDB::GetDatabaseVersion(), false);
    // The version is stamped only once every column is in place, so a half-done upgrade is
    // completed at the next start.
    if (userVersion < AppVersion::kBuild && upgradeSavedSystems(db))
        userDB::AggiornaVersioneDatabase(AppVersion::VersioneMaxjMin().trimmed());
}

} // namespace startup
