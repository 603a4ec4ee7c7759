/*
 * Tests the draw routines: ES01 draws, ES02 prize tables, ES03 information and ES04 statistics
 * rows are inserted or updated. They are then read back through the joined GetRs_ESXX readers,
 * either keyed by year and contest or limited to the newest rows. The tests check the stored
 * values, the log line each write leaves and the newest-first order. They also check the neutral
 * results and log lines when a table is missing or the connection is closed or absent.
 */
#include "DrawDatabase.h"

namespace {

const QDateTime kDay(QDate(2019, 1, 3), QTime(0, 0));

// Tier i gets i * 10 winners and the quota base + i; the prize pool is base * 1000 and the jackpot
// base * 100000, so prizes(2) gives 2000 and 200000.
mDB::PrizeTable prizes(double base)
{
    mDB::PrizeTable table;
    table.montepremio = base * 1000;
    table.jackpot = base * 100000;
    for (size_t i = 0; i < table.tiers.size(); ++i)
        table.tiers[i] = { static_cast<qint64>(i) * 10, base + static_cast<double>(i) };
    return table;
}

} // namespace

TEST_F(DrawDatabaseTest, DrawIsStoredInPageOrderWithItsDate)
{
    // The six numbers are kept in the order given, not sorted, so 71 stays first and 22 sixth; the
    // last argument goes to ES01_NUMSS.
    ASSERT_TRUE(mDB::Insert_ES01(2019, 1, kDay, 71, 4, 38, 15, 90, 22, 7, 8));
    EXPECT_EQ(fakes::log().lines(), QStringList { QStringLiteral("INSERT INTO ES01_ESTRAZIONI") });
    const RecordSetPtr rs = mDB::GetRs_ESXX(2019, 1);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->int64(0, QStringLiteral("ES01_NUM1")), 71);
    EXPECT_EQ(rs->int64(0, QStringLiteral("ES01_NUM6")), 22);
    EXPECT_EQ(rs->int64(0, QStringLiteral("ES01_NUMSS")), 8);
    // The date is stored as yyyy-mm-dd text, which SQLite's strftime can read.
    EXPECT_EQ(rs->text(0, QStringLiteral("ES01_DATA")), QStringLiteral("2019-01-03"));
    EXPECT_EQ(cell("select strftime('%m', ES01_DATA) from ES01_ESTRAZIONI").toString(), QStringLiteral("01"));
    // A draw without its other rows is listed with NULL there.
    EXPECT_TRUE(rs->isNull(0, QStringLiteral("ES02_MONTEPREMIO")));
    EXPECT_TRUE(rs->isNull(0, QStringLiteral("ES04_SOMMA")));
}

TEST_F(DrawDatabaseTest, ASecondInsertOfTheSameDrawIsRefusedAndLogged)
{
    ASSERT_TRUE(mDB::Insert_ES01(2019, 1, std::nullopt, 1, 2, 3, 4, 5, 6, 7, 8));
    fakes::log().reset();
    // The refused duplicate leaves the first row as it was, including its NULL date, and logs one
    // line.
    EXPECT_FALSE(mDB::Insert_ES01(2019, 1, kDay, 9, 9, 9, 9, 9, 9, 9, 9));
    const QStringList lines = fakes::log().lines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("19 - "))) << lines[0].toStdString();
    EXPECT_EQ(count("ES01_ESTRAZIONI"), 1);
    EXPECT_TRUE(cell("select ES01_DATA from ES01_ESTRAZIONI").isNull());
}

TEST_F(DrawDatabaseTest, InformationInsertThenUpdateKeepsTheFirstDate)
{
    ASSERT_TRUE(mDB::Insert_ES03(2019, 1, kDay, 12, 1234567.891, QString()));
    // The update replaces the winner count, amount and text but keeps the date from the insert;
    // updating a missing row still returns true and logs.
    ASSERT_TRUE(mDB::Update_ES03(2019, 1, QDateTime(QDate(2020, 5, 5), QTime()), 99, 0, QStringLiteral("it's live")));
    ASSERT_TRUE(mDB::Update_ES03(2019, 2, kDay, 1, 1, QString())); // no such row: nothing changes
    EXPECT_EQ(fakes::log().lines(),
              (QStringList { QStringLiteral("INSERT INTO ES03_INFO"), QStringLiteral("UPDATE ES03_INFO"),
                             QStringLiteral("UPDATE ES03_INFO") }));
    // The draw is inserted after its information row, and the joined reader still finds the ES03
    // row.
    ASSERT_TRUE(mDB::Insert_ES01(2019, 1, kDay, 1, 2, 3, 4, 5, 6, 7, 8));
    const RecordSetPtr rs = mDB::GetRs_ESXX(1);
    EXPECT_EQ(rs->text(0, QStringLiteral("ES03_DATA")), QStringLiteral("2019-01-03"));
    EXPECT_EQ(rs->int64(0, QStringLiteral("ES03_NUMTOTWIN")), 99);
    EXPECT_DOUBLE_EQ(rs->real(0, QStringLiteral("ES03_IMPTOTWIN")), 0.0);
    EXPECT_EQ(rs->text(0, QStringLiteral("ES03_YOUTUBE")), QStringLiteral("it's live"));
    EXPECT_EQ(count("ES03_INFO"), 1);
}

