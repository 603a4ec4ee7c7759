/*
 * Tests the distribution readers over the draw archive: number counts per 15-, 30- and 45-wide
 * range with their totals, and the average sum. They also cover even and odd counts, distances,
 * the average prize per tier and a number's monthly appearances. rowsOf flattens a record set into
 * text, so a whole result is compared in one expectation. Several tests also check the empty and
 * missing-table cases, where readers return nullptr or rows of NULL and log once per failure.
 */
#include "DrawDatabase.h"
#include "SyntheticArchive.h"

namespace {

using synthetic::draw;

QDate day(int month, int d = 1)
{
    return QDate(2020, month, d);
}

/// Each row of a record set as "col=value" texts, in row order.
QStringList rowsOf(const RecordSetPtr& rs)
{
    QStringList rows;
    for (int r = 0; rs && r < rs->RecordCount(); ++r) {
        QStringList cells;
        // Each cell is trimmed toText output, so a NULL cell ends with nothing after the equals
        // sign, as in "GRP1=".
        for (int c = 0; c < rs->FieldCount(); ++c)
            cells << rs->ColumnName(c) + QLatin1Char('=') + RecordSet::toText(rs->value(r, c)).trimmed();
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

} // namespace

TEST_F(DrawDatabaseTest, RangeGroupDistributionsAndTotals)
{
    // 15-range counts (1,1,1,1,1,1) twice and (2,0,1,1,1,1) once.
    ASSERT_TRUE(synthetic::writeArchive(*mDB::DB,
                                        { draw(2020, 1, day(1), { 15, 16, 45, 46, 75, 76 }),
                                          draw(2020, 2, day(1, 3), { 1, 20, 40, 50, 70, 80 }),
                                          draw(2020, 3, day(1, 5), { 2, 3, 33, 55, 66, 89 }) }));
    // Each distinct pattern is one row, with VOLTE counting its draws; here the pattern seen twice
    // comes first.
    EXPECT_EQ(
        rowsOf(mDB::GetRs_Gruppi15()),
        (QStringList { "ES04_01_15=1 ES04_16_30=1 ES04_31_45=1 ES04_46_60=1 ES04_61_75=1 ES04_76_90=1 VOLTE=2",
                       "ES04_01_15=2 ES04_16_30=0 ES04_31_45=1 ES04_46_60=1 ES04_61_75=1 ES04_76_90=1 VOLTE=1" }));
    // The totals add each column over all draws: GRP1 is 1 + 1 + 2 = 4 and GRP2 is 1 + 1 + 0 = 2.
    EXPECT_EQ(rowsOf(mDB::GetRs_Gruppi15Tot()), QStringList { "GRP1=4 GRP2=2 GRP3=3 GRP4=3 GRP5=3 GRP6=3" });
    // Every draw has two numbers in each 30-wide range, so a single pattern covers all three
    // draws.
    EXPECT_EQ(rowsOf(mDB::GetRs_Gruppi30()), QStringList { "ES04_01_30=2 ES04_31_60=2 ES04_61_90=2 VOLTE=3" });
    EXPECT_EQ(rowsOf(mDB::GetRs_Gruppi30Tot()), QStringList { "GRP1=6 GRP2=6 GRP3=6" });
    EXPECT_EQ(rowsOf(mDB::GetRs_Gruppi45()), QStringList { "ES04_01_45=3 ES04_46_90=3 VOLTE=3" });
    EXPECT_EQ(rowsOf(mDB::GetRs_Gruppi45Tot()), QStringList { "GRP1=9 GRP2=9" });
    // A statistics row without its draw counts nowhere.
    ASSERT_TRUE(mDB::Insert_ES04(2030, 1, std::nullopt, std::array<qint64, 39> { 6 }));
    EXPECT_EQ(rowsOf(mDB::GetRs_Gruppi15Tot()), QStringList { "GRP1=4 GRP2=2 GRP3=3 GRP4=3 GRP5=3 GRP6=3" });
}

TEST_F(DrawDatabaseTest, RangeGroupsOnAnEmptyArchiveAndAMissingTable)
{
    // On an empty archive the pattern reader returns nullptr, while the totals reader gives one
    // row of NULL sums; neither logs.
    EXPECT_EQ(mDB::GetRs_Gruppi15(), nullptr);
    EXPECT_EQ(rowsOf(mDB::GetRs_Gruppi45Tot()), QStringList { "GRP1= GRP2=" });
    EXPECT_TRUE(fakes::log().lines().isEmpty());
    mDB::DB->SQLExecute(QStringLiteral("drop table ES04_STATS"));
    EXPECT_EQ(mDB::GetRs_Gruppi30(), nullptr);
    EXPECT_EQ(mDB::GetRs_Gruppi30Tot(), nullptr);
    // Each of the two readers logs one line for the dropped table.
    EXPECT_EQ(fakes::log().lines().size(), 2);
}

TEST_F(DrawDatabaseTest, SumsEvenOddAndDistances)
{
    // Before any draw the average sum is absent, but the distance and parity readers still give
    // their labelled rows with empty values.
    EXPECT_EQ(mDB::GetRs_MediaSomme(), nullptr);
    EXPECT_EQ(rowsOf(mDB::GetRs_Distanze()),
              (QStringList { "TIPO=Max VALORE=", "TIPO=Media VALORE=", "TIPO=Min. VALORE=" }));
    EXPECT_EQ(rowsOf(mDB::GetRs_PariDispari()), (QStringList { "tipo=Dispari VALORE=", "tipo=Pari VALORE=" }));

    ASSERT_TRUE(synthetic::writeArchive(
        *mDB::DB,
        { draw(2020, 1, day(1), { 1, 2, 3, 4, 5, 6 }), draw(2020, 2, day(1, 3), { 10, 20, 30, 40, 50, 61 }) }));
    const RecordSetPtr parity = mDB::GetRs_PariDispari();
    ASSERT_TRUE(parity);
    // Draw 1 has three even and three odd numbers, and draw 2 has five even and one odd. The means
    // are therefore 4 and 2, with Dispari in row 0 and Pari in row 1.
    EXPECT_EQ(parity->text(1, QStringLiteral("TIPO")), QStringLiteral("Pari"));
    EXPECT_DOUBLE_EQ(parity->real(1, QStringLiteral("VALORE")), 4.0);
    EXPECT_DOUBLE_EQ(parity->real(0, QStringLiteral("VALORE")), 2.0);

    // Sums 21 and 211; distances (1, 1, 1) and (10, 11, 10).
    EXPECT_EQ(rowsOf(mDB::GetRs_MediaSomme()),
              (QStringList { "TIPO=Max VALORE=211", "TIPO=Media VALORE=116", "TIPO=Min. VALORE=21" }));
    const RecordSetPtr distances = mDB::GetRs_Distanze();
    EXPECT_EQ(rowsOf(distances),
              (QStringList { "TIPO=Max VALORE=6.0", "TIPO=Media VALORE=6.0", "TIPO=Min. VALORE=6.0" }));

    // The distance rows follow the stored ST01 figures, not the draws: after this update Max shows
    // ST01_DIST_MAX_MED, Media ST01_DIST_MED and Min. ST01_DIST_MIN_MED.
    mDB::DB->SQLExecute(QStringLiteral("update ST01_TOTAL_STATS set ST01_DIST_MIN_MED = 3, ST01_DIST_MAX_MED = 25, "
                                       "ST01_DIST_MED = 14"));
    EXPECT_EQ(rowsOf(mDB::GetRs_Distanze()),
              (QStringList { "TIPO=Max VALORE=25.0", "TIPO=Media VALORE=14.0", "TIPO=Min. VALORE=3.0" }));

    mDB::DB->SQLExecute(QStringLiteral("drop table ES01_ESTRAZIONI"));
    EXPECT_EQ(mDB::GetRs_PariDispari(), nullptr);
    ASSERT_EQ(fakes::log().lines().size(), 1);
    EXPECT_TRUE(fakes::log().lines()[0].startsWith(QStringLiteral("GetRs_PariDispari(): 1 - ")));
}

TEST_F(DrawDatabaseTest, AveragePrizeLeavesOutTiersThatPaidNothing)
{
    const RecordSetPtr empty = mDB::GetRs_MediaVincite();
    ASSERT_TRUE(empty);
    // With no prize rows the averages come back as 0.0, not NULL.
    EXPECT_EQ(rowsOf(empty),
              QStringList { "MEDIA_QUOTA_2=0.0 MEDIA_QUOTA_3=0.0 MEDIA_QUOTA_4=0.0 MEDIA_QUOTA_5=0.0 "
                            "MEDIA_QUOTA_6=0.0 MEDIA_QUOTA_5P=0.0" });
    const double quotas2[] = { 10.0, 20.0, 0.0 };
    const double quotas3[] = { 1.0, 1.0, 2.0 };
    for (int i = 0; i < 3; ++i) {
        mDB::PrizeTable prizes;
        prizes.tiers[0].quota = quotas2[i];
        prizes.tiers[1].quota = quotas3[i];
        ASSERT_TRUE(mDB::Insert_ES02(2020, i + 1, std::nullopt, prizes));
    }
    mDB::DB->SQLExecute(QStringLiteral("update ES02_MONTEPREMI set ES02_QUOTA_4 = NULL"));
    const RecordSetPtr averages = mDB::GetRs_MediaVincite();
    // Zero quotas are left out: tier 2 averages (10 + 20) / 2 = 15, not 10. Tier 3 averages 4 / 3,
    // stored as 1.33, and tier 4, which is NULL in every row, gives 0.0.
    EXPECT_DOUBLE_EQ(averages->real(0, QStringLiteral("MEDIA_QUOTA_2")), 15.0);
    EXPECT_DOUBLE_EQ(averages->real(0, QStringLiteral("MEDIA_QUOTA_3")), 1.33);
    EXPECT_DOUBLE_EQ(averages->real(0, QStringLiteral("MEDIA_QUOTA_4")), 0.0);
    EXPECT_FALSE(averages->isNull(0, QStringLiteral("MEDIA_QUOTA_5P")));
    mDB::DB->SQLExecute(QStringLiteral("drop table ES02_MONTEPREMI"));
    // The log is reset after the drop, so only the reader's failure is counted.
    fakes::log().reset();
    EXPECT_EQ(mDB::GetRs_MediaVincite(), nullptr);
    EXPECT_EQ(fakes::log().lines().size(), 1);
}

TEST_F(DrawDatabaseTest, MonthlyAppearancesOfANumber)
{
    ASSERT_TRUE(synthetic::writeArchive(
        *mDB::DB,
        { draw(2020, 1, day(3, 3), { 7, 20, 30, 40, 50, 60 }), draw(2020, 2, day(3, 10), { 1, 2, 3, 4, 5, 7 }),
          draw(2020, 3, day(3, 12), { 1, 2, 3, 4, 5, 6 }), draw(2020, 4, day(7, 1), { 8, 9, 10, 11, 12, 7 }),
          draw(2021, 1, QDate(2021, 1, 2), { 7, 8, 9, 10, 11, 12 }) }));
    // 7 comes out twice in March and once in July 2020. The 2021 draw is not counted, and each
    // month is two-digit text.
    EXPECT_EQ(rowsOf(mDB::GetRs_ESXX_SumAnnoMesi(2020, 7)),
              (QStringList { "ANNO=2020 MESE=03 TOTALI=2", "ANNO=2020 MESE=07 TOTALI=1" }));
    // A number never drawn, a year without draws and an out-of-range number all give nullptr
    // without logging.
    EXPECT_EQ(mDB::GetRs_ESXX_SumAnnoMesi(2020, 89), nullptr);
    EXPECT_EQ(mDB::GetRs_ESXX_SumAnnoMesi(2019, 7), nullptr);
    EXPECT_EQ(mDB::GetRs_ESXX_SumAnnoMesi(2020, -1), nullptr);
    EXPECT_TRUE(fakes::log().lines().isEmpty());
}
