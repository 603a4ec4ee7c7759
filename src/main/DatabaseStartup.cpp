/*
 * Opens the draw archive and the user database at startup and records each failure in `problems`
 * for the player, instead of stopping. The draw archive is opened and its version read, then
 * compared with the reference copy beside it. When it is older, or missing (counted as version 0),
 * it is backed up and replaced through a checked temporary copy, reopened and stamped with the
 * program's version. The user database is recreated from the seed copy when it is missing or
 * empty. It is then checked for the program's tables, given the settings table and the
 * saved-system columns it lacks, and stamped last, so that every failure leaves the file as it
 * was.
 */
#include "DatabaseStartup.h"

#include "AppVersion.h"
#include "DebugLog.h"
#include "STARTUP.h"
#include "mDB.h"
#include "userDB.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

namespace startup {

namespace {

const QString kArchive = QStringLiteral("Tirvana.s3db");
const QString kReference = QStringLiteral("Tirvana_ini.s3db");
const QString kUserDatabase = QStringLiteral("UserData.s3db");

// SQLite's primary result codes that the player can act on.
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kReadOnly = 8;
constexpr int kCorrupt = 11;
constexpr int kFull = 13;
constexpr int kCantOpen = 14;
constexpr int kNotADatabase = 26;

/// The cause of a database failure in the player's words, with SQLite's code and text.
QString cause(const DbError& error)
{
    // Busy and locked share one text, and any code not listed falls to the generic text; SQLite's
    // own message is always appended, e.g. code 14 gives "non si può aprire (codice 14:
    // <message>)".
    QString what;
    switch (error.code) {
    case kBusy:
    case kLocked:
        what = QStringLiteral("è in uso da un altro programma");
        break;
    case kReadOnly:
        what = QStringLiteral("è di sola lettura");
        break;
    case kCorrupt:
        what = QStringLiteral("è danneggiato");
        break;
    case kFull:
        what = QStringLiteral("il disco è pieno");
        break;
    case kCantOpen:
        what = QStringLiteral("non si può aprire");
        break;
    case kNotADatabase:
        what = QStringLiteral("non è un database");
        break;
    default:
        what = QStringLiteral("errore del database");
        break;
    }
    return what + QStringLiteral(" (codice %1: %2)").arg(error.code).arg(error.message.trimmed());
}

void logError(const QString& routine, const DbSQLite& db)
{
    TIRVANA_LOG(routine + QStringLiteral(" - ErrorCode: ") + QString::number(db.ErrorCode())
                + QStringLiteral(" - ErrorMessage: ") + db.ErrorMessage().trimmed());
}

/// The number of a well-formed version text ("2.47", " 2.47.0 "); none for anything else.
std::optional<qint64> parseVersion(const QString& text)
{
    // Digits, a point, digits and any further ".digits" groups: "2.47" and "2.47.0" pass, "2",
    // "v2.47" or "2,47" give none.
    static const QRegularExpression form(QStringLiteral("^\\d+\\.\\d+(\\.\\d+)*$"));
    const QString trimmed = text.trimmed();
    if (!form.match(trimmed).hasMatch())
        return std::nullopt;
    return VersionNumber(trimmed, false);
}

/// The version of a draw database; none when the row cannot be read or holds no version, with
/// the reason in `why`.
std::optional<qint64> readDrawVersion(DbSQLite& db, QString& text, QString& why)
{
    text = mDB::GetDatabaseVersionIni(db);
    if (const std::optional<qint64> version = parseVersion(text))
        return version;
    // A failed query is reported before the text itself, so an empty version caused by an error is
    // not told as "missing"; a bad text is quoted to at most 20 characters.
    if (db.Error())
        why = cause(db.lastError());
    else if (text.isEmpty())
        why = QStringLiteral("la versione non c'è");
    else
        why = QStringLiteral("la versione \"%1\" non è valida").arg(text.left(20));
    return std::nullopt;
}

bool isWritableFile(const QString& path)
{
    // The folder must be writable too, since the backup and the temporary copy are created beside
    // the file and renamed there.
    return QFileInfo(path).isWritable() && QFileInfo(QFileInfo(path).absolutePath()).isWritable();
}

/// Puts a checked copy of `source` in place of `target` through a temporary file beside it, so
/// a failed copy never costs the target. The copy must open and pass `check`.
bool replaceWithCopy(const QString& source, const QString& target, bool (*check)(DbSQLite&))
{
    // The temporary sits in the target's folder so the final rename stays within one folder; a
    // leftover one is removed first because QFile::copy does not overwrite an existing file.
    const QString temporary = target + QStringLiteral(".nuovo");
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary)) {
        TIRVANA_LOG(QStringLiteral("wMain.Open - copia di riferimento non riuscita: ") + temporary);
        return false;
    }
    // The copy inherits the source's permissions; owner write is added so a read-only source still
    // yields a writable target.
    QFile::setPermissions(temporary, QFile::permissions(temporary) | QFileDevice::WriteOwner);
    {
        // The check's connection lives only in this block, so it has ended before the file is
        // renamed.
        DbSQLite copy;
        copy.setDatabaseFile(temporary);
        if (!copy.Connect(true) || !check(copy)) {
            TIRVANA_LOG(QStringLiteral("wMain.Open - copia di riferimento non valida: ") + temporary);
            copy.Close();
            QFile::remove(temporary);
            return false;
        }
    }
    // Only a copy that opened and passed `check` gets here; on a failed rename the temporary is
    // removed and the target is not touched.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        TIRVANA_LOG(QStringLiteral("wMain.Open - sostituzione non riuscita: ") + target);
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool hasDrawVersion(DbSQLite& db)
{
    // A draw copy passes when it yields a non-empty version text.
    return !mDB::GetDatabaseVersionIni(db).isEmpty();
}

bool isUserDatabase(DbSQLite& db)
{
    // The user seed only has to open as a readable database; its tables are checked after it is in
    // place.
    return db.isReadable();
}

/// Keeps the archive aside as "<name>.bak" (overwriting the previous one) before it is replaced.
bool backUp(const QString& path)
{
    // The previous backup is removed first because QFile::copy will not overwrite it; a failed
    // copy's partial file is removed too.
    const QString backup = path + QStringLiteral(".bak");
    QFile::remove(backup);
    if (QFile::copy(path, backup))
        return true;
    QFile::remove(backup);
    return false;
}

} // namespace

