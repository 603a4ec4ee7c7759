/*
 * Tests how start-up opens the draw archive and the user database in a temporary folder: when an
 * older archive is swapped for the reference copy, how version texts are raised to the program's,
 * what happens to a damaged or missing archive, and how older user databases get their settings
 * table and saved-system columns. Each fixture test builds its files with the schema helpers and
 * DbSQLite, then calls startup::OpenDrawDatabase or OpenUserDatabase with a deadline. It then
 * reads the outcome through the globals mDB::DB and userDB::uDB, the fake log and the
 * StartupProblems collected.
 */
#include "DatabaseStartup.h"
#include "AppVersion.h"
#include "Fakes.h"
#include "STARTUP.h"
#include "Schema.h"
#include "mDB.h"
#include "userDB.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// The program's version, as the helpers below take versions.
const QByteArray kProgramVersion = AppVersion::VersioneMaxjMin().toLatin1();

class DatabaseStartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Ends with a slash so that file names can be appended directly, as in folder +
        // "Tirvana.s3db".
        folder = dir.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        // The globals outlive the fixture, so they are reset here; TearDown runs before the
        // fixture's members are destroyed, so their connections close before the temporary folder
        // is removed.
        mDB::DB.reset();
        userDB::uDB.reset();
    }

    /// A draw database at a version, marked by one draw of the given year.
    void drawDatabase(const char* name, const char* version, int markYear)
    {
        const QString path = folder + QString::fromLatin1(name);
        ASSERT_TRUE(schema::createDrawDatabase(path));
        DbSQLite db;
        db.setDatabaseFile(path);
        ASSERT_TRUE(db.Connect());
        // The version text goes into IM01_SETTINGS, and the mark is a single draw row; markYear
        // reads that year back to tell which file ended up open, 1990 for the original and 2024
        // for the reference copy in the tests below.
        ASSERT_TRUE(
            db.execute(QStringLiteral("update IM01_SETTINGS set IM01_VERSION = ?"), { QString::fromLatin1(version) }));
        ASSERT_TRUE(db.execute(QStringLiteral("insert into ES01_ESTRAZIONI (ES01_ANNO, ES01_CONCORSO) values (?, 1)"),
                               { markYear }));
    }
    int markYear()
    {
        // Reads the year of the first draw row of the open archive; gives 0 when the query fails
        // or the table is empty.
        const RecordSetPtr rs = mDB::DB->SQLSelect(QStringLiteral("select ES01_ANNO from ES01_ESTRAZIONI"));
        return rs && rs->RecordCount() ? static_cast<int>(rs->int64(0, QStringLiteral("ES01_ANNO"))) : 0;
    }
    bool logged(const QString& line) { return fakes::log().lines().contains(line); }

    QTemporaryDir dir;
    QString folder;
    // The seed folder handed to OpenUserDatabase.
    const QString seeds = QStringLiteral(TIRVANA_RESOURCES_DIR "/IniFiles/");
    StartupProblems problems;
};

} // namespace

TEST(StartupVersions, VersionNumbers)
{
    // The third part of a version is ignored ("2.47.0" gives 247, like "2.47"), surrounding spaces
    // are trimmed, and an empty text gives 0.
    EXPECT_EQ(startup::VersionNumber(QStringLiteral("2.47"), true), 247);
    EXPECT_EQ(startup::VersionNumber(QStringLiteral("2.47.0"), true), 247);
    EXPECT_EQ(startup::VersionNumber(QStringLiteral("1.00"), false), 100);
    EXPECT_EQ(startup::VersionNumber(QStringLiteral(" 2.13 "), true), 213);
    EXPECT_EQ(startup::VersionNumber(QString(), true), 0);
}

