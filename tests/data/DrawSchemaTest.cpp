#include "AppVersion.h"
#include "DrawDatabase.h"

#include <QFileInfo>

namespace {

/// Every table of the draw database with the columns the program reads and writes.
const std::vector<std::pair<QString, QStringList>>& expectedTables()
{
    // A lambda run once builds the list in a function-local static, and every later call returns
    // the same vector.
    static const auto tables = [] {
        std::vector<std::pair<QString, QStringList>> t;
        QStringList es01 { "ES01_ANNO", "ES01_CONCORSO", "ES01_DATA", "ES01_NUM1", "ES01_NUM2", "ES01_NUM3",
                           "ES01_NUM4", "ES01_NUM5",     "ES01_NUM6", "ES01_NUMJ", "ES01_NUMSS" };
        t.emplace_back("ES01_ESTRAZIONI", es01);
        QStringList es02 { "ES02_ANNO", "ES02_CONCORSO", "ES02_DATA", "ES02_MONTEPREMIO", "ES02_JACKPOT" };
        // Each prize tier adds a count column and a quota column, in the order of
        // mDB::kPrizeTiers.
        for (const char* tier : mDB::kPrizeTiers)
            es02 << QStringLiteral("ES02_NUMWIN_") + tier << QStringLiteral("ES02_QUOTA_") + tier;
        t.emplace_back("ES02_MONTEPREMI", es02);
        t.emplace_back("ES03_INFO",
                       QStringList { "ES03_ANNO", "ES03_CONCORSO", "ES03_DATA", "ES03_NUMTOTWIN", "ES03_IMPTOTWIN",
                                     "ES03_YOUTUBE" });
        QStringList es04 { "ES04_ANNO", "ES04_CONCORSO", "ES04_DATA" };
        for (const char* figure : mDB::kES04Figures)
            es04 << QString::fromLatin1(figure);
        t.emplace_back("ES04_STATS", es04);
        // One counter list serves both statistics tables. Only the prefix and the leading key
        // column differ.
        const QStringList counters { "01_10",     "11_20",        "21_30",        "31_40",     "41_50",
                                     "51_60",     "61_70",        "71_80",        "81_90",     "01_15",
                                     "16_30",     "31_45",        "46_60",        "61_75",     "76_90",
                                     "01_30",     "31_60",        "61_90",        "01_45",     "46_90",
                                     "PARI",      "DISPARI",      "CONSECUTIVI",  "SOMMA_MIN", "SOMMA_MAX",
                                     "SOMMA_MED", "DIST_MIN_MED", "DIST_MAX_MED", "DIST_MED" };
        QStringList st01 { "ST01_ID" };
        QStringList st02 { "ST02_ANNO" };
        for (const QString& c : counters) {
            st01 << "ST01_" + c;
            st02 << "ST02_" + c;
        }
        t.emplace_back("ST01_TOTAL_STATS", st01);
        t.emplace_back("ST02_YEAR_STATS", st02);
        t.emplace_back(
            "ST03_NUMBERS",
            QStringList { "ST03_NUMBER", "ST03_COUNT", "ST03_LAST", "ST03_LAST_ANNO", "ST03_LAST_CONCORSO" });
        t.emplace_back("ST04_YEAR_NUMBERS",
                       QStringList { "ST04_ANNO", "ST04_NUMBER", "ST04_COUNT", "ST04_LAST", "ST04_LAST_ANNO",
                                     "ST04_LAST_CONCORSO" });
        t.emplace_back("ST05_NUM_RITARDI", QStringList { "ST05_ID", "ST05_NUMBER", "ST05_RITARDO" });
        t.emplace_back("UP01_SYNC", QStringList { "UP01_LAST_ANNO", "UP01_LAST_CONCORSO" });
        t.emplace_back("TB01_GIOCAONLINE",
                       QStringList { "TB01_ID", "TB01_DATAREG", "TB01_DATAMOD", "TB01_CODICE", "TB01_URL",
                                     "TB01_HTMLFOCUS_WIN", "TB01_HTMLFOCUS_MAC", "TB01_INITIALTABS_WIN",
                                     "TB01_INITIALTABS_MAC", "TB01_TABAFTERDOUBLENUN_WIN", "TB01_TABAFTERDOUBLENUN_MAC",
                                     "TB01_TABFORSS_WIN", "TB01_TABFORSS_MAC", "TB01_TABAFTERSS_WIN",
                                     "TB01_TABAFTERSS_MAC" });
        t.emplace_back("TB02_STATS_DOPPIE", QStringList { "TB02_NUMS" });
        t.emplace_back("TB03_STATS_TRIPLE", QStringList { "TB03_NUMS" });
        t.emplace_back("TB06_STATS_GEMELLI_1", QStringList { "TB06_NUMS" });
        t.emplace_back("TB07_STATS_GEMELLI_2", QStringList { "TB07_NUMS" });
        t.emplace_back("TB08_STATS_GEMELLI_3", QStringList { "TB08_NUMS" });
        t.emplace_back("IM01_SETTINGS", QStringList { "IM01_ID", "IM01_VERSION" });
        return t;
    }();
    return tables;
}

void expectDrawSchema(DbSQLite& db)
{
    QStringList actualTables;
    // Names starting with sqlite_ belong to SQLite itself. Sorting by name makes the list
    // comparable with the sorted expected names.
    const RecordSetPtr names = db.SQLSelect(QStringLiteral(
        "select name from sqlite_master where type = 'table' and name not like 'sqlite_%' order by name"));
    for (int r = 0; r < names->RecordCount(); ++r)
        actualTables << names->text(r, QStringLiteral("name"));
    QStringList expectedNames;
    for (const auto& [table, columns] : expectedTables()) {
        expectedNames << table;
        // A table that does not exist yields no columns here, so its column check fails as well.
        const RecordSetPtr info = db.SQLSelect(QStringLiteral("pragma table_info(%1)").arg(table));
        QStringList actual;
        for (int r = 0; r < info->RecordCount(); ++r)
            actual << info->text(r, QStringLiteral("name"));
        EXPECT_EQ(actual, columns) << table.toStdString();
    }
    // The expected list is kept in declaration order for the column checks and sorted only for the
    // comparison of names.
    expectedNames.sort();
    EXPECT_EQ(actualTables, expectedNames);
}

} // namespace

