/*
 * Checks mDB's frequency queries for pairs, triples and one, two or three twin numbers against
 * counts rebuilt in plain C++ from the same synthetic archive. rows() flattens a result into
 * (TotVolte, Assieme) pairs in result order, and expectedCounts() is the independent model it is
 * compared with. Other tests show that an empty result is told apart from a failed one, and that
 * worker threads passing a file path get the same rows while the GUI connection stays in use. The
 * fixture supplies mDB::DB, path, dir and the fake log, which is expected to stay empty unless a
 * test provokes an error.
 */
#include "DrawDatabase.h"
#include "SyntheticArchive.h"

#include <map>
#include <set>
#include <thread>

namespace {

using synthetic::draw;

using Rows = std::vector<std::pair<qint64, std::string>>;

/// (count, key) rows in the order returned.
Rows rows(const RecordSetPtr& rs)
{
    Rows list;
    // A null record set yields an empty list, so a query returning nullptr compares equal to an
    // empty expectation.
    for (int r = 0; rs && r < rs->RecordCount(); ++r)
        list.emplace_back(rs->int64(r, QStringLiteral("TotVolte")),
                          rs->text(r, QStringLiteral("Assieme")).toStdString());
    return list;
}

/// The counts worked out draw by draw: each choice of `size` columns in increasing position whose
/// numbers form a key (ascending numbers out of `universe`), once per draw; most frequent first,
/// equal counts in the keys' numeric order.
Rows expectedCounts(const std::vector<synthetic::Draw>& draws, int size, const std::set<int>& universe)
{
    // Keys are number vectors in a std::map, so iteration runs in numeric key order; the stable
    // sort later keeps that order among equal counts.
    std::map<std::vector<int>, qint64> counts;
    for (const synthetic::Draw& d : draws) {
        // A per-draw set means a key found at several position choices of one draw counts once. In
        // the draw 5,5,23,23,44,11, the pair 5-23 arises from four position pairs but adds one.
        std::set<std::vector<int>> keys;
        // The break ends only the innermost loop. For size 1 the j loop still repeats, inserting
        // the same single-number key again, and the set absorbs the repeats.
        for (int i = 0; i < 6; ++i)
            for (int j = size > 1 ? i + 1 : i; j < 6; ++j)
                for (int k = size > 2 ? j + 1 : j; k < 6; ++k) {
                    std::vector<int> key { d.nums[static_cast<size_t>(i)] };
                    if (size > 1)
                        key.push_back(d.nums[static_cast<size_t>(j)]);
                    if (size > 2)
                        key.push_back(d.nums[static_cast<size_t>(k)]);
                    // A key counts only if its numbers, taken in draw order, strictly ascend and
                    // all lie in the universe. The draw 88,66,44,22,11,33 therefore gives just the
                    // pairs 22-33 and 11-33, and 5-5 is refused as a repeat.
                    const bool valid = std::is_sorted(key.begin(), key.end())
                        && std::adjacent_find(key.begin(), key.end()) == key.end()
                        && std::all_of(key.begin(), key.end(), [&](int n) { return universe.count(n); });
                    if (valid)
                        keys.insert(key);
                    if (size < 3)
                        break;
                }
        for (const auto& key : keys)
            ++counts[key];
    }
    std::vector<std::pair<qint64, std::vector<int>>> ordered;
    for (const auto& [key, count] : counts)
        ordered.emplace_back(count, key);
    // Sorting by count alone, most first, leaves ties in the map's numeric order, which is the
    // order the queries are expected to return.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    Rows expected;
    for (const auto& [count, key] : ordered) {
        std::string text;
        for (int n : key)
            text += (text.empty() ? "" : "-") + std::to_string(n);
        expected.emplace_back(count, text);
    }
    return expected;
}

} // namespace

TEST_F(DrawDatabaseTest, FrequencyQueriesCountEveryDrawOncePerKey)
{
    // Awkward rows: numbers out of order, a number repeated, twins, twins reversed.
    std::vector<synthetic::Draw> archive = synthetic::randomDraws(120, 3);
    // These hand-made rows exercise the rules of expectedCounts: descending pairs that don't
    // count, a repeated number, twins and twins in reverse order.
    archive.push_back(draw(2011, 121, QDate(2011, 12, 1), { 11, 22, 33, 40, 50, 88 }));
    archive.push_back(draw(2011, 122, QDate(2011, 12, 3), { 71, 4, 38, 15, 90, 22 }));
    archive.push_back(draw(2011, 123, QDate(2011, 12, 5), { 5, 5, 23, 23, 44, 11 }));
    archive.push_back(draw(2011, 124, QDate(2011, 12, 7), { 88, 66, 44, 22, 11, 33 }));
    archive.push_back(draw(2011, 125, QDate(2011, 12, 9), { 1, 2, 3, 4, 5, 6 }));
    ASSERT_TRUE(synthetic::writeArchive(*mDB::DB, archive));

    std::set<int> all;
    for (int n = 1; n <= 90; ++n)
        all.insert(n);
    const std::set<int> twins { 11, 22, 33, 44, 55, 66, 77, 88 };
    struct Case
    {
        mDB::FrequencyKind kind;
        int size;
        // A reference is enough because both sets live until the loop over the cases ends.
        const std::set<int>& universe;
    };
    const Case cases[] = { { mDB::FrequencyKind::Ambi, 2, all },
                           { mDB::FrequencyKind::Terni, 3, all },
                           { mDB::FrequencyKind::Gemelli1, 1, twins },
                           { mDB::FrequencyKind::Gemelli2, 2, twins },
                           { mDB::FrequencyKind::Gemelli3, 3, twins } };
    for (const Case& c : cases) {
        // The kind's integer value labels any failure inside this case.
        SCOPED_TRACE(static_cast<int>(c.kind));
        const mDB::FrequencyResult result = mDB::StatsFrequency(*mDB::DB, c.kind);
        ASSERT_EQ(result.status, mDB::FrequencyResult::Status::Rows);
        EXPECT_EQ(rows(result.rows), expectedCounts(archive, c.size, c.universe));
    }
    EXPECT_TRUE(fakes::log().lines().isEmpty());
}

