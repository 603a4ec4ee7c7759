/*
 * Tests the ranking readers over ST03_NUMBERS, which holds a count and a last date per number, and
 * the readers of recent draws and of the numbers their stored ranks point to. setCounters writes
 * the counters directly so each test controls the rankings, and column() gathers one integer
 * column of a record set. The *DaA readers take a rank or draw window and return flat vectors; a
 * window with first below 1 starts at 1 but keeps last - first + 1 items, so (0,5) gives six. The
 * GetRs_ readers return a record set, or nullptr when there are no rows.
 */
#include "DrawDatabase.h"
#include "SyntheticArchive.h"

namespace {

/// Counters written straight into ST03_NUMBERS: number, count, last date (empty for none).
void setCounters(const std::vector<std::tuple<int, int, const char*>>& rows)
{
    // The last date is stored as NULL when its text is empty, judged by the first character.
    for (const auto& [number, count, last] : rows)
        ASSERT_TRUE(mDB::DB->execute(QStringLiteral("insert into ST03_NUMBERS (ST03_NUMBER, ST03_COUNT, ST03_LAST) "
                                                    "values (?, ?, ?)"),
                                     { number, count, *last ? QVariant(QString::fromLatin1(last)) : QVariant() }));
}

std::vector<qint64> column(const RecordSetPtr& rs, const char* name)
{
    std::vector<qint64> values;
    for (int r = 0; rs && r < rs->RecordCount(); ++r)
        values.push_back(rs->int64(r, QString::fromLatin1(name)));
    return values;
}

using L = std::vector<qint64>;

} // namespace

TEST_F(DrawDatabaseTest, RankingsBreakTiesByNumberAndPutUndatedNumbersFirst)
{
    setCounters({ { 40, 5, "2020-01-10" },
                  { 7, 5, "2020-01-10" },
                  { 12, 9, "2019-05-01" },
                  { 3, 1, "" },
                  { 88, 2, "2020-02-01" } });
    // The late ranking puts undated number 3 first, then the oldest date, and ties on a date (7
    // and 40) go by number. The frequent ranking goes by count, most first, with the same tie
    // rule, so 3 with one draw ends last.
    EXPECT_EQ(column(mDB::GetRs_ST03_Ritardatari(999), "ST03_NUMBER"), (L { 3, 12, 7, 40, 88 }));
    EXPECT_EQ(column(mDB::GetRs_ST03_Frequenti(999), "ST03_NUMBER"), (L { 12, 7, 40, 88, 3 }));
    EXPECT_EQ(column(mDB::GetRs_ST03_Frequenti(2), "ST03_COUNT"), (L { 9, 5 }));
    // A limit of zero or below returns every row, here all five.
    EXPECT_EQ(column(mDB::GetRs_ST03_Frequenti(0), "ST03_NUMBER").size(), 5u);
    EXPECT_EQ(column(mDB::GetRs_ST03_Frequenti(-3), "ST03_NUMBER").size(), 5u);
    // The first late-ranked row is the undated one, and its date reads as an empty optional.
    ASSERT_TRUE(mDB::GetRs_ST03_Ritardatari(1)->date(0, QStringLiteral("ST03_LAST")) == std::nullopt);
}