TEST_F(DrawDatabaseTest, SchemaHoldsEveryTableAndTheLookupKeys)
{
    expectDrawSchema(*mDB::DB);
    // 4005 equals 90·89/2, and 117480 equals 90·89·88/6, the numbers of pairs and triples from
    // 1–90.
    EXPECT_EQ(count("TB02_STATS_DOPPIE"), 4005);
    EXPECT_EQ(count("TB03_STATS_TRIPLE"), 117480);
    EXPECT_EQ(count("TB06_STATS_GEMELLI_1"), 8);
    EXPECT_EQ(count("TB07_STATS_GEMELLI_2"), 28);
    EXPECT_EQ(count("TB08_STATS_GEMELLI_3"), 56);
    // The keys are the numbers joined by '-' in ascending order, so '22-11-88' is absent.
    EXPECT_EQ(cell("select count(*) from TB02_STATS_DOPPIE where TB02_NUMS in ('5-23', '1-90', '89-90')").toInt(), 3);
    EXPECT_EQ(cell("select count(*) from TB03_STATS_TRIPLE where TB03_NUMS = '11-22-88'").toInt(), 1);
    EXPECT_EQ(cell("select count(*) from TB03_STATS_TRIPLE where TB03_NUMS = '22-11-88'").toInt(), 0);
    // The single twins compare equal to the integer draw columns.
    ASSERT_TRUE(mDB::Insert_ES01(2024, 1, std::nullopt, 11, 20, 30, 40, 50, 88, 1, 2));
    // The single draw row has 11 and 88 in its first and last number columns, and each matches one
    // twin value.
    EXPECT_EQ(cell("select count(*) from ES01_ESTRAZIONI, TB06_STATS_GEMELLI_1 "
                   "where TB06_NUMS = ES01_NUM1 or TB06_NUMS = ES01_NUM6")
                  .toInt(),
              2);
    // The shipped archive is empty; the version and the betting sites are there.
    EXPECT_EQ(count("ES02_MONTEPREMI") + count("UP01_SYNC") + count("ST05_NUM_RITARDI"), 0);
    // The stored version must equal the one the program expects.
    EXPECT_EQ(mDB::GetDatabaseVersion(), AppVersion::VersioneMaxjMin());
    // The fresh database carries twelve site rows, while the seed check below counts the eleven
    // with a positive TB01_ID.
    EXPECT_EQ(count("TB01_GIOCAONLINE"), 12);
}

TEST(DrawSeedFiles, BothShippedCopiesHoldTheDrawSchema)
{
    for (const char* name : { "Tirvana.s3db", "Tirvana_ini.s3db" }) {
        DbSQLite db;
        // The folder comes from the TIRVANA_RESOURCES_DIR build macro.
        db.setDatabaseFile(QStringLiteral(TIRVANA_RESOURCES_DIR "/IniFiles/") + QString::fromLatin1(name));
        ASSERT_TRUE(db.Connect(true)) << name;
        expectDrawSchema(db);
        const RecordSetPtr sites = db.SQLSelect(QStringLiteral("select TB01_CODICE, TB01_URL from TB01_GIOCAONLINE "
                                                               "where TB01_ID > 0"));
        ASSERT_EQ(sites->RecordCount(), 11);
        for (int r = 0; r < sites->RecordCount(); ++r)
            EXPECT_TRUE(sites->text(r, QStringLiteral("TB01_URL")).startsWith(QStringLiteral("https://")));
    }
}
