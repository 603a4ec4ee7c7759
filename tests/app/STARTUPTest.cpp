/*
 * Tests STARTUP, which builds the program's folder paths from a program folder and a data folder,
 * and whose CreaCartelleProgramma copies the seed files from pathContIni to pathAppIni. The
 * fixture gives each test its own temporary program and data folders. makeSeedFolder fills the
 * seed folder through a STARTUP built over those same folders, so its paths agree with the object
 * under test. Outcomes are read from the copied files, the log lines, the problems list and the
 * faked dialogs.
 */
#include "STARTUP.h"
#include "Fakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The four seed files; each is written as "seed " plus its name, so a test can tell a seed copy
// from content it wrote itself.
const QStringList kSeedNames = { QStringLiteral("Tirvana.s3db"), QStringLiteral("Tirvana_ini.s3db"),
                                 QStringLiteral("UserData.s3db"), QStringLiteral("TVN_128.png") };

class STARTUPTest : public ::testing::Test
{
protected:
    // The ASSERT stops the test if the temporary root could not be made; both folders exist before
    // any STARTUP is built.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        exeFolder = root.filePath(QStringLiteral("program"));
        dataFolder = root.filePath(QStringLiteral("data"));
        QDir().mkpath(exeFolder);
        QDir().mkpath(dataFolder);
    }

    // Creates pathContIni and writes each named file there; the path already ends in a separator,
    // so the name is appended directly.
    void makeSeedFolder(const QStringList& names = kSeedNames)
    {
        STARTUP start(exeFolder, dataFolder);
        QDir().mkpath(start.pathContIni());
        for (const QString& name : names)
            write(start.pathContIni() + name, "seed " + name.toUtf8());
    }

    // An ASSERT inside a void helper returns only from the helper, not from the test. QFile closes
    // on destruction, so the content is on disk when write returns.
    static void write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Returns an empty array for a missing or unreadable file, so tests compare content without a
    // separate existence check.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir root;
    QString exeFolder;
    QString dataFolder;
};

TEST_F(STARTUPTest, PathsEndInASeparatorWithOrWithoutOneGiven)
{
    const STARTUP plain(exeFolder, dataFolder);
    const STARTUP trailing(exeFolder + QDir::separator(), dataFolder + QDir::separator());
    // The two objects agree whether or not the folders were given with a trailing separator.
    EXPECT_EQ(plain.pathAppData(), trailing.pathAppData());
    EXPECT_EQ(plain.pathContents(), trailing.pathContents());
    // pathAppData is the data folder in native separators, then a fixed subfolder name and a final
    // separator.
    EXPECT_EQ(plain.pathAppData(),
              QDir::toNativeSeparators(dataFolder) + QDir::separator() + QStringLiteral("example.tirvana.Tirvana")
                  + QDir::separator());
    // pathAppIni and pathContIni are appended to the two base paths, so they keep the trailing
    // separator.
    EXPECT_EQ(plain.pathAppIni(), plain.pathAppData() + QStringLiteral("IniFiles") + QDir::separator());
    EXPECT_EQ(plain.pathContIni(),
              plain.pathContents() + QStringLiteral("Tirvana Resources") + QDir::separator()
                  + QStringLiteral("IniFiles") + QDir::separator());
}

TEST_F(STARTUPTest, FirstStartCreatesTheFoldersAndCopiesEveryFile)
{
    makeSeedFolder();
    STARTUP start(exeFolder, dataFolder);
    start.CreaCartelleProgramma();

    // The log is expected in this exact order: a start line, four lines for each file (name,
    // source, destination, destination with its copy result), then an end line.
    QStringList expected { QStringLiteral("##### COPIA FILES INI #####") };
    for (const QString& name : kSeedNames) {
        const QString from = start.pathContIni() + name;
        const QString to = start.pathAppIni() + name;
        expected << QStringLiteral("File...: ") + name << QStringLiteral("itmOrig: ") + from
                 << QStringLiteral("itmDest: ") + to
                 << QStringLiteral("itmDest: ") + to + QStringLiteral(" -> Copiato!");
        EXPECT_EQ(read(to), "seed " + name.toUtf8());
    }
    expected << QStringLiteral("##### COPIA FILES END #####");
    EXPECT_EQ(fakes::log().lines(), expected);
    // A complete first copy shows no dialog.
    EXPECT_TRUE(fakes::dialogs().calls().empty());
}

