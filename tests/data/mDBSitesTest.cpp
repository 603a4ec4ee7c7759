/*
 * Tests the betting-site table TB01_GIOCAONLINE, whose rows are upserted by code, and the version
 * kept in row 1 of IM01_SETTINGS. site() builds a record with only id, code and URL set, leaving
 * the other fields at the struct's defaults. urlOf() reads the URL stored for an exact code
 * through the fixture's cell(), quoting the code with SqlString.
 */
#include "AppVersion.h"
#include "DrawDatabase.h"

namespace {

TB01_GIOCAONLINE site(qint64 id, const QString& code, const QString& url)
{
    TB01_GIOCAONLINE record;
    record.TB01_ID = id;
    record.TB01_CODICE = code;
    record.TB01_URL = url;
    return record;
}

QString urlOf(DrawDatabaseTest& test, const QString& code)
{
    // SqlString doubles the apostrophe in a code such as L'OTTO so the literal stays intact.
    return test
        .cell(QStringLiteral("select TB01_URL from TB01_GIOCAONLINE where TB01_CODICE = ") + mDB::SqlString(code))
        .toString();
}

} // namespace

TEST_F(DrawDatabaseTest, BettingSitesAreUpsertedByTheirTrimmedCode)
{
    // Emptying the table makes GetRs_TB01 report no rows as nullptr, and the log reset drops the
    // delete's output.
    mDB::DB->SQLExecute(QStringLiteral("delete from TB01_GIOCAONLINE"));
    fakes::log().reset();
    EXPECT_EQ(mDB::GetRs_TB01(), nullptr);

    TB01_GIOCAONLINE first = site(5, QStringLiteral("  SISAL "), QStringLiteral("https://a.example/"));
    first.TB01_HTMLFOCUS_WIN = true;
    first.TB01_INITIALTABS_MAC = 4;
    first.TB01_DATAREG = QDateTime(QDate(2024, 3, 5), QTime(20, 0, 0));
    ASSERT_TRUE(mDB::InsertUpdate_TB01(first));
    // The same code again, with other blanks and values: the row is rewritten, not doubled.
    ASSERT_TRUE(mDB::InsertUpdate_TB01(site(9, QStringLiteral("SISAL\t"), QStringLiteral("https://b.example/"))));
    ASSERT_TRUE(mDB::InsertUpdate_TB01(site(2, QStringLiteral("L'OTTO"), QStringLiteral("https://c.example/"))));
    ASSERT_TRUE(mDB::InsertUpdate_TB01(site(3, QStringLiteral("L'OTTO"), QStringLiteral("https://d.example/"))));
    EXPECT_TRUE(fakes::log().lines().isEmpty());

    EXPECT_EQ(count("TB01_GIOCAONLINE"), 2);
    EXPECT_EQ(urlOf(*this, QStringLiteral("SISAL")), QStringLiteral("https://b.example/"));
    EXPECT_EQ(urlOf(*this, QStringLiteral("L'OTTO")), QStringLiteral("https://d.example/"));

    const RecordSetPtr rows = mDB::GetRs_TB01();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->RecordCount(), 2);
    // Rows come back in ascending TB01_ID: 3 for L'OTTO, then 9 for SISAL. SISAL's second write
    // came from a bare site() record, so its flag reads 0 and its date NULL, replacing what the
    // first call stored.
    EXPECT_EQ(rows->int64(0, QStringLiteral("TB01_ID")), 3); // ascending identifier
    EXPECT_EQ(rows->int64(1, QStringLiteral("TB01_ID")), 9);
    EXPECT_EQ(rows->int64(1, QStringLiteral("TB01_HTMLFOCUS_WIN")), 0);
    EXPECT_TRUE(rows->isNull(1, QStringLiteral("TB01_DATAREG")));
    // The tab settings a new row gets from the table's defaults.
    EXPECT_EQ(rows->int64(0, QStringLiteral("TB01_TABFORSS_WIN")), 1);
    EXPECT_EQ(rows->int64(0, QStringLiteral("TB01_TABAFTERSS_MAC")), 1);
    EXPECT_EQ(rows->int64(0, QStringLiteral("TB01_TABAFTERDOUBLENUN_WIN")), 0);
}