// Only the first point is removed before the conversion: "2.47" becomes 247. With `trim` false,
// blanks around the text are passed on to the converter as they are.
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

void OpenDrawDatabase(const QString& folder, StartupProblems& problems, const QDeadlineTimer& deadline)
{
    const qint64 build = AppVersion::kBuild;
    if (!mDB::DB)
        mDB::DB = std::make_unique<DbSQLite>();
    DbSQLite& db = *mDB::DB;
    db.pathDb = folder + kArchive;
    db.setDatabaseFile(db.pathDb);
    db.setBusyDeadline(deadline);

    // A missing archive counts as the oldest one: the reference copy takes its place.
    const bool exists = QFileInfo::exists(db.pathDb);
    // A missing archive starts at version 0 so that any readable reference wins; an unreadable
    // version stays none, which blocks the replacement below.
    std::optional<qint64> drawVersion = exists ? std::nullopt : std::optional<qint64>(0);
    bool opened = false;
    if (exists) {
        // `opened` records whether the archive is usable; only then is its version stamped at the
        // end.
        opened = db.Connect() && db.isReadable();
        if (!opened) {
            logError(QStringLiteral("wMain.Open"), db);
            TIRVANA_LOG(QStringLiteral("wMain.Open - archivio non apribile, lasciato com'era: ") + db.pathDb);
            problems.add(db.pathDb, cause(db.lastError()) + QStringLiteral("; l'archivio è rimasto com'era."));
        } else {
            QString why;
            drawVersion = readDrawVersion(db, db.currVersionDB, why);
            if (!drawVersion) {
                // Read as version 0 it would be replaced by the reference copy, which has no draws.
                TIRVANA_LOG(QStringLiteral("wMain.Open - versione dell'archivio non leggibile, lasciato com'era: ")
                            + db.pathDb);
                problems.add(db.pathDb, why + QStringLiteral("; l'archivio è rimasto com'era."));
            }
        }
    }

    DbSQLite reference;
    reference.pathDb = folder + kReference;
    reference.setDatabaseFile(reference.pathDb);
    reference.setBusyDeadline(deadline);
    std::optional<qint64> referenceVersion;
    // A missing reference adds no problem of its own; only one that exists but cannot be read, or
    // that holds no valid version, is reported. It is closed before any copy is taken from it.
    if (reference.Connect(true)) {
        QString why;
        referenceVersion = readDrawVersion(reference, reference.currVersionDB, why);
        if (!referenceVersion)
            problems.add(reference.pathDb, why + QLatin1Char('.'));
    } else if (QFileInfo::exists(reference.pathDb)) {
        problems.add(reference.pathDb, cause(reference.lastError()) + QLatin1Char('.'));
    }
    reference.Close();

    // Replacement needs both versions known and the archive strictly older, e.g. archive 245
    // against reference 247.
    if (drawVersion && referenceVersion && *drawVersion < *referenceVersion) {
        TIRVANA_LOG(QStringLiteral("bSovrascriviDB: SI"));
        bool replaced = false;
        if (!exists) {
            replaced = replaceWithCopy(reference.pathDb, db.pathDb, hasDrawVersion);
        } else if (!isWritableFile(db.pathDb)) {
            problems.add(db.pathDb, QStringLiteral("è di sola lettura; l'archivio non è stato aggiornato."));
            drawVersion.reset();
        } else {
            // The archive is closed before the backup and the replacement, so the file is not held
            // open while it is copied or overwritten.
            db.Close();
            if (!backUp(db.pathDb)) {
                problems.add(db.pathDb,
                             QStringLiteral("la copia di sicurezza non è riuscita; l'archivio non è stato "
                                            "aggiornato."));
                drawVersion.reset();
            } else {
                replaced = replaceWithCopy(reference.pathDb, db.pathDb, hasDrawVersion);
            }
        }
        if (!replaced && drawVersion)
            problems.add(db.pathDb, QStringLiteral("la copia di riferimento non si può mettere al suo posto."));
        // An archive that existed is reconnected even when it was not replaced, because it may
        // have been closed for the backup.
        if (replaced || exists) {
            opened = db.Connect() && db.isReadable();
            if (!opened)
                logError(QStringLiteral("wMain.Open"), db);
        }
    } else if (!exists) {
        // Reached when the archive is missing and no readable, valid reference can take its place.
        problems.add(db.pathDb, QStringLiteral("manca, e la copia di riferimento non lo può sostituire."));
    }

    // `drawVersion` is the version from before any replacement, so the file's version is read
    // again before stamping.
    if (opened && drawVersion && *drawVersion < build) {
        if (*drawVersion <= 212)
            TIRVANA_LOG(QStringLiteral("iDbAppVersion <= 212"));
        // A replaced archive keeps a version higher than the program's.
        if (VersionNumber(mDB::GetDatabaseVersion(), true) < build
            && !mDB::AggiornaVersioneDatabase(AppVersion::VersioneMaxjMin().trimmed()))
            problems.add(db.pathDb, cause(db.lastError()) + QStringLiteral("; la versione non è stata aggiornata."));
    }
}

