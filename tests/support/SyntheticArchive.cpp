/*
 * Generates reproducible draw data and writes it, with derived statistics, into the archive's
 * SQLite tables for tests. randomDraws yields seeded draws, and drawFigures derives 27 figures per
 * draw. writeArchive inserts each draw's numbers, prize row, info row and stats row while updating
 * running counters. It then writes the summary tables, the sync marker and the SQL-derived sum and
 * gap averages. Everything runs in one transaction, and the prize engine is consumed in a fixed
 * pattern that syncsite::fixtureDraws reproduces.
 */
#include "SyntheticArchive.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

namespace synthetic {

std::vector<Draw> randomDraws(int count, unsigned seed, int perYear)
{
    // One engine feeds both the shuffles and the SuperStar draws, so the seed fixes the whole
    // sequence.
    std::mt19937 engine(seed);
    std::vector<Draw> draws;
    draws.reserve(static_cast<size_t>(count));
    QDate day(2011, 1, 4);
    for (int i = 0; i < count; ++i) {
        Draw d;
        // Each year holds perYear contests. With perYear 3, i = 0..2 are contests 1..3 of the
        // first year, and i = 3 opens the next year as contest 1.
        d.anno = 2011 + i / perYear;
        d.concorso = i % perYear + 1;
        // At each year's first contest the day jumps to the same month and day in the new year.
        if (d.concorso == 1)
            day = QDate(d.anno, 1, 4);
        d.data = day;
        // The step after draw i is 3 days when i % 3 == 2, else 2.
        day = day.addDays(i % 3 == 2 ? 3 : 2);
        std::vector<int> pool(90);
        std::iota(pool.begin(), pool.end(), 1);
        // Shuffling all ninety numbers keeps the six numbers and the Jolly distinct. The SuperStar
        // is drawn separately and may equal any of them.
        std::shuffle(pool.begin(), pool.end(), engine);
        std::copy_n(pool.begin(), 6, d.nums.begin());
        std::sort(d.nums.begin(), d.nums.end());
        d.jolly = pool[6];
        d.superstar = std::uniform_int_distribution<int>(1, 90)(engine);
        draws.push_back(d);
    }
    return draws;
}

// Fixed Jolly 1 and SuperStar 2; callers that need real values overwrite them.
Draw draw(int anno, int concorso, QDate data, std::array<int, 6> nums)
{
    Draw d;
    d.anno = anno;
    d.concorso = concorso;
    d.data = data;
    d.nums = nums;
    d.jolly = 1;
    d.superstar = 2;
    return d;
}

std::array<qint64, 27> drawFigures(const std::array<int, 6>& nums)
{
    // Slots 0–19 count the numbers in each inclusive range: tens, fifteens, thirds and halves of
    // 1–90.
    const std::pair<int, int> ranges[]
        = { { 1, 10 },  { 11, 20 }, { 21, 30 }, { 31, 40 }, { 41, 50 }, { 51, 60 }, { 61, 70 },
            { 71, 80 }, { 81, 90 }, { 1, 15 },  { 16, 30 }, { 31, 45 }, { 46, 60 }, { 61, 75 },
            { 76, 90 }, { 1, 30 },  { 31, 60 }, { 61, 90 }, { 1, 45 },  { 46, 90 } };
    std::array<qint64, 27> f {};
    for (size_t r = 0; r < std::size(ranges); ++r)
        f[r] = std::count_if(nums.begin(), nums.end(),
                             [&](int n) { return n >= ranges[r].first && n <= ranges[r].second; });
    // Slot 20 counts even numbers, and slot 21 the odd ones.
    f[20] = std::count_if(nums.begin(), nums.end(), [](int n) { return n % 2 == 0; });
    f[21] = 6 - f[20];
    qint64 minimum = 0;
    qint64 maximum = 0;
    // Gaps are taken between neighbours in array order, which suits ascending numbers. For 3, 4,
    // 10, 20, 21, 50 the gaps are 1, 6, 10, 1, 29. That gives two consecutive pairs, minimum 1,
    // maximum 29, and sum 108.
    for (size_t k = 1; k < 6; ++k) {
        const qint64 gap = nums[k] - nums[k - 1];
        f[22] += gap == 1 ? 1 : 0;
        minimum = k == 1 ? gap : std::min(minimum, gap);
        maximum = std::max(maximum, gap);
    }
    for (int n : nums)
        f[23] += n;
    f[24] = minimum;
    f[25] = maximum;
    // The midpoint is truncated: gaps 1 and 29 give 15, gaps 1 and 4 give 2.
    f[26] = static_cast<qint64>((static_cast<double>(minimum) + static_cast<double>(maximum)) / 2.0);
    return f;
}

namespace {

// Running tally for one number: how often it was drawn, and the date, year and contest of its last
// appearance.
struct Counter
{
    qint64 count = 0;
    QDate last;
    int lastAnno = 0;
    int lastConcorso = 0;
};

/// The rank of every number in a ranking of the numbers that have a counter (0 for the others).
std::array<qint64, 91> ranks(const std::map<int, Counter>& counters, bool frequency)
{
    std::vector<int> order;
    for (const auto& [number, counter] : counters)
        order.push_back(number);
    // Numbers start in ascending map order, and the stable sort keeps that order among ties. By
    // frequency the most drawn number ranks 1; by lateness the one with the oldest last date ranks
    // 1.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Counter& x = counters.at(a);
        const Counter& y = counters.at(b);
        return frequency ? x.count > y.count : x.last < y.last;
    });
    // Ranks are indexed by the number itself, and slot 0 and never-drawn numbers stay 0.
    std::array<qint64, 91> rank {};
    for (size_t i = 0; i < order.size(); ++i)
        rank[static_cast<size_t>(order[i])] = static_cast<qint64>(i) + 1;
    return rank;
}

} // namespace