TEST_F(DrawDatabaseTest, BettingSiteDatesAndFlagsAreStoredOnInsert)
{
    TB01_GIOCAONLINE record = site(12, QStringLiteral("NUOVO"), QStringLiteral("https://n.example/"));
    record.TB01_DATAREG = QDateTime(QDate(2024, 3, 5), QTime(20, 0, 0));
    record.TB01_HTMLFOCUS_MAC = true;
    ASSERT_TRUE(mDB::InsertUpdate_TB01(record));
    // The registration date is stored as "yyyy-MM-dd HH:mm:ss" text, the change date stays NULL on
    // a fresh insert, and a true flag is stored as 1.
    EXPECT_EQ(cell("select TB01_DATAREG from TB01_GIOCAONLINE where TB01_ID = 12").toString(),
              QStringLiteral("2024-03-05 20:00:00"));
    EXPECT_TRUE(cell("select TB01_DATAMOD from TB01_GIOCAONLINE where TB01_ID = 12").isNull());
    EXPECT_EQ(cell("select TB01_HTMLFOCUS_MAC from TB01_GIOCAONLINE where TB01_ID = 12").toInt(), 1);
}

TEST_F(DrawDatabaseTest, VersionIsReadAndWrittenOnRowOne)
{
    // A fresh fixture database already holds the application's version.
    EXPECT_EQ(mDB::GetDatabaseVersion(), AppVersion::VersioneMaxjMin());
    // Writing trims the trailing blank and keeps an apostrophe. Reading doesn't trim, as the "
    // 2.47 " set by hand shows.
    ASSERT_TRUE(mDB::AggiornaVersioneDatabase(QStringLiteral("2.48 ")));
    EXPECT_EQ(mDB::GetDatabaseVersion(), QStringLiteral("2.48"));
    ASSERT_TRUE(mDB::AggiornaVersioneDatabase(QStringLiteral("x'y")));
    EXPECT_EQ(mDB::GetDatabaseVersion(), QStringLiteral("x'y"));
    mDB::DB->SQLExecute(QStringLiteral("update IM01_SETTINGS set IM01_VERSION = ' 2.47 '"));
    EXPECT_EQ(mDB::GetDatabaseVersion(), QStringLiteral(" 2.47 "));
    EXPECT_TRUE(fakes::log().lines().isEmpty());

    // The reference copy is read on its own connection; one that failed to open reads empty.
    DbSQLite reference;
    reference.setDatabaseFile(path);
    ASSERT_TRUE(reference.Connect(true));
    // GetDatabaseVersionIni reads whatever connection it is given. This one, open on the same
    // file, sees the same row; an unopened connection reads empty text and logs nothing.
    EXPECT_EQ(mDB::GetDatabaseVersionIni(reference), QStringLiteral(" 2.47 "));
    DbSQLite missing;
    missing.setDatabaseFile(dir.filePath(QStringLiteral("none.s3db")));
    missing.Connect();
    EXPECT_EQ(mDB::GetDatabaseVersionIni(missing), QString());

    // Without row 1: empty text, and an update that changes nothing.
    mDB::DB->SQLExecute(QStringLiteral("delete from IM01_SETTINGS"));
    EXPECT_EQ(mDB::GetDatabaseVersion(), QString());
    EXPECT_TRUE(mDB::AggiornaVersioneDatabase(AppVersion::VersioneMaxjMin()));
    EXPECT_EQ(count("IM01_SETTINGS"), 0);
    EXPECT_TRUE(fakes::log().lines().isEmpty());
}

TEST_F(DrawDatabaseTest, AFailedVersionUpdateIsReportedAsAFailure)
{
    // With the table dropped, the read gives empty text, and the update returns false with one log
    // line carrying the SQLite code and message.
    mDB::DB->SQLExecute(QStringLiteral("drop table IM01_SETTINGS"));
    fakes::log().reset();
    EXPECT_EQ(mDB::GetDatabaseVersion(), QString());
    EXPECT_FALSE(mDB::AggiornaVersioneDatabase(AppVersion::VersioneMaxjMin()));
    EXPECT_EQ(fakes::log().lines(),
              QStringList { QStringLiteral("mDB.AggiornaVersioneDatabase - ErrorCode: 1 - ErrorMessage: no such table: "
                                           "IM01_SETTINGS") });
}

TEST_F(DrawDatabaseTest, ABettingSiteTableWithoutAColumnFailsTheUpdate)
{
    ASSERT_TRUE(mDB::InsertUpdate_TB01(site(4, QStringLiteral("SNAI"), QStringLiteral("https://a.example/"))));
    // Once a column the upsert writes is gone, the update fails, the row keeps its old URL, and
    // the log names the missing column.
    ASSERT_TRUE(mDB::DB->SQLExecute(QStringLiteral("alter table TB01_GIOCAONLINE drop column TB01_INITIALTABS_MAC")));
    fakes::log().reset();
    EXPECT_FALSE(mDB::InsertUpdate_TB01(site(4, QStringLiteral("SNAI"), QStringLiteral("https://b.example/"))));
    EXPECT_EQ(urlOf(*this, QStringLiteral("SNAI")), QStringLiteral("https://a.example/"));
    EXPECT_FALSE(fakes::log().lines().filter(QStringLiteral("TB01_INITIALTABS_MAC")).isEmpty());
}