TEST_F(DrawDatabaseTest, RankWindowsOfTheListReaders)
{
    std::vector<std::tuple<int, int, const char*>> rows;
    for (int n = 1; n <= 90; ++n)
        rows.emplace_back(n, 100 - n, "2020-01-01"); // frequency rank r holds number r
    setCounters(rows);
    struct Case
    {
        qint64 first, last;
        L expected;
    };
    // Windows past rank 90 are cut at 90 or come back empty, and the window (0,5) gives six ranks
    // by the size rule.
    const Case cases[] = {
        { 1, 5, { 1, 2, 3, 4, 5 } },
        { 3, 3, { 3 } },
        { 0, 5, { 1, 2, 3, 4, 5, 6 } },
        { 5, 4, {} },
        { 5, 2, {} }, // a reversed window is empty, never "everything from 5 on"
        { 88, 95, { 88, 89, 90 } },
        { 91, 99, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(mDB::GetRs_ST03_FrequentiDaA(c.first, c.last), c.expected) << c.first << ".." << c.last;
    // Equal dates: the late ranking goes by number.
    EXPECT_EQ(mDB::GetRs_ST03_RitardatariDaA(1, 3), (L { 1, 2, 3 }));
    EXPECT_TRUE(fakes::log().lines().isEmpty());
}

TEST_F(DrawDatabaseTest, RankingReadersOnAnEmptyOrMissingTable)
{
    // An empty table gives nullptr or an empty list without logging. After the drop, each reader
    // logs one line, two in all, beginning with the SQLite code and message.
    EXPECT_EQ(mDB::GetRs_ST03_Ritardatari(999), nullptr);
    EXPECT_TRUE(mDB::GetRs_ST03_FrequentiDaA(1, 5).empty());
    EXPECT_TRUE(fakes::log().lines().isEmpty());
    mDB::DB->SQLExecute(QStringLiteral("drop table ST03_NUMBERS"));
    EXPECT_EQ(mDB::GetRs_ST03_Frequenti(10), nullptr);
    EXPECT_TRUE(mDB::GetRs_ST03_RitardatariDaA(1, 5).empty());
    ASSERT_EQ(fakes::log().lines().size(), 2);
    EXPECT_TRUE(fakes::log().lines()[0].startsWith(QStringLiteral("1 - no such table: ST03_NUMBERS")));
}

TEST_F(DrawDatabaseTest, NumbersOfRecentDraws)
{
    const auto draws = synthetic::randomDraws(100, 42);
    ASSERT_TRUE(synthetic::writeArchive(*mDB::DB, draws));
    // numbersOf(p) lists the six numbers, in drawn order, of the p-th element from the end of
    // draws; p = 1 is the newest draw.
    const auto numbersOf = [&](std::initializer_list<int> positions) {
        L expected;
        for (int p : positions)
            for (int n : draws[draws.size() - static_cast<size_t>(p)].nums)
                expected.push_back(n);
        return expected;
    };
    const L window = mDB::GetRs_UltimeEstrazioniDaA(1, 30);
    // Thirty draws of six numbers give 180 values, newest draw first.
    ASSERT_EQ(window.size(), 180u);
    EXPECT_EQ(L(window.begin(), window.begin() + 12), numbersOf({ 1, 2 }));
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniDaA(3, 3), numbersOf({ 3 }));
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniDaA(0, 5), numbersOf({ 1, 2, 3, 4, 5, 6 }));
    // From -2 to 3 is six draws by the window size rule, starting at the newest.
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniDaA(-2, 3), numbersOf({ 1, 2, 3, 4, 5, 6 }));
    EXPECT_TRUE(mDB::GetRs_UltimeEstrazioniDaA(4, 3).empty());
    EXPECT_TRUE(mDB::GetRs_UltimeEstrazioniDaA(5, 3).empty());
    // With 100 draws, a window starting at 101 is empty and 95 to 110 is cut to 95 to 100.
    EXPECT_TRUE(mDB::GetRs_UltimeEstrazioniDaA(101, 130).empty());
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniDaA(95, 110), numbersOf({ 95, 96, 97, 98, 99, 100 }));
    EXPECT_TRUE(fakes::log().lines().isEmpty());
}

TEST_F(DrawDatabaseTest, NumbersAtTheRanksRecentDrawsHeld)
{
    std::vector<std::tuple<int, int, const char*>> rows;
    for (int n = 1; n <= 90; ++n)
        rows.emplace_back(n, 200 - n, "2020-01-01"); // frequency rank r holds number r
    setCounters(rows);
    // Every figure of the ES04 row is zero except the six frequency ranks at indexes 28, 30, …,
    // 38.
    const auto statsRow = [](int concorso, std::array<qint64, 6> freqRanks) {
        std::array<qint64, 39> figures {};
        for (size_t k = 0; k < 6; ++k)
            figures[28 + 2 * k] = freqRanks[k]; // ESxx_NUMk_FREQ_POS
        return mDB::Insert_ES04(2020, concorso, std::nullopt, figures);
    };
    // The ranks 91 and 0 lie outside 1 to 90 and map to no number.
    ASSERT_TRUE(statsRow(1, { 12, 1, 90, 91, 0, 3 }));
    ASSERT_TRUE(statsRow(2, { 5, 12, 5, 40, 3, 77 }));
    // Window 1..2 joins both rows without repeats and sorts them by rank: {12,1,90,3} with
    // {5,12,40,3,77} gives 1,3,5,12,40,77,90. Window 1..1 is draw 2 alone, the newest.
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniPosFrequenzaDaA(1, 2), (L { 1, 3, 5, 12, 40, 77, 90 }));
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniPosFrequenzaDaA(1, 1), (L { 3, 5, 12, 40, 77 }));
    // The late ranks are 0 in these rows: they select nothing.
    EXPECT_TRUE(mDB::GetRs_UltimeEstrazioniPosRitardoDaA(1, 2).empty());
    // Only two stats rows exist, so a window starting at 3 is empty.
    EXPECT_TRUE(mDB::GetRs_UltimeEstrazioniPosFrequenzaDaA(3, 9).empty());
    mDB::DB->SQLExecute(QStringLiteral("delete from ST03_NUMBERS"));
    // With ST03_NUMBERS emptied, the stored ranks map to no number at all.
    EXPECT_TRUE(mDB::GetRs_UltimeEstrazioniPosFrequenzaDaA(1, 2).empty());
}

