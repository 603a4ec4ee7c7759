/*
 * Tests the delay readers: the ST05 history of gaps between appearances of a number, and the
 * current delay counted over the draw archive across years. They also cover the forecast list,
 * which filters and orders numbers by these figures, and the likeable numbers that most often come
 * in the draw after a given one. Draws are built with the year helper and written by
 * synthetic::writeArchive, or ST05 rows are inserted directly. Some tests then drop a table, to
 * check that a failing read gives its neutral result and logs one line.
 */
#include "DrawDatabase.h"
#include "SyntheticArchive.h"

#include <map>

namespace {

using synthetic::draw;

/// Draws of one year numbered from 1, each holding the numbers filler..filler+5 unless listed.
std::vector<synthetic::Draw> year(int anno, int count, const std::map<int, std::array<int, 6>>& special = {})
{
    std::vector<synthetic::Draw> draws;
    for (int c = 1; c <= count; ++c) {
        const auto it = special.find(c);
        const std::array<int, 6> nums
            = it != special.end() ? it->second : std::array<int, 6> { 60, 61, 62, 63, 64, 65 };
        // Draw c is dated January 1 plus c days, so dates rise with the contest number within a
        // year.
        draws.push_back(draw(anno, c, QDate(anno, 1, 1).addDays(c), nums));
    }
    return draws;
}

void append(std::vector<synthetic::Draw>& to, const std::vector<synthetic::Draw>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

TEST_F(DrawDatabaseTest, DelayHistoryOfANumber)
{
    // Number 7 gets the delays 3, 4, 4 and 10; number 8 gets the single delay 1.
    for (const auto& [number, delay] :
         std::vector<std::pair<int, int>> { { 7, 3 }, { 7, 4 }, { 8, 1 }, { 7, 4 }, { 7, 10 } })
        ASSERT_TRUE(mDB::DB->execute(QStringLiteral("insert into ST05_NUM_RITARDI (ST05_NUMBER, ST05_RITARDO) "
                                                    "values (?, ?)"),
                                     { number, delay }));
    EXPECT_EQ(mDB::GetRs_ST05_TotUscite(7), 4);
    EXPECT_EQ(mDB::GetRs_ST05_MaxValore(7), 10);
    // The mean is taken over the delays at or above the second argument and truncated. With 0 it
    // is 21 / 4 = 5.25, giving 5, and with 4 it is (4 + 4 + 10) / 3 = 6. With 11 no delay is left
    // and the result is 0, while a negative threshold keeps every delay, just like 0.
    EXPECT_EQ(mDB::GetRs_ST05_ValoreMedio(7, 0), 5);
    EXPECT_EQ(mDB::GetRs_ST05_ValoreMedio(7, 4), 6);
    EXPECT_EQ(mDB::GetRs_ST05_ValoreMedio(7, 11), 0);
    EXPECT_EQ(mDB::GetRs_ST05_ValoreMedio(7, -5), 5);
    // Numbers with no rows, including values outside 1..90, give 0 or nullptr without logging.
    for (qint64 missing : { 0, 9, 91, -1 }) {
        EXPECT_EQ(mDB::GetRs_ST05_TotUscite(missing), 0);
        EXPECT_EQ(mDB::GetRs_ST05_MaxValore(missing), 0);
        EXPECT_EQ(mDB::GetRs_ST05(missing), nullptr);
    }
    const RecordSetPtr sevens = mDB::GetRs_ST05(7);
    ASSERT_TRUE(sevens);
    std::vector<qint64> delays;
    for (int r = 0; r < sevens->RecordCount(); ++r)
        delays.push_back(sevens->int64(r, QStringLiteral("ST05_RITARDO")));
    EXPECT_EQ(delays, (std::vector<qint64> { 3, 4, 4, 10 }));
    // With no argument the reader lists the rows of every number.
    EXPECT_EQ(mDB::GetRs_ST05()->RecordCount(), 5);
    EXPECT_TRUE(fakes::log().lines().isEmpty());

    // Once the table is gone the reader falls back to 0 and logs one line.
    mDB::DB->SQLExecute(QStringLiteral("drop table ST05_NUM_RITARDI"));
    EXPECT_EQ(mDB::GetRs_ST05_MaxValore(7), 0);
    EXPECT_EQ(fakes::log().lines().size(), 1);
}

TEST_F(DrawDatabaseTest, CurrentDelayCountsTheDrawsSinceAcrossYears)
{
    // Year L with 150 draws, a year of 156 between, three draws so far in Y.
    std::vector<synthetic::Draw> draws
        = year(2018, 150, { { 100, { 1, 2, 3, 4, 5, 6 } }, { 140, { 10, 11, 12, 13, 14, 15 } } });
    append(draws, year(2019, 156, { { 150, { 20, 21, 22, 23, 24, 25 } } }));
    append(draws, year(2020, 3, { { 3, { 30, 31, 32, 33, 34, 35 } } }));
    ASSERT_TRUE(synthetic::writeArchive(*mDB::DB, draws));

    // The current delay counts the draws after the newest one holding the number: the rest of that
    // year, every whole year between, and the draws so far in the latest year.
    EXPECT_EQ(mDB::GetRs_ST05_RitardoAttuale(30), 0); // in the latest draw
    EXPECT_EQ(mDB::GetRs_ST05_RitardoAttuale(20), 6 + 3); // 150 of 156 in the year before
    EXPECT_EQ(mDB::GetRs_ST05_RitardoAttuale(1), 50 + 156 + 3); // two years back
    EXPECT_EQ(mDB::GetRs_ST05_RitardoAttuale(10), 10 + 156 + 3);
    EXPECT_EQ(mDB::GetRs_ST05_RitardoAttuale(60), 1); // the filler, last in draw 2 of 2020
    EXPECT_EQ(mDB::GetRs_ST05_RitardoAttuale(89), 0); // never drawn
}

TEST_F(DrawDatabaseTest, CurrentDelayOfTheSpecimenCases)
{
    std::vector<synthetic::Draw> draws
        = year(2019, 150, { { 140, { 10, 11, 12, 13, 14, 15 } }, { 150, { 20, 21, 22, 23, 24, 25 } } });
    append(draws, year(2020, 3));
    ASSERT_TRUE(synthetic::writeArchive(*mDB::DB, draws));
    // 20 is in the last 2019 draw, so only the three 2020 draws follow it; 10, in draw 140, has 10
    // more draws in 2019 plus those 3.
    EXPECT_EQ(mDB::GetRs_ST05_RitardoAttuale(20), 3);
    EXPECT_EQ(mDB::GetRs_ST05_RitardoAttuale(10), 13);
}

TEST_F(DrawDatabaseTest, DelayForecastFiltersAndOrders)
{
    // 7 comes out at draws 1, 5, 10 and 12 of 15: delays 3, 4, 1; current 3.
    // 8 comes out once, at draw 14: no delays; current 1. 9 comes out at 2 and 15: delay 12; current 0.
    std::vector<synthetic::Draw> draws = year(2020, 15,
                                              { { 1, { 7, 40, 41, 42, 43, 44 } },
                                                { 2, { 9, 40, 41, 42, 43, 44 } },
                                                { 5, { 7, 45, 46, 47, 48, 49 } },
                                                { 10, { 7, 45, 46, 47, 48, 49 } },
                                                { 12, { 7, 45, 46, 47, 48, 49 } },
                                                { 14, { 8, 45, 46, 47, 48, 49 } },
                                                { 15, { 9, 50, 51, 52, 53, 54 } } });
    ASSERT_TRUE(synthetic::writeArchive(*mDB::DB, draws));
    // Gives the row index holding the number, or -1 when the number is missing or rs is null.
    const auto row = [](const RecordSetPtr& rs, qint64 number) {
        for (int r = 0; rs && r < rs->RecordCount(); ++r)
            if (rs->int64(r, QStringLiteral("NUMERO")) == number)
                return r;
        return -1;
    };
    const RecordSetPtr all = mDB::GetRsPronosticoRitardi(mDB::PronosticoFiltro::Tutti, mDB::PronosticoOrdine::Numero);
    ASSERT_TRUE(all);
    const int seven = row(all, 7);
    ASSERT_GE(seven, 0);
    EXPECT_EQ(all->int64(seven, QStringLiteral("NUM_USCITE")), 4);
    EXPECT_EQ(all->int64(seven, QStringLiteral("RIT_MASSIMO")), 4);
    EXPECT_EQ(all->int64(seven, QStringLiteral("RIT_MEDIO")), 2); // (3 + 4 + 1) / 3
    EXPECT_EQ(all->int64(seven, QStringLiteral("ROTTURA")), 0);
    EXPECT_EQ(all->int64(seven, QStringLiteral("RIT_ATTUALE")), 3);
    // RIT_MEDIO truncates 8 / 3 to 2, the same value GetRs_ST05_ValoreMedio reads from the ST05
    // rows of the same archive.
    EXPECT_EQ(all->int64(seven, QStringLiteral("RIT_ATTUALE")), mDB::GetRs_ST05_RitardoAttuale(7));
    EXPECT_EQ(all->int64(seven, QStringLiteral("RIT_MEDIO")), mDB::GetRs_ST05_ValoreMedio(7, 0));
    const int eight = row(all, 8);
    // 8 came out only once and has no delay, so both its maximum and its mean are NULL.
    EXPECT_TRUE(all->isNull(eight, QStringLiteral("RIT_MASSIMO")));
    EXPECT_TRUE(all->isNull(eight, QStringLiteral("RIT_MEDIO")));
    // 7 is the lowest number drawn, so it heads the list ordered by number.
    EXPECT_EQ(all->int64(0, QStringLiteral("NUMERO")), 7);

    const RecordSetPtr fromBreak
        = mDB::GetRsPronosticoRitardi(mDB::PronosticoFiltro::AttualeDaRottura, mDB::PronosticoOrdine::Nessuno);
    EXPECT_EQ(fromBreak->RecordCount(), all->RecordCount());
    const RecordSetPtr fromAverage
        = mDB::GetRsPronosticoRitardi(mDB::PronosticoFiltro::AttualeDaMedio, mDB::PronosticoOrdine::RitAttuale);
    // The average filter keeps 7, whose current 3 is not below its average 2, and drops 8, which
    // has no average to compare with.
    EXPECT_GE(row(fromAverage, 7), 0);
    EXPECT_LT(row(fromAverage, 8), 0);
    EXPECT_LT(row(fromAverage, 9), 0); // current 0 below its average 12
    const RecordSetPtr fromMaximum
        = mDB::GetRsPronosticoRitardi(mDB::PronosticoFiltro::AttualeDaMassimo, mDB::PronosticoOrdine::RitMassimo);
    // The maximum filter drops 7, whose current delay 3 is below its maximum 4.
    EXPECT_LT(row(fromMaximum, 7), 0);
    const RecordSetPtr byCurrent
        = mDB::GetRsPronosticoRitardi(mDB::PronosticoFiltro::Tutti, mDB::PronosticoOrdine::RitAttuale);
    for (int r = 1; r < byCurrent->RecordCount(); ++r)
        EXPECT_GE(byCurrent->int64(r - 1, QStringLiteral("RIT_ATTUALE")),
                  byCurrent->int64(r, QStringLiteral("RIT_ATTUALE")));
    EXPECT_TRUE(fakes::log().lines().isEmpty());
}

TEST_F(DrawDatabaseTest, LikeableNumbers)
{
    const QDate d(2020, 1, 1);
    const auto A2020_1 = draw(2020, 1, d, { 7, 20, 30, 40, 50, 60 });
    const auto B2020_2 = draw(2020, 2, d.addDays(2), { 12, 40, 41, 42, 43, 44 });
    const auto C2020_3 = draw(2020, 3, d.addDays(4), { 7, 12, 80, 81, 82, 83 });
    const auto D2021_1 = draw(2021, 1, d.addDays(370), { 12, 40, 45, 46, 47, 48 });
    const auto E2021_2 = draw(2021, 2, d.addDays(372), { 7, 9, 10, 11, 13, 14 });
    const auto F2021_3 = draw(2021, 3, d.addDays(374), { 21, 22, 23, 24, 25, 26 });
    const auto G2021_4 = draw(2021, 4, d.addDays(376), { 7, 15, 16, 17, 18, 19 });
    // Stored out of draw order: the draw that follows is found by year and contest.
    ASSERT_TRUE(synthetic::writeArchive(*mDB::DB, { D2021_1, A2020_1, F2021_3, B2020_2, G2021_4, C2020_3, E2021_2 }));
    using A = std::array<qint64, 7>;
    // 7 is followed by 2020/2, 2021/1 (across the year) and 2021/3; the newest draw holding it
    // has no following draw. 12 and 40 twice, then the lowest numbers counted once.
    EXPECT_EQ(mDB::GetNumeriSimpatici(7), (A { 0, 12, 40, 21, 22, 23, 2 + 2 + 1 + 1 + 1 }));
    // 12 in three draws in a row: it follows itself and counts among its own likeable numbers.
    EXPECT_EQ(mDB::GetNumeriSimpatici(12), (A { 0, 7, 12, 9, 10, 11, 2 + 2 + 1 + 1 + 1 }));
    // Only in the oldest draw: the draw after it counts.
    EXPECT_EQ(mDB::GetNumeriSimpatici(20), (A { 0, 12, 40, 41, 42, 43, 5 }));
    // Only in the newest draw: nothing follows it yet.
    EXPECT_EQ(mDB::GetNumeriSimpatici(15), (A {}));
    // Each result holds 0 in the first slot, then the five most frequent followers, then their
    // summed counts. Ties go to the lower number, so 7 comes before 12 and 21 before 41. 89 was
    // never drawn and gets all zeros.
    EXPECT_EQ(mDB::GetNumeriSimpatici(89), (A {}));
    EXPECT_EQ(mDB::GetNumeriSimpatici(0), (A {}));
    EXPECT_TRUE(fakes::log().lines().isEmpty());
    // Values outside 1..90 in a following draw are not counted.
    ASSERT_TRUE(mDB::DB->SQLExecute(
        QStringLiteral("update ES01_ESTRAZIONI set ES01_NUM1 = 95 where ES01_ANNO = 2020 and ES01_CONCORSO = 2")));
    // With 95 in place of 12 in 2020/2, 12 follows 7 only once, so 40 alone leads with two, and 12
    // becomes the lowest of the single counts.
    EXPECT_EQ(mDB::GetNumeriSimpatici(7), (A { 0, 40, 12, 21, 22, 23, 2 + 1 + 1 + 1 + 1 }));
    mDB::DB->SQLExecute(QStringLiteral("drop table ES01_ESTRAZIONI"));
    // Without the draw table the reader returns an all-zero array and logs one line.
    EXPECT_EQ(mDB::GetNumeriSimpatici(7), (A {}));
    EXPECT_EQ(fakes::log().lines().size(), 1);
}
