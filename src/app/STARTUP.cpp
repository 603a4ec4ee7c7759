#include "STARTUP.h"

#include "DebugLog.h"
#include "Seams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

struct SeedFile
{
    const char* name;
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

STARTUP::STARTUP(QString executableFolder, QString userDataFolder)
    : m_executableFolder(std::move(executableFolder))
    , m_userDataFolder(std::move(userDataFolder))
{ }

QString STARTUP::withSeparator(const QString& folder)
{
    QString path = QDir::toNativeSeparators(folder);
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

void STARTUP::CreaCartelleProgramma() const
{
    DebugLog::write(QStringLiteral("##### COPIA FILES INI #####"));

    if (!QFileInfo::exists(pathAppData()))
        QDir().mkpath(pathAppData());

    if (!QFileInfo(pathContIni()).isDir()) {
        seams::dialogs().messageBox(QStringLiteral("3. itmOrig.Exists = False"));
        return;
    }
    const QString source = withSeparator(pathContIni());

    if (!QFileInfo::exists(pathAppIni()))
        QDir().mkpath(pathAppIni());
    const QString destination = withSeparator(pathAppIni());

    for (const SeedFile& seed : kSeedFiles) {
        const QString name = QString::fromLatin1(seed.name);
        DebugLog::write(QStringLiteral("File...: ") + name);
        const QString from = source + name;
        const QString to = destination + name;
        DebugLog::write(QStringLiteral("itmOrig: ") + from);
        DebugLog::write(QStringLiteral("itmDest: ") + to);

        if (seed.replacedAtEachStart && QFileInfo::exists(to)) {
            if (QFile::remove(to))
                DebugLog::write(QStringLiteral("itmDest: ") + to + QStringLiteral(" -> Cancellato!"));
        }
        if (!QFileInfo::exists(to)) {
            if (QFile::copy(from, to)) {
                // A copy keeps the seed's read-only bit; the user's files must stay writable.
                QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
                DebugLog::write(QStringLiteral("itmDest: ") + to + QStringLiteral(" -> Copiato!"));
            } else {
                DebugLog::write(QStringLiteral("itmDest: ") + to + QStringLiteral(" -> Copia non riuscita!"));
            }
        }
    }

    DebugLog::write(QStringLiteral("##### COPIA FILES END #####"));
}