TEST_F(DrawDatabaseTest, TwinsOfOneDrawCountOnceEach)
{
    // One draw with the twins 11, 22 and 33 gives three singles, three pairs and one triple. Its
    // six numbers give C(6,2) = 15 pairs and C(6,3) = 20 triples.
    ASSERT_TRUE(synthetic::writeArchive(*mDB::DB, { draw(2020, 1, QDate(2020, 1, 2), { 11, 22, 33, 40, 50, 60 }) }));
    using R = Rows;
    EXPECT_EQ(rows(mDB::GetRs_StatsFreqGemelli1()), (R { { 1, "11" }, { 1, "22" }, { 1, "33" } }));
    EXPECT_EQ(rows(mDB::GetRs_StatsFreqGemelli2()), (R { { 1, "11-22" }, { 1, "11-33" }, { 1, "22-33" } }));
    EXPECT_EQ(rows(mDB::GetRs_StatsFreqGemelli3()), (R { { 1, "11-22-33" } }));
    EXPECT_EQ(rows(mDB::GetRs_StatsFreqAmbi()).size(), 15u);
    EXPECT_EQ(rows(mDB::GetRs_StatsFreqTerni()).size(), 20u);
}

TEST_F(DrawDatabaseTest, FrequencyResultsTellNoRowsFromFailure)
{
    // On an empty archive the status is NoRows, not Failed, and the pointer-returning reader gives
    // nullptr without logging.
    EXPECT_EQ(mDB::StatsFrequency(*mDB::DB, mDB::FrequencyKind::Ambi).status, mDB::FrequencyResult::Status::NoRows);
    EXPECT_EQ(mDB::GetRs_StatsFreqTerni(), nullptr);
    EXPECT_TRUE(fakes::log().lines().isEmpty());

    ASSERT_TRUE(synthetic::writeArchive(*mDB::DB, { draw(2020, 1, QDate(2020, 1, 2), { 1, 2, 3, 4, 5, 6 }) }));
    // The draw 1 to 6 holds no twin, so the twin query also reports NoRows.
    EXPECT_EQ(mDB::StatsFrequency(*mDB::DB, mDB::FrequencyKind::Gemelli1).status, mDB::FrequencyResult::Status::NoRows);

    // Once the table the Ambi query reads is dropped, the query fails. The result is Failed with
    // null rows and one log line naming the reader and the SQLite error.
    mDB::DB->SQLExecute(QStringLiteral("drop table TB02_STATS_DOPPIE"));
    const mDB::FrequencyResult failed = mDB::StatsFrequency(*mDB::DB, mDB::FrequencyKind::Ambi);
    EXPECT_EQ(failed.status, mDB::FrequencyResult::Status::Failed);
    EXPECT_EQ(failed.rows, nullptr);
    ASSERT_EQ(fakes::log().lines().size(), 1);
    EXPECT_TRUE(fakes::log().lines()[0].startsWith(QStringLiteral("mDB.GetRs_StatsFreqAmbi - 1 - no such table")));
}

TEST_F(DrawDatabaseTest, WorkersRunTheQueriesOnTheirOwnConnections)
{
    ASSERT_TRUE(synthetic::writeArchive(*mDB::DB, synthetic::randomDraws(60, 5)));
    // Results from the GUI connection are the reference the threads must match.
    const mDB::FrequencyResult expected[] = { mDB::StatsFrequency(*mDB::DB, mDB::FrequencyKind::Gemelli1),
                                              mDB::StatsFrequency(*mDB::DB, mDB::FrequencyKind::Gemelli2),
                                              mDB::StatsFrequency(*mDB::DB, mDB::FrequencyKind::Gemelli3) };
    mDB::FrequencyResult results[3];
    std::vector<std::thread> workers;
    const mDB::FrequencyKind kinds[]
        = { mDB::FrequencyKind::Gemelli1, mDB::FrequencyKind::Gemelli2, mDB::FrequencyKind::Gemelli3 };
    for (int i = 0; i < 3; ++i)
        workers.emplace_back([&, i] { results[i] = mDB::StatsFrequency(path, kinds[i]); });
    // Meanwhile the GUI thread keeps using its own connection.
    EXPECT_TRUE(mDB::GetRs_ESXX(5));
    for (std::thread& worker : workers)
        worker.join();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(results[i].status, expected[i].status);
        EXPECT_EQ(rows(results[i].rows), rows(expected[i].rows));
    }
    // A file that cannot be opened fails and says so.
    const mDB::FrequencyResult missing
        = mDB::StatsFrequency(dir.filePath(QStringLiteral("none.s3db")), mDB::FrequencyKind::Terni);
    EXPECT_EQ(missing.status, mDB::FrequencyResult::Status::Failed);
    EXPECT_TRUE(fakes::log().lines().last().startsWith(QStringLiteral("mDB.GetRs_StatsFreqTerni - ")));
}