bool writeArchive(DbSQLite& db, const std::vector<Draw>& draws, unsigned prizeSeed)
{
    std::mt19937 engine(prizeSeed);
    DbTransaction transaction(db);
    auto es01 = db.prepare(QStringLiteral("insert into ES01_ESTRAZIONI values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // ES02 takes year, contest, date, pool and jackpot, then 28 values: a winner count and an
    // amount for each of 14 tiers.
    QString es02Sql = QStringLiteral("insert into ES02_MONTEPREMI values (?, ?, ?, ?, ?");
    for (int i = 0; i < 28; ++i)
        es02Sql += QStringLiteral(", ?");
    auto es02 = db.prepare(es02Sql + QStringLiteral(")"));
    auto es03 = db.prepare(QStringLiteral("insert into ES03_INFO values (?, ?, ?, ?, ?, '')"));
    QString es04Sql = QStringLiteral("insert into ES04_STATS values (?, ?, ?");
    // ES04 takes year, contest and date, then 39 values: the 27 figures and, for each of the six
    // numbers, its lateness and frequency ranks.
    for (int i = 0; i < 39; ++i)
        es04Sql += QStringLiteral(", ?");
    auto es04 = db.prepare(es04Sql + QStringLiteral(")"));
    auto st05 = db.prepare(QStringLiteral("insert into ST05_NUM_RITARDI (ST05_NUMBER, ST05_RITARDO) values (?, ?)"));
    // If any statement cannot be prepared, this returns false before inserting a row and without
    // committing.
    if (!es01 || !es02 || !es03 || !es04 || !st05)
        return false;

    std::map<int, Counter> total;
    std::map<std::pair<int, int>, Counter> yearly;
    std::map<int, std::array<qint64, 23>> yearTotals;
    std::array<qint64, 23> totals {};
    std::map<int, size_t> lastIndex;
    // Each step is written as ok = step && ok, so later statements still run after a failure, but
    // one failure keeps ok false.
    bool ok = true;

    for (size_t i = 0; i < draws.size(); ++i) {
        const Draw& d = draws[i];
        // An invalid date is stored as NULL.
        const QVariant date = d.data.isValid() ? QVariant(d.data) : QVariant();
        QVariantList row { d.anno, d.concorso, date };
        for (int n : d.nums)
            row << n;
        ok = es01->execute(row << d.jolly << d.superstar) && ok;

        QVariantList prizes { d.anno, d.concorso, date, 1000000.0, 5000000.0 };
        for (int tier = 0; tier < 14; ++tier) {
            // Only tiers below 12 consult the engine, since the comparison short-circuits, and a
            // paid tier draws its winners before its amount. An unpaid tier stores 0 and 0.0.
            const bool paid = tier < 12 && std::uniform_int_distribution<int>(0, 9)(engine) > 2;
            prizes << (paid ? std::uniform_int_distribution<int>(1, 5000)(engine) : 0)
                   << (paid ? std::uniform_int_distribution<int>(500, 500000)(engine) / 100.0 : 0.0);
        }
        ok = es02->execute(prizes) && ok;
        ok = es03->execute({ d.anno, d.concorso, date, 1234, 98765.43 }) && ok;

        const std::array<qint64, 27> figures = drawFigures(d.nums);
        // Counters are updated only after this row, so the ranks describe the draws before this
        // one.
        const std::array<qint64, 91> late = ranks(total, false);
        const std::array<qint64, 91> frequent = ranks(total, true);
        QVariantList stats { d.anno, d.concorso, date };
        for (qint64 f : figures)
            stats << f;
        for (int n : d.nums) {
            // A number outside 0–90 reads slot 0, which is 0 unless 0 itself was drawn.
            const size_t index = n >= 0 && n <= 90 ? static_cast<size_t>(n) : 0;
            stats << late[index] << frequent[index];
        }
        ok = es04->execute(stats) && ok;

        // Only the first 23 figures (ranges, even, odd and consecutive) are totalled; sums and
        // gaps are aggregated later in SQL.
        std::array<qint64, 23>& year = yearTotals[d.anno];
        for (size_t c = 0; c < 23; ++c) {
            totals[c] += figures[c];
            year[c] += figures[c];
        }
        for (int n : d.nums) {
            // Each number updates both its all-time counter and its counter for this year.
            for (Counter* counter : { &total[n], &yearly[{ d.anno, n }] }) {
                ++counter->count;
                counter->last = d.data;
                counter->lastAnno = d.anno;
                counter->lastConcorso = d.concorso;
            }
        }
        // Sorting places repeated numbers side by side, so each distinct number is handled once
        // per draw.
        std::array<int, 6> ascending = d.nums;
        std::sort(ascending.begin(), ascending.end());
        for (size_t k = 0; k < 6; ++k) {
            const int n = ascending[k];
            if (k > 0 && ascending[k - 1] == n)
                continue;
            // The lateness is the count of draws between two appearances: a number seen at draws 2
            // and 5 writes 2. A first appearance writes nothing.
            if (const auto seen = lastIndex.find(n); seen != lastIndex.end())
                ok = st05->execute({ n, static_cast<qint64>(i - seen->second - 1) }) && ok;
            lastIndex[n] = i;
        }
    }

    const QStringList columns { "01_10", "11_20", "21_30", "31_40", "41_50", "51_60",   "61_70",      "71_80",
                                "81_90", "01_15", "16_30", "31_45", "46_60", "61_75",   "76_90",      "01_30",
                                "31_60", "61_90", "01_45", "46_90", "PARI",  "DISPARI", "CONSECUTIVI" };
    const auto writeTotals = [&](const QString& table, const QString& prefix, const QString& keyColumn, qint64 key,
                                 const std::array<qint64, 23>& values) {
        QStringList names { keyColumn };
        QStringList marks { QStringLiteral("?") };
        QVariantList data { key };
        for (int c = 0; c < 23; ++c) {
            names << prefix + columns[c];
            marks << QStringLiteral("?");
            data << values[static_cast<size_t>(c)];
        }
        return db.execute(QStringLiteral("insert into %1 (%2) values (%3)")
                              .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                          data);
    };
    // With no draws, the summary tables and the sync row stay empty, and the transaction is still
    // committed.
    if (!draws.empty()) {
        ok = writeTotals(QStringLiteral("ST01_TOTAL_STATS"), QStringLiteral("ST01_"), QStringLiteral("ST01_ID"), 1,
                         totals)
            && ok;
        for (const auto& [anno, values] : yearTotals)
            ok = writeTotals(QStringLiteral("ST02_YEAR_STATS"), QStringLiteral("ST02_"), QStringLiteral("ST02_ANNO"),
                             anno, values)
                && ok;
        for (const auto& [number, c] : total)
            ok = db.execute(
                     QStringLiteral("insert into ST03_NUMBERS values (?, ?, ?, ?, ?)"),
                     { number, c.count, c.last.isValid() ? QVariant(c.last) : QVariant(), c.lastAnno, c.lastConcorso })
                && ok;
        for (const auto& [key, c] : yearly)
            ok = db.execute(QStringLiteral("insert into ST04_YEAR_NUMBERS values (?, ?, ?, ?, ?, ?)"),
                            { key.first, key.second, c.count, c.last.isValid() ? QVariant(c.last) : QVariant(),
                              c.lastAnno, c.lastConcorso })
                && ok;
        // Records the year and contest of the last draw in the given order, not of the newest
        // date.
        ok = db.execute(QStringLiteral("insert into UP01_SYNC values (?, ?)"),
                        { draws.back().anno, draws.back().concorso })
            && ok;
        // Fills the sum and gap averages from the ES04 rows already inserted in this transaction,
        // rounded to whole numbers. The year-table version correlates each row on its year.
        const QString figuresSql
            = QStringLiteral("update %1 set %2SOMMA_MIN = Round((Select Min(ES04_SOMMA) from ES04_STATS%3),0), "
                             "%2SOMMA_MAX = Round((Select Max(ES04_SOMMA) from ES04_STATS%3),0), "
                             "%2SOMMA_MED = Round((Select avg(ES04_SOMMA) from ES04_STATS%3),0), "
                             "%2DIST_MIN_MED = Round((Select avg(ES04_DIST_MIN) from ES04_STATS%3),0), "
                             "%2DIST_MAX_MED = Round((Select avg(ES04_DIST_MAX) from ES04_STATS%3),0), "
                             "%2DIST_MED = Round((Select avg(ES04_DIST_MED) from ES04_STATS%3),0)");
        ok = db.SQLExecute(figuresSql.arg(QStringLiteral("ST01_TOTAL_STATS"), QStringLiteral("ST01_"), QString()))
            && ok;
        ok = db.SQLExecute(figuresSql.arg(QStringLiteral("ST02_YEAR_STATS"), QStringLiteral("ST02_"),
                                          QStringLiteral(" where ES04_ANNO = ST02_ANNO")))
            && ok;
    }
    // A commit is attempted only when every statement succeeded.
    return ok && transaction.commit();
}

} // namespace synthetic
