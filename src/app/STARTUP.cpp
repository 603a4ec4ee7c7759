/*
 * Builds the program's folder paths from the executable folder and the per-user data folder given
 * to the constructor. It also seeds the per-user IniFiles folder from the seed folder beside the
 * executable. Every path helper ends its result in the native separator, so callers append names
 * directly. CreaCartelleProgramma creates the folders, then walks kSeedFiles in order, replacing
 * or copying each file; failures are logged and collected in problems instead of stopping
 * start-up.
 */
#include "STARTUP.h"

#include "DebugLog.h"
#include "Seams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

struct SeedFile
{
    const char* name;
    // True: the user's copy is deleted and copied afresh at every start. False: copied only when
    // missing, so an existing file is kept.
    bool replacedAtEachStart;
};

// In the order they are processed.
constexpr SeedFile kSeedFiles[] = {
    { "Tirvana.s3db", false },
    { "Tirvana_ini.s3db", true },
    { "UserData.s3db", false },
    { "TVN_128.png", true },
};

} // namespace

void StartupProblems::add(const QString& file, const QString& cause)
{
    // Native separators show the player the platform's own form of the path.
    const QString line = QDir::toNativeSeparators(file) + QStringLiteral(": ") + cause;
    TIRVANA_LOG(QStringLiteral("Avvio - ") + line);
    m_lines << line;
}

QString STARTUP::UserDataFolder()
{
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    // An absolute XDG_DATA_HOME, or none at all, is left to QStandardPaths.
    if (!configured.isEmpty() && QDir::isRelativePath(configured))
        return QDir::homePath() + QStringLiteral("/.local/share");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

STARTUP::STARTUP(QString executableFolder, QString userDataFolder)
    : m_executableFolder(std::move(executableFolder))
    , m_userDataFolder(std::move(userDataFolder))
{ }

QString STARTUP::withSeparator(const QString& folder)
{
    QString path = QDir::toNativeSeparators(folder);
    // A separator is added only when missing, so a second call changes nothing: a/b and a/b/ both
    // give a/b/ on Unix.
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path;
}

QString STARTUP::pathContents() const
{
    return withSeparator(m_executableFolder);
}

QString STARTUP::pathAppData() const
{
    return withSeparator(m_userDataFolder) + kProgramFolderName + QDir::separator();
}

QString STARTUP::pathAppIni() const
{
    return pathAppData() + QStringLiteral("IniFiles") + QDir::separator();
}

QString STARTUP::pathResources() const
{
    return pathContents() + QStringLiteral("Tirvana Resources") + QDir::separator();
}

QString STARTUP::pathContIni() const
{
    return pathResources() + QStringLiteral("IniFiles") + QDir::separator();
}

void STARTUP::CreaCartelleProgramma()
{
    TIRVANA_LOG(QStringLiteral("##### COPIA FILES INI #####"));

    // mkpath also creates missing parent folders; without the data folder nothing else can be
    // placed, so the method stops here.
    if (!QFileInfo::exists(pathAppData()) && !QDir().mkpath(pathAppData())) {
        problems.add(pathAppData(), QStringLiteral("la cartella dei dati non si può creare."));
        return;
    }

    // This check comes before IniFiles is created, so a missing seed folder leaves only the data
    // folder behind.
    if (!QFileInfo(pathContIni()).isDir()) {
        seams::dialogs().messageBox(QStringLiteral("3. itmOrig.Exists = False"));
        return;
    }
    const QString source = withSeparator(pathContIni());

    if (!QFileInfo::exists(pathAppIni()) && !QDir().mkpath(pathAppIni())) {
        problems.add(pathAppIni(), QStringLiteral("la cartella dei dati non si può creare."));
        return;
    }
    const QString destination = withSeparator(pathAppIni());

    for (const SeedFile& seed : kSeedFiles) {
        const QString name = QString::fromLatin1(seed.name);
        TIRVANA_LOG(QStringLiteral("File...: ") + name);
        const QString from = source + name;
        const QString to = destination + name;
        TIRVANA_LOG(QStringLiteral("itmOrig: ") + from);
        TIRVANA_LOG(QStringLiteral("itmDest: ") + to);

        // QFile::copy does not overwrite an existing file, so a file due for replacement is
        // removed first; if removal fails the old copy stays and this file is skipped.
        if (seed.replacedAtEachStart && QFileInfo::exists(to)) {
            QFile old(to);
            if (old.remove()) {
                TIRVANA_LOG(QStringLiteral("itmDest: ") + to + QStringLiteral(" -> Cancellato!"));
            } else {
                problems.add(to,
                             QStringLiteral("non si può sostituire con la copia nuova (") + old.errorString()
                                 + QStringLiteral(")."));
                continue;
            }
        }
        // A failed copy is logged and recorded, and the loop goes on with the next seed file.
        if (!QFileInfo::exists(to)) {
            QFile original(from);
            if (original.copy(to)) {
                // A copy keeps the seed's read-only bit; the user's files must stay writable.
                QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
                TIRVANA_LOG(QStringLiteral("itmDest: ") + to + QStringLiteral(" -> Copiato!"));
            } else {
                TIRVANA_LOG(QStringLiteral("itmDest: ") + to + QStringLiteral(" -> Copia non riuscita!"));
                problems.add(to,
                             QStringLiteral("la copia iniziale non è riuscita (") + original.errorString()
                                 + QStringLiteral(")."));
            }
        }
    }

    TIRVANA_LOG(QStringLiteral("##### COPIA FILES END #####"));
}