TEST_F(STARTUPTest, LaterStartsKeepTheUserDataAndRenewTheReferenceFiles)
{
    makeSeedFolder();
    STARTUP start(exeFolder, dataFolder);
    start.CreaCartelleProgramma();
    // The state after some use: both user databases hold the user's content, the reference
    // database is stale, and the seed icon has changed.
    write(start.pathAppIni() + QStringLiteral("Tirvana.s3db"), "the user's draws");
    write(start.pathAppIni() + QStringLiteral("UserData.s3db"), "the user's systems");
    write(start.pathAppIni() + QStringLiteral("Tirvana_ini.s3db"), "old reference");
    write(start.pathContIni() + QStringLiteral("TVN_128.png"), "new icon");
    // Cleared so the counts below cover only the second start.
    fakes::log().reset();

    start.CreaCartelleProgramma();

    EXPECT_EQ(read(start.pathAppIni() + QStringLiteral("Tirvana.s3db")), "the user's draws");
    EXPECT_EQ(read(start.pathAppIni() + QStringLiteral("UserData.s3db")), "the user's systems");
    // The two user databases are left as they were; the reference database and the icon are copied
    // again from the seed.
    EXPECT_EQ(read(start.pathAppIni() + QStringLiteral("Tirvana_ini.s3db")), "seed Tirvana_ini.s3db");
    EXPECT_EQ(read(start.pathAppIni() + QStringLiteral("TVN_128.png")), "new icon");
    const QStringList lines = fakes::log().lines();
    // Two deletions and two copies: only the reference database and the icon are replaced, and the
    // user databases are neither deleted nor copied.
    EXPECT_EQ(lines.filter(QStringLiteral("-> Cancellato!")).size(), 2);
    EXPECT_EQ(lines.filter(QStringLiteral("-> Copiato!")).size(), 2);
    EXPECT_TRUE(lines.contains(QStringLiteral("itmDest: ") + start.pathAppIni()
                               + QStringLiteral("Tirvana_ini.s3db -> Cancellato!")));

    // A user database the user deleted comes back from the seed copy.
    QFile::remove(start.pathAppIni() + QStringLiteral("UserData.s3db"));
    // On a later start, a user database the user removed is still copied again.
    start.CreaCartelleProgramma();
    EXPECT_EQ(read(start.pathAppIni() + QStringLiteral("UserData.s3db")), "seed UserData.s3db");
}

TEST_F(STARTUPTest, AMissingSeedFileIsReportedAsNotCopied)
{
    makeSeedFolder();
    STARTUP start(exeFolder, dataFolder);
    start.CreaCartelleProgramma();
    // The reference database's seed is removed after a first full copy, so the next start finds it
    // missing.
    QFile::remove(start.pathContIni() + QStringLiteral("Tirvana_ini.s3db"));
    fakes::log().reset();

    start.CreaCartelleProgramma();

    const QString to = start.pathAppIni() + QStringLiteral("Tirvana_ini.s3db");
    // The old copy is deleted before the copy is tried, so the destination ends up without the
    // file.
    EXPECT_FALSE(QFileInfo::exists(to));
    const QStringList lines = fakes::log().lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("itmDest: ") + to + QStringLiteral(" -> Cancellato!")));
    EXPECT_FALSE(lines.contains(QStringLiteral("itmDest: ") + to + QStringLiteral(" -> Copiato!")));
    EXPECT_TRUE(lines.contains(QStringLiteral("itmDest: ") + to + QStringLiteral(" -> Copia non riuscita!")));
    // The player is told, naming the file.
    ASSERT_EQ(start.problems.lines().size(), 1);
    // The problem line starts with the destination in native separators, then ": " and a reason.
    EXPECT_TRUE(start.problems.lines()[0].startsWith(QDir::toNativeSeparators(to) + QStringLiteral(": ")));
}

TEST_F(STARTUPTest, AnUnwritableDataFolderIsAProblemToTellNotASilentLog)
{
    makeSeedFolder();
    // A file where the data folder should be: no folder can be made there, whoever runs the test.
    ASSERT_TRUE(QDir(dataFolder).removeRecursively());
    QFile blocker(dataFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    STARTUP start(exeFolder, dataFolder);
    start.CreaCartelleProgramma();
    ASSERT_EQ(start.problems.lines().size(), 1);
    // The single problem starts with the app data folder's native path, and no dialog is shown for
    // it.
    EXPECT_TRUE(start.problems.text().startsWith(QDir::toNativeSeparators(start.pathAppData())));
    EXPECT_TRUE(fakes::dialogs().calls().empty());
}

TEST(STARTUPFolders, ARelativeXdgDataHomeIsIgnored)
{
    // The variable is saved, null when unset, so it can be put back exactly: unset again or set to
    // its earlier value.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // Test mode is switched off so QStandardPaths reads XDG_DATA_HOME rather than its test
    // locations; it is switched back on before the checks.
    QStandardPaths::setTestModeEnabled(false);
    qputenv("XDG_DATA_HOME", "relativa/dati");
    const QString ignored = STARTUP::UserDataFolder();
    qputenv("XDG_DATA_HOME", "/tmp/tirvana-xdg");
    const QString absolute = STARTUP::UserDataFolder();
    QStandardPaths::setTestModeEnabled(true);
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
    // Under the XDG base directory rule, a relative value is ignored in favour of the home
    // default, and an absolute value is used as given.
    EXPECT_EQ(ignored, QDir::homePath() + QStringLiteral("/.local/share"));
    EXPECT_EQ(absolute, QStringLiteral("/tmp/tirvana-xdg"));
}

TEST_F(STARTUPTest, MissingSeedFolderShowsOneMessageAndCopiesNothing)
{
    // No seed folder is made, so the source of the first file is missing.
    STARTUP start(exeFolder, dataFolder);
    start.CreaCartelleProgramma();

    const auto& calls = fakes::dialogs().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, QStringLiteral("messageBox"));
    // The message text is compared literally, as the dialog fake recorded it.
    EXPECT_EQ(calls[0].message, QStringLiteral("3. itmOrig.Exists = False"));
    // The data folder is still made, but the IniFiles folder is not, and the log stops after its
    // start line.
    EXPECT_TRUE(QFileInfo(start.pathAppData()).isDir());
    EXPECT_FALSE(QFileInfo::exists(start.pathAppIni()));
    EXPECT_EQ(fakes::log().lines(), QStringList { QStringLiteral("##### COPIA FILES INI #####") });
}

} // namespace
