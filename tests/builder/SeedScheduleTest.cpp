/*
 * Checks pipeline::seedSchedule, which for a count n and a guarantee g lists seed columns as sets
 * of six positions. The test rebuilds the expected list from nineteen ordered steps. Each step
 * whose condition on n and g holds adds either a run of six consecutive positions, a nine-column
 * block of pairs over 1..18, or an eighteen-column grid block over 36 positions. For every n from
 * 6 to 90 and each g tried, the result must match that rebuild and a table of sizes by band, with
 * sorted columns inside 1..min(n, 72) and no column twice. A second test pins the steps at their
 * bounds.
 */
#include "SeedSchedule.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using pipeline::SeedPositions;

SeedPositions runOfSix(int first)
{
    return { first, first + 1, first + 2, first + 3, first + 4, first + 5 };
}

// Nine columns over 1..18, each made of one pair from 1..6, one from 7..12 and one from 13..18;
// every pair appears in three columns.
const std::vector<SeedPositions> kPairBlock { { 1, 2, 7, 8, 13, 14 },   { 3, 4, 9, 10, 15, 16 },
                                              { 5, 6, 11, 12, 17, 18 }, { 1, 2, 9, 10, 17, 18 },
                                              { 3, 4, 11, 12, 13, 14 }, { 5, 6, 7, 8, 15, 16 },
                                              { 1, 2, 11, 12, 15, 16 }, { 3, 4, 7, 8, 17, 18 },
                                              { 5, 6, 9, 10, 13, 14 } };

/// The grid block over positions 1..36: straight, diagonal, anti-diagonal.
const std::vector<SeedPositions> kGridBlock {
    { 1, 7, 13, 19, 25, 31 },  { 2, 8, 14, 20, 26, 32 },  { 3, 9, 15, 21, 27, 33 },  { 4, 10, 16, 22, 28, 34 },
    { 5, 11, 17, 23, 29, 35 }, { 6, 12, 18, 24, 30, 36 }, { 1, 8, 15, 22, 29, 36 },  { 2, 9, 16, 23, 30, 31 },
    { 3, 10, 17, 24, 25, 32 }, { 4, 11, 18, 19, 26, 33 }, { 5, 12, 13, 20, 27, 34 }, { 6, 7, 14, 21, 28, 35 },
    { 1, 12, 17, 22, 27, 32 }, { 2, 7, 18, 23, 28, 33 },  { 3, 8, 13, 24, 29, 34 },  { 4, 9, 14, 19, 30, 35 },
    { 5, 10, 15, 20, 25, 36 }, { 6, 11, 16, 21, 26, 31 }
};

// Reading 36 positions as six rows of six, a straight column keeps the same place in each row, a
// diagonal moves one place on per row with wrap-round, and an anti-diagonal moves one place back.
// Bases 0, 18 and 36 put the block on 1..36, 19..54 and 37..72.
std::vector<SeedPositions> gridBlock(int base)
{
    std::vector<SeedPositions> block = kGridBlock;
    for (SeedPositions& column : block) {
        for (int& position : column)
            position += base;
    }
    return block;
}

/// The nineteen steps of the schedule, each with its condition and its columns.
std::vector<SeedPositions> expectedSchedule(qint64 n, int g)
{
    const int u = static_cast<int>(n);
    struct Step
    {
        std::function<bool()> applies;
        std::vector<SeedPositions> columns;
    };
    // Steps are appended in this order, so for g = 3 the n - 5 runs land between the fixed runs.
    // At n = 18 the pair block follows the runs at 1, 7 and 13, which the second test checks from
    // index 3.
    const std::vector<Step> steps {
        { [] { return true; }, { runOfSix(1) } },
        { [&] { return n >= 12; }, { runOfSix(7) } },
        { [&] { return n >= 15 && n < 18 && g == 3; }, { runOfSix(u - 5) } },
        { [&] { return n >= 18; }, { runOfSix(13) } },
        { [&] { return n >= 18 && g == 3; }, kPairBlock },
        { [&] { return n >= 21 && n < 24 && g == 3; }, { runOfSix(u - 5) } },
        { [&] { return n >= 24; }, { runOfSix(19) } },
        { [&] { return n >= 27 && n < 30 && g == 3; }, { runOfSix(u - 5) } },
        { [&] { return n >= 30; }, { runOfSix(25) } },
        { [&] { return n >= 36; }, { runOfSix(31) } },
        { [&] { return n >= 36 && g == 2; }, gridBlock(0) },
        { [&] { return n >= 42; }, { runOfSix(37) } },
        { [&] { return n >= 48; }, { runOfSix(43) } },
        { [&] { return n >= 54; }, { runOfSix(49) } },
        { [&] { return n >= 54 && g == 2; }, gridBlock(18) },
        { [&] { return n >= 60; }, { runOfSix(55) } },
        { [&] { return n >= 66; }, { runOfSix(61) } },
        { [&] { return n >= 72; }, { runOfSix(67) } },
        { [&] { return n >= 72 && g == 2; }, gridBlock(36) },
    };
    std::vector<SeedPositions> schedule;
    for (const Step& step : steps) {
        if (step.applies())
            schedule.insert(schedule.end(), step.columns.begin(), step.columns.end());
    }
    return schedule;
}