void OpenUserDatabase(const QString& folder,
                      const QString& seedFolder,
                      StartupProblems& problems,
                      const QDeadlineTimer& deadline)
{
    // The connection object is created once and reused on any later call; only its file and
    // deadline are set again.
    if (!userDB::uDB)
        userDB::uDB = std::make_unique<DbSQLite>();
    DbSQLite& db = *userDB::uDB;
    db.pathDbUser = folder + kUserDatabase;
    db.setDatabaseFile(db.pathDbUser);
    db.setBusyDeadline(deadline);

    // An empty file holds nothing to keep: the seed takes its place instead of a half-made database.
    const QFileInfo file(db.pathDbUser);
    // A missing file is recreated silently; an existing but empty one is also reported to the
    // player.
    if (!file.exists() || file.size() == 0) {
        if (replaceWithCopy(seedFolder + kUserDatabase, db.pathDbUser, isUserDatabase)) {
            TIRVANA_LOG(QStringLiteral("wMain.Open - database utente ricreato dalla copia iniziale: ") + db.pathDbUser);
            if (file.exists())
                problems.add(db.pathDbUser, QStringLiteral("era vuoto ed è stato ricreato."));
        } else {
            problems.add(db.pathDbUser, QStringLiteral("manca o è vuoto, e non si può ricreare."));
            return;
        }
    }

    // When the file cannot be opened or read, it is left untouched and nothing later is attempted.
    if (!db.Connect() || !db.isReadable()) {
        logError(QStringLiteral("wMain.Open"), db);
        problems.add(db.pathDbUser, cause(db.lastError()) + QStringLiteral("; il file è stato lasciato com'era."));
        return;
    }
    // Missing tables mean a foreign file: it is left as it was rather than upgraded.
    const QStringList missing = userDB::MissingTables();
    if (!missing.isEmpty()) {
        TIRVANA_LOG(QStringLiteral("wMain.Open - tabelle mancanti: ") + missing.join(QStringLiteral(", ")));
        problems.add(db.pathDbUser,
                     QStringLiteral("non è un archivio di Tirvana (mancano le tabelle %1); il file è "
                                    "stato lasciato com'era.")
                         .arg(missing.join(QStringLiteral(", "))));
        return;
    }

    // The settings table is created only when absent; a failure to create it stops before any
    // column is added.
    if (!userDB::ChekIfTableExists(QStringLiteral("IM00_SETTINGS")) && !userDB::CreateSettingsTable()) {
        logError(QStringLiteral("wMain.Open"), db);
        problems.add(db.pathDbUser, cause(db.lastError()) + QStringLiteral("; il file non è stato aggiornato."));
        return;
    }

    // Version text "2.47" compares as 247 against the build number; a file at or above the build
    // needs nothing more.
    const qint64 userVersion = VersionNumber(userDB::GetDatabaseVersion(), false);
    if (userVersion >= AppVersion::kBuild)
        return;
    // The version is stamped only once every column is in place, so a half-done upgrade is
    // completed at the next start.
    if (!userDB::UpgradeSavedSystems() || !userDB::AggiornaVersioneDatabase(AppVersion::VersioneMaxjMin().trimmed())) {
        logError(QStringLiteral("wMain.Open"), db);
        problems.add(db.pathDbUser, cause(db.lastError()) + QStringLiteral("; il file non è stato aggiornato."));
    }
}

} // namespace startup