TEST_F(DrawDatabaseTest, PrizeTableRoundTripsEveryTier)
{
    ASSERT_TRUE(mDB::Insert_ES01(2019, 1, kDay, 1, 2, 3, 4, 5, 6, 7, 8));
    ASSERT_TRUE(mDB::Insert_ES02(2019, 1, kDay, prizes(1000000 / 1936.27)));
    ASSERT_TRUE(mDB::Update_ES02(2019, 1, std::nullopt, prizes(2)));
    ASSERT_TRUE(mDB::Update_ES02(2030, 9, std::nullopt, prizes(3)));
    // mid(1) skips the ES01 insert line; the update of 2030/9, which has no row, still logs.
    EXPECT_EQ(fakes::log().lines().mid(1),
              (QStringList { QStringLiteral("INSERT INTO ES02_MONTEPREMI"), QStringLiteral("UPDATE ES02_MONTEPREMI"),
                             QStringLiteral("UPDATE ES02_MONTEPREMI") }));
    const RecordSetPtr rs = mDB::GetRs_ESXX(0);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->text(0, QStringLiteral("ES02_DATA")), QStringLiteral("2019-01-03"));
    EXPECT_DOUBLE_EQ(rs->real(0, QStringLiteral("ES02_MONTEPREMIO")), 2000.0);
    EXPECT_DOUBLE_EQ(rs->real(0, QStringLiteral("ES02_JACKPOT")), 200000.0);
    // Each suffix in kPrizeTiers names one winners column and one quota column, matching tiers[i]
    // in order.
    for (size_t i = 0; i < mDB::kPrizeTiers.size(); ++i) {
        const QString suffix = QString::fromLatin1(mDB::kPrizeTiers[i]);
        EXPECT_EQ(rs->int64(0, QStringLiteral("ES02_NUMWIN_") + suffix), static_cast<qint64>(i) * 10) << i;
        EXPECT_DOUBLE_EQ(rs->real(0, QStringLiteral("ES02_QUOTA_") + suffix), 2.0 + static_cast<double>(i)) << i;
    }
    // A lira prize is stored with two decimals.
    mDB::DB->SQLExecute(QStringLiteral("delete from ES02_MONTEPREMI"));
    ASSERT_TRUE(mDB::Insert_ES02(2019, 1, kDay, prizes(1000000 / 1936.27)));
    // 1000000 / 1936.27 is 516.457..., which reads back as 516.46.
    EXPECT_DOUBLE_EQ(cell("select ES02_QUOTA_2 from ES02_MONTEPREMI").toDouble(), 516.46);
}

TEST_F(DrawDatabaseTest, StatisticsRowHoldsEveryFigureInColumnOrder)
{
    std::array<qint64, 39> figures {};
    for (size_t i = 0; i < figures.size(); ++i)
        figures[i] = static_cast<qint64>(i) - 5; // negative values are written with their sign
    ASSERT_TRUE(mDB::Insert_ES04(2019, 1, std::nullopt, figures));
    EXPECT_EQ(fakes::log().lines(), QStringList { QStringLiteral("INSERT INTO ES04_STATS") });
    ASSERT_TRUE(mDB::Insert_ES01(2019, 1, kDay, 1, 2, 3, 4, 5, 6, 7, 8));
    const RecordSetPtr rs = mDB::GetRs_ESXX(2019, 1);
    // kES04Figures gives the column names in the same order as the figures array.
    for (size_t i = 0; i < figures.size(); ++i)
        EXPECT_EQ(rs->int64(0, QString::fromLatin1(mDB::kES04Figures[i])), figures[i]) << mDB::kES04Figures[i];
    // A nullopt date leaves ES04_DATA NULL.
    EXPECT_TRUE(rs->isNull(0, QStringLiteral("ES04_DATA")));
}

