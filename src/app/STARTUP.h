#pragma once

#include <QString>

/// The per-user data folder and the seed files copied into it at every start.
///
/// The two base folders come from the caller: main() passes the executable's folder and the
/// platform's per-user data folder; tests pass temporary folders. Every path ends in the
/// platform's separator.
class STARTUP
{
public:
    /// The program's folder name inside the per-user data folder, fixed once for every start.
    static inline const QString kProgramFolderName = QStringLiteral("example.tirvana.Tirvana");

    STARTUP(QString executableFolder, QString userDataFolder);

    /// Creates the per-user folder and its "IniFiles" sub-folder and brings the seed files into
    /// it: the user's databases only when missing, the reference copy and the icon every time.
    /// When the seed folder is missing it shows one message and copies nothing.
    void CreaCartelleProgramma() const;

    /// The folder that holds the executable.
    QString pathContents() const;
    /// The program's own folder inside the per-user data folder.
    QString pathAppData() const;
    /// Where the databases and the notification icon live.
    QString pathAppIni() const;
    /// The seed folder: "Tirvana Resources/IniFiles" beside the executable.
    QString pathContIni() const;
    /// The resources folder beside the executable ("Tirvana Resources"), which holds the pictures.
    QString pathResources() const;

    /// The folder's native path with a separator at its end.
    static QString withSeparator(const QString& folder);

private:
    QString m_executableFolder;
    QString m_userDataFolder;
};
