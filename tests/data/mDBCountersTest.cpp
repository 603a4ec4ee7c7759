/*
 * Tests the counter tables ST01 to ST04 and the UP01 sync rows. Rows are created by the mDB insert
 * routines and fetched by the GetRs readers. They are then changed through the returned record set
 * with setValue and written back with UpdateRecord. The ST01 and ST02 sum figures are recomputed
 * from ES04 statistics rows and stored as rounded averages. Each test runs on the fixture's fresh
 * database and reads the fake log: inserts and updates write one line naming their table, and
 * empty reads write none.
 */
#include "DrawDatabase.h"

namespace {

// Only indexes 23 to 26 are set and the rest stay 0; index 26 is the truncated midpoint of the two
// distances, so (200, 1, 40) puts 20 there.
std::array<qint64, 39> figuresWithSum(qint64 sum, qint64 distMin, qint64 distMax)
{
    std::array<qint64, 39> figures {};
    figures[23] = sum; // ES04_SOMMA
    figures[24] = distMin;
    figures[25] = distMax;
    figures[26] = (distMin + distMax) / 2;
    return figures;
}

} // namespace

TEST_F(DrawDatabaseTest, CounterRowsAreCreatedReadAndWrittenBack)
{
    // Before any insert the readers return nullptr and log nothing, so an absent row is not
    // treated as an error.
    EXPECT_EQ(mDB::GetRs_ST01(), nullptr);
    EXPECT_EQ(mDB::GetRs_ST03(7), nullptr);
    EXPECT_TRUE(fakes::log().lines().isEmpty());

    ASSERT_TRUE(mDB::Insert_ST01());
    ASSERT_TRUE(mDB::Insert_ST02(2019));
    ASSERT_TRUE(mDB::Insert_ST03(7, 0));
    ASSERT_TRUE(mDB::Insert_ST04(2019, 7, 0));
    EXPECT_EQ(
        fakes::log().lines(),
        (QStringList { QStringLiteral("INSERT INTO ST01_TOTAL_STATS"), QStringLiteral("INSERT INTO ST02_YEAR_STATS"),
                       QStringLiteral("INSERT INTO ST03_NUMBERS -> Num: 7"),
                       QStringLiteral("INSERT INTO ST04_YEAR_NUMBERS -> Num: 7") }));

    // A second row 1 is refused.
    fakes::log().reset();
    // The refused insert returns false and still leaves one log line.
    EXPECT_FALSE(mDB::Insert_ST01());
    EXPECT_EQ(fakes::log().lines().size(), 1);

    // The caller edits the counters through the record set and writes them back.
    const RecordSetPtr totals = mDB::GetRs_ST01();
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->int64(0, QStringLiteral("ST01_PARI")), 0);
    EXPECT_TRUE(totals->isNull(0, QStringLiteral("ST01_SOMMA_MIN")));
    totals->setValue(0, QStringLiteral("ST01_PARI"), totals->int64(0, QStringLiteral("ST01_PARI")) + 3);
    ASSERT_TRUE(mDB::DB->UpdateRecord(*totals, 0));
    ASSERT_TRUE(mDB::DB->Commit());
    EXPECT_EQ(mDB::GetRs_ST01()->int64(0, QStringLiteral("ST01_PARI")), 3);

    const RecordSetPtr number = mDB::GetRs_ST03(7);
    ASSERT_TRUE(number);
    EXPECT_TRUE(number->isNull(0, QStringLiteral("ST03_LAST")));
    number->setValue(0, QStringLiteral("ST03_COUNT"), 1);
    number->setValue(0, QStringLiteral("ST03_LAST"), QDate(2019, 1, 3));
    number->setValue(0, QStringLiteral("ST03_LAST_ANNO"), 2019);
    number->setValue(0, QStringLiteral("ST03_LAST_CONCORSO"), 1);
    ASSERT_TRUE(mDB::DB->UpdateRecord(*number, 0));
    const RecordSetPtr again = mDB::GetRs_ST03(7);
    EXPECT_EQ(again->int64(0, QStringLiteral("ST03_COUNT")), 1);
    EXPECT_EQ(again->date(0, QStringLiteral("ST03_LAST"))->date(), QDate(2019, 1, 3));

    ASSERT_TRUE(mDB::GetRs_ST02(2019));
    EXPECT_EQ(mDB::GetRs_ST02(2020), nullptr);
    ASSERT_TRUE(mDB::GetRs_ST04(2019, 7));
    EXPECT_EQ(mDB::GetRs_ST04(2020, 7), nullptr);
}