TEST_F(DrawDatabaseTest, JoinedReadersListNewestFirstByYearAndDraw)
{
    const std::pair<int, int> draws[] = { { 2019, 1 }, { 2019, 2 }, { 2019, 3 }, { 2020, 1 }, { 2020, 2 } };
    for (const auto& [year, draw] : draws)
        ASSERT_TRUE(mDB::Insert_ES01(year, draw, std::nullopt, draw, 2, 3, 4, 5, 6, 7, 8));
    const auto keys = [](const RecordSetPtr& rs) {
        QStringList list;
        for (int r = 0; rs && r < rs->RecordCount(); ++r)
            list << rs->text(r, QStringLiteral("ES01_ANNO")) + QLatin1Char('/')
                    + rs->text(r, QStringLiteral("ES01_CONCORSO"));
        return list;
    };
    // A single argument limits how many of the newest rows are returned: 0 and -1 give all five,
    // and 1 gives only the newest. Newest means highest year, then highest contest.
    EXPECT_EQ(keys(mDB::GetRs_ESXX(0)), (QStringList { "2020/2", "2020/1", "2019/3", "2019/2", "2019/1" }));
    EXPECT_EQ(keys(mDB::GetRs_ESXX(1)), QStringList { "2020/2" });
    EXPECT_EQ(keys(mDB::GetRs_ESXX(-1)).size(), 5);
    // When the flag is true, one year's draws are listed in descending order.
    EXPECT_EQ(keys(mDB::GetRs_ESXX_Anno(2019, false)), (QStringList { "2019/1", "2019/2", "2019/3" }));
    EXPECT_EQ(keys(mDB::GetRs_ESXX_Anno(2019, true)), (QStringList { "2019/3", "2019/2", "2019/1" }));
    EXPECT_EQ(keys(mDB::GetRs_ES01(mDB::ES01Order::NewestFirst)).first(), QStringLiteral("2020/2"));
    // Stored order here follows the order of insertion.
    EXPECT_EQ(keys(mDB::GetRs_ES01(mDB::ES01Order::Stored)).first(), QStringLiteral("2019/1"));
    fakes::log().reset();
    // Absent draws give nullptr without logging.
    EXPECT_EQ(mDB::GetRs_ESXX(2021, 1), nullptr);
    EXPECT_EQ(mDB::GetRs_ESXX_Anno(1999, true), nullptr);
    EXPECT_TRUE(fakes::log().lines().isEmpty());
}

TEST_F(DrawDatabaseTest, ReadersFailWithOneLineAndNoCrash)
{
    mDB::DB->SQLExecute(QStringLiteral("drop table ES01_ESTRAZIONI"));
    fakes::log().reset();
    EXPECT_EQ(mDB::GetRs_ES01(mDB::ES01Order::NewestFirst), nullptr);
    EXPECT_EQ(mDB::GetRs_ESXX(5), nullptr);
    const QStringList lines = fakes::log().lines();
    ASSERT_EQ(lines.size(), 2);
    // Each failing reader logs one line; of these two, only GetRs_ES01 prefixes its line with its
    // own name.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("mDB.GetRs_ES01 - 1 - no such table")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1 - ")));
}

TEST_F(DrawDatabaseTest, WithoutAnOpenDatabaseEveryRoutineGivesItsNeutralResult)
{
    // The routines are called first on a closed connection, then with no DB object at all. The six
    // calls leave five log lines, all starting with the same not-connected text.
    mDB::DB->Close();
    EXPECT_FALSE(mDB::Insert_ES01(2019, 1, kDay, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(mDB::GetRs_ESXX(0), nullptr);
    EXPECT_EQ(mDB::GetDatabaseVersion(), QString());
    mDB::DB.reset();
    EXPECT_FALSE(mDB::Insert_ST01());
    EXPECT_EQ(mDB::GetRs_UP01(), nullptr);
    EXPECT_FALSE(mDB::InsertUpdate_TB01(TB01_GIOCAONLINE {}));
    EXPECT_EQ(fakes::log().lines().size(), 5);
    for (const QString& line : fakes::log().lines())
        EXPECT_TRUE(line.startsWith(QStringLiteral("21 - database non connesso"))) << line.toStdString();
}
