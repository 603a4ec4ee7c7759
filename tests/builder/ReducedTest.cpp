/*
 * Checks the reduced-system stage of the builder pipeline: the guarantee chosen for each item
 * index, how kept columns are sorted and numbered, the seed columns laid from the shuffled
 * selection, and the covering pass that drops a candidate sharing g or more numbers with a kept
 * column. Most tests build candidates with appendAll, run pipeline::buildRidotte under a
 * WorkerJob, and compare the result through columnsOf with literal lists or with
 * pipeline::coverLiteral, the plain scan. The randomized test pairs coverLiteral with laySeeds to
 * rebuild the unconditioned case. The stop test runs the stage on a worker thread and checks that
 * a stopped pass keeps what an unstopped pass keeps from the candidates it had counted.
 */
#include "Reduced.h"
#include "ColumnList.h"
#include "Fakes.h"
#include "SeedSchedule.h"
#include "Stages.h"
#include "WorkerJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <thread>

namespace {

using Column = std::array<int, 6>;

// Copies each column's six numbers into a plain array so whole lists compare with EXPECT_EQ; the
// ID is not copied, so only numbers and order are compared.
std::vector<Column> columnsOf(const ColumnList& list)
{
    std::vector<Column> columns;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ColumnNumbers& c = list[i];
        columns.push_back({ c[0], c[1], c[2], c[3], c[4], c[5] });
    }
    return columns;
}

void appendAll(ColumnList& list, const std::vector<Column>& columns)
{
    for (const Column& c : columns) {
        // Columns store their numbers as uint8_t, so each int is narrowed here.
        list.append({ static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2]),
                      static_cast<std::uint8_t>(c[3]), static_cast<std::uint8_t>(c[4]),
                      static_cast<std::uint8_t>(c[5]) });
    }
}