TEST_F(DatabaseStartupTest, AnOlderArchiveIsReplacedByTheReferenceCopy)
{
    drawDatabase("Tirvana.s3db", "2.40", 1990);
    drawDatabase("Tirvana_ini.s3db", kProgramVersion.constData(), 2024);
    // Version 2.40 is below the reference copy's, so the archive is overwritten and the decision
    // is logged.
    startup::OpenDrawDatabase(folder, problems, QDeadlineTimer(2000));
    EXPECT_TRUE(logged(QStringLiteral("bSovrascriviDB: SI")));
    EXPECT_EQ(markYear(), 2024);
    EXPECT_EQ(mDB::GetDatabaseVersion(), AppVersion::VersioneMaxjMin());
    // currVersionDB keeps the version the archive had before the swap, while GetDatabaseVersion
    // reports the new one; no ".nuovo" file is left behind.
    EXPECT_EQ(mDB::DB->currVersionDB, QStringLiteral("2.40"));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Tirvana.s3db.nuovo")));
}

TEST_F(DatabaseStartupTest, VersionTextsAreBroughtUpToTheProgram)
{
    struct Case
    {
        const char* draw;
        const char* reference;
        bool replaced;
        bool logged212;
        const char* after;
    };
    const char* program = kProgramVersion.constData();
    // Reading the rows: 2.10 and 2.12 log the "<= 212" step but 2.13 does not, so that step covers
    // versions up to 212; an archive at 2.50 with a copy at the program's version keeps 2.50 and
    // is not replaced.
    const Case cases[] = {
        { "2.10", "2.10", false, true, program },
        { "2.12", "2.12", false, true, program },
        { "2.13", "2.13", false, false, program },
        { "2.50", program, false, false, "2.50" },
        { program, program, false, false, program },
        // A reference copy newer than the program keeps its version, so the next start keeps the archive.
        { "2.40", "2.50", true, false, "2.50" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        // Each case starts from an empty folder, an empty log and no open archive, so nothing from
        // the previous case carries over.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        fakes::log().reset();
        mDB::DB.reset();
        drawDatabase("Tirvana.s3db", c.draw, 1990);
        drawDatabase("Tirvana_ini.s3db", c.reference, 2024);
        startup::OpenDrawDatabase(folder, problems, QDeadlineTimer(2000));
        EXPECT_EQ(logged(QStringLiteral("bSovrascriviDB: SI")), c.replaced);
        EXPECT_EQ(logged(QStringLiteral("iDbAppVersion <= 212")), c.logged212);
        EXPECT_EQ(mDB::GetDatabaseVersion(), QString::fromLatin1(c.after));
        EXPECT_EQ(markYear(), c.replaced ? 2024 : 1990);
    }
    // The start after the newer copy came in: nothing is replaced again.
    fakes::log().reset();
    mDB::DB.reset();
    // After the last case the archive holds the copy's 2.50, which is not older than the copy, so
    // a new start replaces nothing.
    startup::OpenDrawDatabase(folder, problems, QDeadlineTimer(2000));
    EXPECT_FALSE(logged(QStringLiteral("bSovrascriviDB: SI")));
}

TEST_F(DatabaseStartupTest, ADamagedArchiveIsLeftAloneAndAMissingOneComesFromTheCopy)
{
    drawDatabase("Tirvana_ini.s3db", kProgramVersion.constData(), 2024);
    {
        QFile damaged(folder + QStringLiteral("Tirvana.s3db"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        // 8192 bytes of 'x' are not a SQLite file; the test checks that those bytes survive
        // unchanged and that the "left as it was" line is logged exactly once.
        damaged.write(QByteArray(8192, 'x'));
    }
    startup::OpenDrawDatabase(folder, problems, QDeadlineTimer(2000));
    QFile damaged(folder + QStringLiteral("Tirvana.s3db"));
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), QByteArray(8192, 'x'));
    EXPECT_EQ(fakes::log().lines().filter(QStringLiteral("lasciato com'era")).size(), 1);

    mDB::DB.reset();
    // With the archive gone, the reference copy is used instead: the mark year is 2024 and the
    // connection is open.
    QFile::remove(folder + QStringLiteral("Tirvana.s3db"));
    startup::OpenDrawDatabase(folder, problems, QDeadlineTimer(2000));
    EXPECT_EQ(markYear(), 2024);
    EXPECT_TRUE(mDB::DB->isConnected());
}

namespace {

/// A user database of an older version: without the settings table and, as asked, without the
/// later columns of the saved-systems table.
void olderUserDatabase(const QString& path, const QStringList& missingColumns, const char* version)
{
    ASSERT_TRUE(schema::createUserDatabase(path));
    DbSQLite db;
    db.setDatabaseFile(path);
    ASSERT_TRUE(db.Connect());
    for (const QString& column : missingColumns)
        ASSERT_TRUE(db.SQLExecute(QStringLiteral("alter table SS01_SISTEMI drop column ") + column));
    // A null version drops the settings table, which gives the oldest form of the file; otherwise
    // the given version is stamped.
    if (version)
        ASSERT_TRUE(
            db.execute(QStringLiteral("update IM00_SETTINGS set IM00_VERSION = ?"), { QString::fromLatin1(version) }));
    else
        ASSERT_TRUE(db.SQLExecute(QStringLiteral("drop table IM00_SETTINGS")));
    // One saved system is inserted so that the upgrade has to fill the new columns for an existing
    // row.
    ASSERT_TRUE(db.SQLExecute(QStringLiteral("insert into SS01_SISTEMI (SS01_NOME) values ('vecchio')")));
}

// These two lists are the saved-system columns that are dropped to imitate older files.
const QStringList kFixed { "SS01_FISSA1", "SS01_FISSA1_NUM", "SS01_FISSA2", "SS01_FISSA2_NUM" };
const QStringList kGroups { "SS01_GRUPPO1", "SS01_GRUPPO1_MIN", "SS01_GRUPPO1_MAX", "SS01_GRUPPO1_NUMS",
                            "SS01_GRUPPO2", "SS01_GRUPPO2_MIN", "SS01_GRUPPO2_MAX", "SS01_GRUPPO2_NUMS",
                            "SS01_GRUPPO3", "SS01_GRUPPO3_MIN", "SS01_GRUPPO3_MAX", "SS01_GRUPPO3_NUMS" };

} // namespace

TEST_F(DatabaseStartupTest, OlderUserDatabasesAreUpgraded)
{
    const QString path = folder + QStringLiteral("UserData.s3db");
    olderUserDatabase(path, kFixed + kGroups, nullptr);
    startup::OpenUserDatabase(folder, seeds, problems, QDeadlineTimer(2000));
    EXPECT_TRUE(userDB::ChekIfTableExists(QStringLiteral("IM00_SETTINGS")));
    EXPECT_EQ(userDB::GetDatabaseVersion(), AppVersion::VersioneMaxjMin());
    const RecordSetPtr old = userDB::GetRs_SS01(0);
    ASSERT_TRUE(old);
    // After the upgrade the existing row reads 1 in SS01_GRUPPO3_MAX and null in
    // SS01_GRUPPO3_NUMS.
    EXPECT_EQ(old->int64(0, QStringLiteral("SS01_GRUPPO3_MAX")), 1);
    EXPECT_TRUE(old->isNull(0, QStringLiteral("SS01_GRUPPO3_NUMS")));
    // The upgraded file saves a whole system.
    EXPECT_GT(userDB::SaveSystem(SS01_SISTEMI {}, { ClsColonna { 1, 1, 2, 3, 4, 5, 6 } }), 0);
}

TEST_F(DatabaseStartupTest, APartlyUpgradedUserDatabaseIsCompleted)
{
    const QString path = folder + QStringLiteral("UserData.s3db");
    // Version 2.13 with the group columns only half there.
    olderUserDatabase(path, kGroups.mid(5), "2.13");
    startup::OpenUserDatabase(folder, seeds, problems, QDeadlineTimer(2000));
    EXPECT_EQ(userDB::GetDatabaseVersion(), AppVersion::VersioneMaxjMin());
    EXPECT_TRUE(userDB::uDB->CheckFiledExtist(QStringLiteral("SS01_SISTEMI"), QStringLiteral("SS01_GRUPPO3_NUMS")));
    EXPECT_TRUE(fakes::log().lines().filter(QStringLiteral("ErrorCode")).isEmpty());
}

TEST_F(DatabaseStartupTest, ACurrentUserDatabaseIsLeftAsItIs)
{
    ASSERT_TRUE(schema::createUserDatabase(folder + QStringLiteral("UserData.s3db")));
    startup::OpenUserDatabase(folder, seeds, problems, QDeadlineTimer(2000));
    EXPECT_EQ(userDB::GetDatabaseVersion(), AppVersion::VersioneMaxjMin());
    // A database already at the current version writes nothing at all to the log.
    EXPECT_TRUE(fakes::log().lines().isEmpty());
}

TEST_F(DatabaseStartupTest, AnUpgradeThatFailsIsNotStampedAndIsTold)
{
    const QString path = folder + QStringLiteral("UserData.s3db");
    olderUserDatabase(path, kGroups, "2.13");
    // Another program is writing to the file: it can be read, but every change of it fails.
    DbSQLite writer;
    writer.setDatabaseFile(path);
    ASSERT_TRUE(writer.Connect());
    // "begin immediate" takes the write lock and keeps it while writer stays connected; the
    // shorter 300 ms deadline limits how long the start waits.
    ASSERT_TRUE(writer.SQLExecute(QStringLiteral("begin immediate")));
    startup::OpenUserDatabase(folder, seeds, problems, QDeadlineTimer(300));
    // The version stays 2.13 and SS01_GRUPPO1 is still absent, so the upgrade is rolled back as a
    // whole; a single problem line reports SQLite code 5.
    EXPECT_EQ(userDB::GetDatabaseVersion(), QStringLiteral("2.13"));
    // Nothing of it is kept: the columns come all together at a later start.
    EXPECT_FALSE(userDB::uDB->CheckFiledExtist(QStringLiteral("SS01_SISTEMI"), QStringLiteral("SS01_GRUPPO1")));
    ASSERT_EQ(problems.lines().size(), 1);
    EXPECT_TRUE(problems.text().contains(QStringLiteral("in uso da un altro programma (codice 5: database is locked)")))
        << problems.text().toStdString();
    EXPECT_EQ(fakes::log().lines().filter(QStringLiteral("userDB.UpgradeSavedSystems - ROLLBACK")).size(), 1);
}

TEST_F(DatabaseStartupTest, AUserDatabaseWithoutTheProgramsTablesIsLeftAlone)
{
    const QString path = folder + QStringLiteral("UserData.s3db");
    olderUserDatabase(path, kGroups, "2.13");
    {
        DbSQLite db;
        db.setDatabaseFile(path);
        ASSERT_TRUE(db.Connect());
        // After the rename there is no SS01_SISTEMI; opening keeps version 2.13 and reports one
        // problem that names the table.
        ASSERT_TRUE(db.SQLExecute(QStringLiteral("alter table SS01_SISTEMI rename to SS01_ALTRO")));
    }
    startup::OpenUserDatabase(folder, seeds, problems, QDeadlineTimer(2000));
    EXPECT_EQ(userDB::GetDatabaseVersion(), QStringLiteral("2.13"));
    EXPECT_FALSE(userDB::ChekIfTableExists(QStringLiteral("SS01_SISTEMI")));
    ASSERT_EQ(problems.lines().size(), 1);
    EXPECT_TRUE(problems.text().contains(QStringLiteral("SS01_SISTEMI")));
}