TEST_F(DrawDatabaseTest, SumFiguresAreRecomputedFromTheStatisticsRows)
{
    ASSERT_TRUE(mDB::Insert_ST01());
    ASSERT_TRUE(mDB::Insert_ST02(2019));
    ASSERT_TRUE(mDB::Insert_ST02(2020));
    // With no statistics rows every figure is NULL.
    ASSERT_TRUE(mDB::Update_ST01_SOMME());
    EXPECT_TRUE(mDB::GetRs_ST01()->isNull(0, QStringLiteral("ST01_SOMMA_MED")));

    ASSERT_TRUE(mDB::Insert_ES04(2019, 1, std::nullopt, figuresWithSum(200, 1, 40)));
    ASSERT_TRUE(mDB::Insert_ES04(2019, 2, std::nullopt, figuresWithSum(201, 2, 42)));
    fakes::log().reset();
    // With sums 200 and 201 the average is 200.5, stored as 201. The distance minimums average (1
    // + 2) / 2 = 1.5, stored as 2, and the maximums (40 + 42) / 2 = 41. 2020 has a row but no
    // statistics, so its figures stay NULL.
    ASSERT_TRUE(mDB::Update_ST01_SOMME());
    ASSERT_TRUE(mDB::Update_ST02_SOMME(2019));
    ASSERT_TRUE(mDB::Update_ST02_SOMME(2020));
    ASSERT_TRUE(mDB::Update_ST02_SOMME(2031)); // no row: nothing changes
    // Every update logs one line, even the one for 2031, which matches no row.
    EXPECT_EQ(fakes::log().lines(),
              (QStringList { QStringLiteral("UPDATE ST01_TOTAL_STATS"), QStringLiteral("UPDATE ST02_YEAR_STATS"),
                             QStringLiteral("UPDATE ST02_YEAR_STATS"), QStringLiteral("UPDATE ST02_YEAR_STATS") }));
    const RecordSetPtr totals = mDB::GetRs_ST01();
    EXPECT_EQ(totals->value(0, QStringLiteral("ST01_SOMMA_MED")), QVariant(qint64(201))); // 200.5 rounds up
    EXPECT_EQ(totals->int64(0, QStringLiteral("ST01_SOMMA_MIN")), 200);
    EXPECT_EQ(totals->int64(0, QStringLiteral("ST01_SOMMA_MAX")), 201);
    EXPECT_EQ(totals->int64(0, QStringLiteral("ST01_DIST_MIN_MED")), 2); // 1.5
    EXPECT_EQ(totals->int64(0, QStringLiteral("ST01_DIST_MAX_MED")), 41);
    EXPECT_EQ(mDB::GetRs_ST02(2019)->int64(0, QStringLiteral("ST02_SOMMA_MED")), 201);
    EXPECT_TRUE(mDB::GetRs_ST02(2020)->isNull(0, QStringLiteral("ST02_SOMMA_MED")));

    ASSERT_TRUE(mDB::Insert_ES04(2019, 3, std::nullopt, figuresWithSum(200, 1, 40)));
    ASSERT_TRUE(mDB::Update_ST01_SOMME());
    EXPECT_EQ(mDB::GetRs_ST01()->int64(0, QStringLiteral("ST01_SOMMA_MED")), 200); // 200.33
}

TEST_F(DrawDatabaseTest, SyncPositionIsTheNewestRow)
{
    EXPECT_EQ(mDB::GetRs_UP01(), nullptr);
    EXPECT_TRUE(fakes::log().lines().isEmpty());
    ASSERT_TRUE(mDB::Insert_UP01(2011, 0));
    EXPECT_EQ(fakes::log().lines(), QStringList { QStringLiteral("INSERT INTO UP01_SYNC") });
    RecordSetPtr position = mDB::GetRs_UP01();
    ASSERT_TRUE(position);
    EXPECT_EQ(position->int64(0, QStringLiteral("UP01_LAST_ANNO")), 2011);

    ASSERT_TRUE(mDB::Insert_UP01(2019, 150));
    ASSERT_TRUE(mDB::Insert_UP01(2020, 3));
    // (2020, 3) counts as newer than (2019, 150): the newest row is chosen by year first, then by
    // contest.
    EXPECT_EQ(mDB::GetRs_UP01()->int64(0, QStringLiteral("UP01_LAST_CONCORSO")), 3);
    ASSERT_TRUE(mDB::Insert_UP01(2020, 12));
    position = mDB::GetRs_UP01();
    // The reader returns just that one row, however many rows are stored.
    ASSERT_EQ(position->RecordCount(), 1);
    EXPECT_EQ(position->int64(0, QStringLiteral("UP01_LAST_CONCORSO")), 12);

    // The engine moves the newest row forward in place.
    position->setValue(0, QStringLiteral("UP01_LAST_CONCORSO"), 13);
    ASSERT_TRUE(mDB::DB->UpdateRecord(*position, 0));
    EXPECT_EQ(mDB::GetRs_UP01()->int64(0, QStringLiteral("UP01_LAST_CONCORSO")), 13);
    // The four inserts remain four rows; writing back the newest one changed it in place without
    // adding another.
    EXPECT_EQ(count("UP01_SYNC"), 4);
}