/// The selection 0, 1, 2, ..., n in that order (position p holds the number p).
std::vector<qint64> identity(qint64 n)
{
    // n + 1 entries: position 0 holds 0 and the numbers sit at positions 1..n, the same layout as
    // the shuffled vectors below, e.g. identity(7) gives 0, 1, ..., 7.
    std::vector<qint64> numbers(static_cast<std::size_t>(n) + 1);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

TEST(Reduced, GuaranteeOfEachReductionItem)
{
    // Indices 0 to 4 give guarantees 6 down to 2; index 5 and the out-of-range -1 both give 0.
    const std::vector<std::pair<qint64, int>> cases { { 0, 6 }, { 1, 5 }, { 2, 4 }, { 3, 3 },
                                                      { 4, 2 }, { 5, 0 }, { -1, 0 } };
    for (const auto& [index, g] : cases)
        EXPECT_EQ(pipeline::guaranteeForIndex(index), g) << index;
}

TEST(Reduced, AddColToRidottoSortsAndNumbersFromOne)
{
    ColumnList ridotte(1);
    // The numbers arrive unsorted; the stored column holds them ascending, and IDs count up from
    // the list's first ID, 1 here.
    pipeline::AddColToRidotto(ridotte, { 45, 3, 90, 12, 7, 60 });
    pipeline::AddColToRidotto(ridotte, { 6, 5, 4, 3, 2, 1 });
    // ClsColonna lists Num1, ID, Num2 ... Num6.
    EXPECT_EQ(ridotte.column(0), (ClsColonna { 3, 1, 7, 12, 45, 60, 90 }));
    EXPECT_EQ(ridotte.column(1), (ClsColonna { 1, 2, 2, 3, 4, 5, 6 }));
}

TEST(Reduced, IntegralGuaranteeCopiesTheConditionedColumnsWithoutSeeds)
{
    const std::vector<Column> conditioned { { 1, 2, 3, 4, 5, 6 }, { 1, 2, 3, 4, 5, 7 }, { 2, 3, 4, 5, 6, 7 } };
    ColumnList condizionate(1);
    appendAll(condizionate, conditioned);
    // Index 0 means g = 6, which keeps every candidate and lays no seeds whether or not the list
    // is conditioned, so the output equals the input, numbered 1 to 3.
    for (const bool isCondizionato : { false, true }) {
        fakes::log().reset();
        ColumnList ridotte(1);
        WorkerJob job;
        ASSERT_TRUE(pipeline::buildRidotte(condizionate, 0, isCondizionato, identity(7), 7, ridotte, job));
        EXPECT_EQ(columnsOf(ridotte), conditioned);
        EXPECT_EQ(ridotte.column(2).ID, 3);
        // Progress counts the candidates examined, one per conditioned column, and the stage
        // writes its log line once.
        EXPECT_EQ(job.progress(), 3);
        EXPECT_EQ(fakes::log().lines(), QStringList { QStringLiteral("thrRidotte") });
    }
}

TEST(Reduced, EmptyConditionedListLeavesTheSeedsOnly)
{
    const ColumnList condizionate(1);
    WorkerJob job;
    ColumnList seeded(1);
    // Index 3 means g = 3; with no candidates the unconditioned run still lays 12 seeds for n = 18
    // and examines nothing, while the conditioned run lays none.
    ASSERT_TRUE(pipeline::buildRidotte(condizionate, 3, false, identity(18), 18, seeded, job));
    EXPECT_EQ(seeded.size(), 12u);
    EXPECT_EQ(job.progress(), 0);
    ColumnList conditioned(1);
    ASSERT_TRUE(pipeline::buildRidotte(condizionate, 3, true, identity(18), 18, conditioned, job));
    EXPECT_TRUE(conditioned.empty());
}

TEST(Reduced, SeedsHoldTheShuffledNumbersAtTheirPositions)
{
    std::vector<qint64> shuffled { 0, 90, 3, 44, 17, 8, 61, 25, 70, 12, 33, 5, 81 };
    ColumnList ridotte(1);
    // With n = 12 and g = 5 the seeds are positions 1..6 and 7..12 of shuffled, each sorted: 90,
    // 3, 44, 17, 8, 61 becomes 3 8 17 44 61 90; position 0 is not read.
    pipeline::laySeeds(shuffled, 12, 5, ridotte);
    EXPECT_EQ(columnsOf(ridotte), (std::vector<Column> { { 3, 8, 17, 44, 61, 90 }, { 5, 12, 25, 33, 70, 81 } }));
}

/// Kept 1 2 3 4 5 6: at g = 5 the candidate sharing five is dropped and the one sharing four is
/// kept; at g = 4 both are dropped. Through the stage (conditioned, so no seeds) and the plain scan.
TEST(Reduced, CoversAtGOrMoreSharedNumbers)
{
    const std::vector<Column> candidates {
        { 1, 2, 3, 4, 5, 6 }, { 1, 2, 3, 4, 5, 7 }, { 1, 2, 3, 4, 7, 8 }, { 10, 11, 12, 13, 14, 15 }
    };
    ColumnList condizionate(1);
    appendAll(condizionate, candidates);
    // Index 4 (g = 2) also drops the third candidate, which shares four with the first, while the
    // 10..15 column shares none and survives every guarantee above 0.
    const std::vector<std::pair<qint64, std::vector<Column>>> cases {
        { 1, { candidates[0], candidates[2], candidates[3] } },
        { 2, { candidates[0], candidates[3] } },
        { 4, { candidates[0], candidates[3] } },
        { 7, { candidates[0] } }, // g = 0: the first column covers everything
    };
    for (const auto& [index, expected] : cases) {
        WorkerJob job;
        ColumnList fast(1);
        ASSERT_TRUE(pipeline::buildRidotte(condizionate, index, true, identity(15), 15, fast, job));
        EXPECT_EQ(columnsOf(fast), expected) << index;
        // Progress is 4 for every guarantee: each candidate is examined even when the first kept
        // column covers the rest.
        EXPECT_EQ(job.progress(), 4);
        ColumnList literal(1);
        ASSERT_TRUE(pipeline::coverLiteral(condizionate, pipeline::guaranteeForIndex(index), literal, job));
        EXPECT_EQ(columnsOf(literal), expected) << index;
    }
}

TEST(Reduced, SeedsCoverCandidatesAndTheFirstKeptColumnFollowsThem)
{
    ColumnList condizionate(1);
    // Equal to the first seed; then one sharing at most two numbers with every seed of n = 20, g = 3.
    appendAll(condizionate, { { 1, 2, 3, 4, 5, 6 }, { 1, 3, 7, 9, 19, 20 } });
    ColumnList ridotte(1);
    WorkerJob job;
    ASSERT_TRUE(pipeline::buildRidotte(condizionate, 3, false, identity(20), 20, ridotte, job));
    // For n = 20 and g = 3 the 12 seeds come first; the first candidate equals the first seed and
    // is covered, the second is kept.
    ASSERT_EQ(ridotte.size(), 13u);
    // The kept candidate takes ID 13, the next one after the seeds.
    EXPECT_EQ(ridotte.column(12), (ClsColonna { 1, 13, 3, 7, 9, 19, 20 }));

    // g = 0 with seeds: the seeds cover every candidate.
    ColumnList zero(1);
    ASSERT_TRUE(pipeline::buildRidotte(condizionate, 9, false, identity(20), 20, zero, job));
    // Only 3 seeds are laid for the same n at g = 0, against 12 at g = 3, and no candidate is
    // kept.
    EXPECT_EQ(zero.size(), 3u);
}

TEST(Reduced, StopKeepsTheSeedsAndTheWholeColumnsKeptSoFar)
{
    ColumnList condizionate(1);
    appendAll(condizionate, { { 20, 21, 22, 23, 24, 25 } });
    {
        WorkerJob job;
        // The stop is requested before the call, so the pass returns false having examined no
        // candidate.
        job.requestStop();
        ColumnList ridotte(1);
        EXPECT_FALSE(pipeline::buildRidotte(condizionate, 1, false, identity(25), 25, ridotte, job));
        EXPECT_EQ(ridotte.size(), 4u); // the seeds are laid whatever the stop
        EXPECT_EQ(job.progress(), 0);
    }

    // A stop in the middle of a long pass (the integral system of 40 numbers, g = 5).
    WorkerJob setup;
    ColumnList matrix(0);
    ColumnList integral(1);
    std::vector<qint64> shuffled;
    ASSERT_TRUE(pipeline::buildMatrice(40, matrix, setup));
    ASSERT_TRUE(pipeline::buildIntegrali(
        matrix, identity(40), [](qint64 min, qint64) { return min; }, shuffled, integral, setup));
    ColumnList ridotte(1);
    std::atomic<bool> result { true };
    WorkerJob job;
    job.start(
        [&](WorkerJob& worker) { result = pipeline::buildRidotte(integral, 1, false, shuffled, 40, ridotte, worker); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits until at least 1000 candidates are examined so the stop lands mid-pass; the 10 s
    // deadline keeps the test from hanging.
    while (job.progress() < 1000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    job.requestStop();
    job.join();
    EXPECT_FALSE(result);
    // Progress after the stop is the count of candidates processed; it must be below the total for
    // the stop to have cut the pass short.
    const auto progress = static_cast<std::size_t>(job.progress());
    EXPECT_LT(progress, integral.size());

    // What was kept is what an unstopped pass keeps from the same candidates.
    ColumnList prefix(1);
    for (std::size_t i = 0; i < progress; ++i)
        prefix.append(integral[i]);
    ColumnList expected(1);
    WorkerJob whole;
    // Replaying exactly that prefix unstopped must give the same list: the stopped pass kept no
    // part of a column and skipped none it had counted.
    ASSERT_TRUE(pipeline::buildRidotte(prefix, 1, false, shuffled, 40, expected, whole));
    EXPECT_EQ(columnsOf(ridotte), columnsOf(expected));
}

/// The pass by subsets against the plain scan: random selections, shuffles and subsets of the
/// integral columns, every guarantee, with and without seeds, and with a selection that misses
/// some of the columns' numbers.
TEST(Reduced, SubsetPassGivesThePlainScansList)
{
    // A fixed seed makes the 60 trials repeatable, and each failure message names its trial.
    std::mt19937_64 engine(2026);
    const auto random
        = [&engine](qint64 min, qint64 max) { return std::uniform_int_distribution<qint64>(min, max)(engine); };
    for (int trial = 0; trial < 60; ++trial) {
        const qint64 n = random(6, 22);
        std::vector<qint64> pool(90);
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), engine);
        std::vector<qint64> selection { 0 };
        // selection holds 0 at position 0 and n distinct numbers from 1..90 at positions 1..n.
        selection.insert(selection.end(), pool.begin(), pool.begin() + n);

        WorkerJob job;
        ColumnList matrix(0);
        ColumnList integral(1);
        std::vector<qint64> shuffled;
        ASSERT_TRUE(pipeline::buildMatrice(n, matrix, job));
        ASSERT_TRUE(pipeline::buildIntegrali(matrix, selection, random, shuffled, integral, job));
        ColumnList condizionate(1);
        // Caps the expected candidate count near 1200 to bound the plain scan's cost, every third
        // trial keeping 30% of that: 12000 integral columns give keep = 0.1, or 0.03 on such a
        // trial.
        const double keep = std::min(1.0, 1200.0 / static_cast<double>(integral.size())) * (trial % 3 == 0 ? 0.3 : 1.0);
        std::bernoulli_distribution taken(keep);
        for (std::size_t i = 0; i < integral.size(); ++i) {
            if (taken(engine))
                condizionate.append(integral[i]);
        }

        const qint64 index = trial % 7 == 6 ? 5 : trial % 6; // items 0..4 and one outside them
        const bool isCondizionato = trial % 2 == 1;
        const int g = pipeline::guaranteeForIndex(index);
        ColumnList fast(1);
        ASSERT_TRUE(pipeline::buildRidotte(condizionate, index, isCondizionato, shuffled, n, fast, job));

        ColumnList literal(1);
        // The plain scan lays the same seeds first, and only when unconditioned with g below 6, so
        // it must match buildRidotte column for column.
        if (!isCondizionato && g < 6)
            pipeline::laySeeds(shuffled, n, g, literal);
        ASSERT_TRUE(pipeline::coverLiteral(condizionate, g, literal, job));
        ASSERT_EQ(columnsOf(fast), columnsOf(literal)) << "n=" << n << " g=" << g << " trial=" << trial;

        // A selection that names only some of the numbers: the pass widens and stays exact.
        const std::vector<qint64> partial(shuffled.begin(), shuffled.begin() + (n + 1) / 2);
        for (const int other : { 2, 3, 5 }) {
            ColumnList wide(1);
            ColumnList plain(1);
            ASSERT_TRUE(pipeline::coverCandidates(condizionate, other, partial, wide, job));
            ASSERT_TRUE(pipeline::coverLiteral(condizionate, other, plain, job));
            ASSERT_EQ(columnsOf(wide), columnsOf(plain)) << "n=" << n << " g=" << other << " trial=" << trial;
        }
    }
}

} // namespace