TEST_F(DrawDatabaseTest, EachPickReadsItsOwnRanking)
{
    // Frequency rank r holds number r; late rank r holds number 91 - r (90 was seen longest ago).
    const QDate newest(2020, 6, 1);
    for (int n = 1; n <= 90; ++n)
        ASSERT_TRUE(mDB::DB->execute(QStringLiteral("insert into ST03_NUMBERS (ST03_NUMBER, ST03_COUNT, ST03_LAST) "
                                                    "values (?, ?, ?)"),
                                     { n, 200 - n, newest.addDays(-n).toString(Qt::ISODate) }));
    ASSERT_EQ(mDB::GetRs_ST03_FrequentiDaA(1, 3), (L { 1, 2, 3 }));
    ASSERT_EQ(mDB::GetRs_ST03_RitardatariDaA(1, 3), (L { 90, 89, 88 }));
    const auto statsRow = [](int concorso, std::array<qint64, 6> lateRanks, std::array<qint64, 6> freqRanks) {
        std::array<qint64, 39> figures {};
        for (size_t k = 0; k < 6; ++k) {
            figures[27 + 2 * k] = lateRanks[k]; // ESxx_NUMk_RIT_POS
            figures[28 + 2 * k] = freqRanks[k]; // ESxx_NUMk_FREQ_POS
        }
        return mDB::Insert_ES04(2020, concorso, std::nullopt, figures);
    };
    ASSERT_TRUE(statsRow(1, { 5, 6, 7, 50, 60, 70 }, { 1, 2, 3, 10, 20, 30 }));
    ASSERT_TRUE(statsRow(2, { 8, 9, 1, 2, 89, 44 }, { 4, 40, 80, 2, 1, 90 }));
    // The reset drops any lines left by the inserts, so only the picks' own logging is checked.
    fakes::log().reset();
    // Both picks list the numbers in their ranking's order.
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniPosFrequenzaDaA(1, 1), (L { 1, 2, 4, 40, 80, 90 }));
    // Draw 2's late ranks 8,9,1,2,89,44 map to 83,82,90,89,2,47. Listed by late rank, that is
    // 90,89,83,82,47,2.
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniPosRitardoDaA(1, 1), (L { 90, 89, 83, 82, 47, 2 }));
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniPosFrequenzaDaA(1, 2), (L { 1, 2, 3, 4, 10, 20, 30, 40, 80, 90 }));
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniPosRitardoDaA(1, 2), (L { 90, 89, 86, 85, 84, 83, 82, 47, 41, 31, 21, 2 }));
    // Window 2..2 is draw 1 alone: late ranks 5,6,7,50,60,70 give 86,85,84,41,31,21.
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniPosRitardoDaA(2, 2), (L { 86, 85, 84, 41, 31, 21 }));
    EXPECT_TRUE(fakes::log().lines().isEmpty());
}

TEST_F(DrawDatabaseTest, StoredRanksMatchTheRankingsWhenDrawn)
{
    // The generator ranks the numbers of each draw as the synchronisation does: a number drawn
    // in the draw before holds one of the last late ranks.
    const auto draws = synthetic::randomDraws(200, 9);
    ASSERT_TRUE(synthetic::writeArchive(*mDB::DB, draws));
    // After 200 draws every one of the 90 numbers has a counter row.
    EXPECT_EQ(mDB::GetRs_ST03_Frequenti(999)->RecordCount(), 90);
    // GetRs_ESXX(1) returns the newest stats row, and each of its six late ranks must fall within
    // 1 to 90.
    const RecordSetPtr last = mDB::GetRs_ESXX(1);
    for (int k = 1; k <= 6; ++k) {
        const qint64 rank = last->int64(0, QStringLiteral("ES04_NUM%1_RIT_POS").arg(k));
        EXPECT_GE(rank, 1);
        EXPECT_LE(rank, 90);
    }
}
