#pragma once

#include <QString>
#include <QStringList>

/// What went wrong with the data folder and its files during one start-up. Each problem is
/// logged when it is added; the main window tells the player all of them in one message once it
/// has opened.
class StartupProblems
{
public:
    /// Adds "file: cause" (the file's full path, the cause in the player's words).
    void add(const QString& file, const QString& cause);
    bool isEmpty() const { return m_lines.isEmpty(); }
    /// One paragraph per problem, in the order they came.
    QString text() const { return m_lines.join(QStringLiteral("\n\n")); }
    const QStringList& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    QStringList m_lines;
};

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
    /// A folder or copy that fails is added to `problems`.
    void CreaCartelleProgramma();

    /// The platform's per-user data folder ($XDG_DATA_HOME, or ~/.local/share). A relative
    /// XDG_DATA_HOME is ignored, as the XDG rules ask, so the folder never depends on the
    /// current directory.
    static QString UserDataFolder();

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

    /// The problems met so far, told to the player by the main window.
    StartupProblems problems;

private:
    QString m_executableFolder;
    QString m_userDataFolder;
};