/// The number of seeds by the first n of each band, for g = 2, 3 and 4-or-5.
struct CountRow
{
    qint64 fromN;
    std::size_t g2, g3, g45;
};
// Example: at n = 36 and g = 2, the runs at 1, 7, 13, 19, 25 and 31 plus eighteen grid columns
// give 24. At n = 18 and g = 3, the runs at 1, 7 and 13 plus nine pair columns give 12.
const std::vector<CountRow> kCounts { { 6, 1, 1, 1 },     { 12, 2, 2, 2 },    { 15, 2, 3, 2 },   { 18, 3, 12, 3 },
                                      { 21, 3, 13, 3 },   { 24, 4, 13, 4 },   { 27, 4, 14, 4 },  { 30, 5, 14, 5 },
                                      { 36, 24, 15, 6 },  { 42, 25, 16, 7 },  { 48, 26, 17, 8 }, { 54, 45, 18, 9 },
                                      { 60, 46, 19, 10 }, { 66, 47, 20, 11 }, { 72, 66, 21, 12 } };

TEST(SeedSchedule, FollowsTheStepsForEveryCountAndGuarantee)
{
    for (qint64 n = 6; n <= 90; ++n) {
        // g = 0, 4 and 5 all read the g45 column, since the step conditions test only for 2 and 3.
        for (const int g : { 0, 2, 3, 4, 5 }) {
            const std::vector<SeedPositions> seeds = pipeline::seedSchedule(n, g);
            ASSERT_EQ(seeds, expectedSchedule(n, g)) << "n=" << n << " g=" << g;

            // kCounts rises by fromN, so row ends on the last band already begun; the first band
            // starts at 6, the smallest n tried.
            const CountRow* row = &kCounts.front();
            for (const CountRow& r : kCounts) {
                if (r.fromN <= n)
                    row = &r;
            }
            EXPECT_EQ(seeds.size(), g == 2 ? row->g2 : g == 3 ? row->g3 : row->g45) << "n=" << n << " g=" << g;

            std::set<SeedPositions> distinct;
            for (const SeedPositions& column : seeds) {
                EXPECT_TRUE(std::is_sorted(column.begin(), column.end()));
                EXPECT_GE(column.front(), 1);
                // No step reaches past 72: the last run is 67..72 and the last grid block ends at
                // 72, so n = 90 still stays within 72.
                EXPECT_LE(column.back(), std::min<qint64>(n, 72)) << "n=" << n << " g=" << g;
                distinct.insert(column);
            }
            // The set drops repeats, so equal sizes mean no column was produced twice.
            EXPECT_EQ(distinct.size(), seeds.size()) << "n=" << n << " g=" << g;
        }
        // The guarantees above 3 and the guarantee of no item share one schedule.
        EXPECT_EQ(pipeline::seedSchedule(n, 4), pipeline::seedSchedule(n, 5));
        EXPECT_EQ(pipeline::seedSchedule(n, 0), pipeline::seedSchedule(n, 5));
    }
}

TEST(SeedSchedule, LastSixColumnsAndBlocksAtTheirBounds)
{
    const auto last = [](qint64 n, int g) { return pipeline::seedSchedule(n, g).back(); };
    // The n - 5 step for g = 3 starts at 15, so n = 14 has only the two fixed runs.
    EXPECT_EQ(pipeline::seedSchedule(14, 3), (std::vector<SeedPositions> { runOfSix(1), runOfSix(7) }));
    EXPECT_EQ(pipeline::seedSchedule(15, 3), (std::vector<SeedPositions> { runOfSix(1), runOfSix(7), runOfSix(10) }));
    // The n - 5 runs follow n inside their bands: 17 gives 12..17, 22 gives 17..22, 23 gives
    // 18..23.
    EXPECT_EQ(last(17, 3), runOfSix(12));
    EXPECT_EQ(last(22, 3), runOfSix(17));
    EXPECT_EQ(last(23, 3), runOfSix(18));
    // At 24 the n - 5 step of that band has ended, so the fixed run 19..24 comes last.
    EXPECT_EQ(last(24, 3), runOfSix(19));
    EXPECT_EQ(last(29, 3), runOfSix(24));

    const std::vector<SeedPositions> n18 = pipeline::seedSchedule(18, 3);
    EXPECT_EQ(std::vector<SeedPositions>(n18.begin() + 3, n18.end()), kPairBlock);
    // Just below 36 the grid block is absent, leaving the five runs up to 25..30.
    EXPECT_EQ(pipeline::seedSchedule(35, 2).size(), 5u);
    const std::vector<SeedPositions> n36 = pipeline::seedSchedule(36, 2);
    EXPECT_EQ(std::vector<SeedPositions>(n36.begin() + 6, n36.end()), kGridBlock);
    const std::vector<SeedPositions> n90 = pipeline::seedSchedule(90, 2);
    EXPECT_EQ(std::vector<SeedPositions>(n90.end() - 18, n90.end()), gridBlock(36));
    // Below the table's smallest n the schedule is empty, even though the first step of
    // expectedSchedule has no condition.
    EXPECT_TRUE(pipeline::seedSchedule(5, 3).empty());
}

} // namespace
