/*
 * Checks the pipeline stages and ColumnList, the compact store they write into. buildMatrice lists
 * every six-position combination of 1..n in lexicographic order. buildIntegrali shuffles the
 * selected numbers with MescolaNumeriSelezionati and maps each matrix column's positions through
 * them. buildCondizionate copies the columns a ConditionFilter passes. Each stage takes a
 * WorkerJob: a stop request makes the stage return false, keeping only whole columns, and progress
 * counts the input columns taken up. Tests read the lines each stage logs through fakes::log(),
 * and the stop tests run a stage on the job's worker thread while this thread watches the output
 * grow.
 */
#include "Stages.h"
#include "ColumnList.h"
#include "Fakes.h"
#include "WorkerJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <set>
#include <thread>
#include <utility>

namespace {

using Column = std::array<int, 6>;

// Widens one stored column into a plain int array so tests can sort and compare it.
Column numbersOf(const ColumnList& list, std::size_t index)
{
    const ColumnNumbers& c = list[index];
    return { c[0], c[1], c[2], c[3], c[4], c[5] };
}

std::vector<Column> columnsOf(const ColumnList& list)
{
    std::vector<Column> columns;
    for (std::size_t i = 0; i < list.size(); ++i)
        columns.push_back(numbersOf(list, i));
    return columns;
}

/// A seeded uniform source with the signature of mFunz::RandomNumber.
pipeline::RandomNumber seededRandom(unsigned seed)
{
    // The engine sits behind a shared_ptr, so every copy of the returned function draws from one
    // sequence. uniform_int_distribution includes both bounds, so (0, 3) can give 0, 1, 2 or 3.
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine](qint64 min, qint64 max) { return std::uniform_int_distribution<qint64>(min, max)(*engine); };
}

/// Waits (at most ten seconds) until another thread has appended `count` columns to `list`.
bool waitForSize(const ColumnList& list, std::size_t count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls size() while a worker appends, yielding between checks; returning false at the
    // deadline lets the caller fail instead of hanging.
    while (list.size() < count) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

TEST(ColumnList, StoresSixBytesPerColumnAndGivesRecordsWithImpliedIds)
{
    static_assert(ColumnList::kBytesPerColumn == 6);
    // The constructor argument is the first column's id: with 1, column(i).ID is i + 1.
    ColumnList list(1);
    EXPECT_TRUE(list.empty());
    // Across the first blocks of the storage.
    const std::size_t count = 300000;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        list.append({ static_cast<std::uint8_t>(i % 85 + 1), 2, 3, 4, 5, static_cast<std::uint8_t>(i % 251) });
    ASSERT_EQ(list.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(list[i][0], i % 85 + 1) << i;
        ASSERT_EQ(list[i][5], i % 251) << i;
    }
    // Indices on each side of 65536, 131072 and 262144, plus the first and the last.
    for (const std::size_t i : { 0, 65535, 65536, 131071, 131072, 262143, 262144, 299999 }) {
        const ClsColonna column = list.column(i);
        EXPECT_EQ(column.ID, static_cast<qint64>(i) + 1);
        EXPECT_EQ(column.Num1, static_cast<qint64>(i % 85 + 1));
        EXPECT_EQ(column.Num2, 2);
        EXPECT_EQ(column.Num5, 5);
        EXPECT_EQ(column.Num6, static_cast<qint64>(i % 251));
    }
    EXPECT_EQ(ColumnList(0).firstId(), 0);
    list.clear();
    EXPECT_EQ(list.size(), 0u);
    list.append({ 7, 8, 9, 10, 11, 12 });
    // After clear, ids start again from the first id. In this brace form of ClsColonna the second
    // value is the id.
    EXPECT_EQ(list.column(0), (ClsColonna { 7, 1, 8, 9, 10, 11, 12 }));
}

TEST(Matrix, ListsThePositionsInLexicographicOrderWithIdsFromZero)
{
    WorkerJob job;
    ColumnList six(0);
    // The matrix of 6 is the single column 1..6, with id 0 because the list starts at 0.
    ASSERT_TRUE(pipeline::buildMatrice(6, six, job));
    ASSERT_EQ(six.size(), 1u);
    EXPECT_EQ(six.column(0), (ClsColonna { 1, 0, 2, 3, 4, 5, 6 }));

    ColumnList seven(0);
    ASSERT_TRUE(pipeline::buildMatrice(7, seven, job));
    const std::vector<Column> expected { { 1, 2, 3, 4, 5, 6 }, { 1, 2, 3, 4, 5, 7 }, { 1, 2, 3, 4, 6, 7 },
                                         { 1, 2, 3, 5, 6, 7 }, { 1, 2, 4, 5, 6, 7 }, { 1, 3, 4, 5, 6, 7 },
                                         { 2, 3, 4, 5, 6, 7 } };
    EXPECT_EQ(columnsOf(seven), expected);
    EXPECT_EQ(seven.column(6).ID, 6);
    // Each buildMatrice call logs one thrMatrice line, so the two calls here give two.
    EXPECT_EQ(fakes::log().lines(), QStringList({ QStringLiteral("thrMatrice"), QStringLiteral("thrMatrice") }));
}

TEST(Matrix, HoldsEveryCombinationOnceInIncreasingOrder)
{
    // Each pair is n and C(n, 6), the number of six-subsets of 1..n; for example, n = 10 gives
    // 210.
    const std::pair<qint64, qint64> counts[] = { { 6, 1 }, { 7, 7 }, { 10, 210 }, { 20, 38760 }, { 30, 593775 } };
    for (const auto& [n, count] : counts) {
        SCOPED_TRACE(n);
        EXPECT_EQ(pipeline::countColumns(n), count);
        WorkerJob job;
        ColumnList matrix(0);
        ASSERT_TRUE(pipeline::buildMatrice(n, matrix, job));
        ASSERT_EQ(matrix.size(), static_cast<std::size_t>(count));
        // Strictly increasing columns, each ascending within 1..n: so each combination once.
        for (std::size_t i = 0; i < matrix.size(); ++i) {
            const ColumnNumbers& c = matrix[i];
            ASSERT_GE(c[0], 1);
            ASSERT_LE(c[5], n);
            ASSERT_TRUE(std::is_sorted(c.begin(), c.end()) && std::adjacent_find(c.begin(), c.end()) == c.end());
            if (i > 0) {
                // Lexicographic order on the arrays; strict less also rules out equal neighbours.
                ASSERT_LT(matrix[i - 1], c) << "column " << i;
            }
        }
    }
    // The large counts are checked without building those matrices; fewer than six numbers give no
    // column.
    EXPECT_EQ(pipeline::countColumns(5), 0);
    EXPECT_EQ(pipeline::countColumns(50), 15890700);
    EXPECT_EQ(pipeline::countColumns(90), 622614630);
}

TEST(Integral, HoldsEverySubsetOfTheSelectionOnceWhateverTheShuffle)
{
    for (const unsigned seed : { 1u, 7u, 42u, 2024u }) {
        SCOPED_TRACE(seed);
        std::mt19937 engine(seed);
        // A selection of 6 to 12 numbers of 1..90, as the board gives it: 0 first, then ascending.
        std::vector<qint64> pool(90);
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), engine);
        // n is 6 plus seed % 7: 7 for seeds 1 and 2024, 6 for seeds 7 and 42.
        const qint64 n = 6 + static_cast<qint64>(seed % 7);
        std::vector<qint64> selection(pool.begin(), pool.begin() + n);
        std::sort(selection.begin(), selection.end());
        // The leading 0 holds index 0, so matrix positions 1..n index straight into the numbers.
        selection.insert(selection.begin(), 0);

        WorkerJob job;
        ColumnList matrix(0);
        ASSERT_TRUE(pipeline::buildMatrice(n, matrix, job));
        ColumnList integral(1);
        std::vector<qint64> shuffled;
        // Drops the thrMatrice line so the log holds only this stage's lines.
        fakes::log().reset();
        ASSERT_TRUE(pipeline::buildIntegrali(matrix, selection, seededRandom(seed), shuffled, integral, job));
        // One progress step per matrix column, since each yields one integral column.
        EXPECT_EQ(job.progress(), static_cast<std::int64_t>(matrix.size()));
        const QStringList log = fakes::log().lines();
        ASSERT_EQ(log.size(), 2);
        EXPECT_EQ(log[0], QStringLiteral("thrIntegrali"));
        EXPECT_TRUE(log[1].startsWith(QStringLiteral("iRndNumber: ")));

        // Element 0 is left out because it need not stay 0 (see the Shuffle tests); only the
        // numbers after it must be the selection reordered.
        std::vector<qint64> shuffledNumbers(shuffled.begin() + 1, shuffled.end());
        std::sort(shuffledNumbers.begin(), shuffledNumbers.end());
        EXPECT_EQ(shuffledNumbers, std::vector<qint64>(selection.begin() + 1, selection.end()));

        ASSERT_EQ(integral.size(), matrix.size());
        std::set<Column> seen;
        for (std::size_t i = 0; i < integral.size(); ++i) {
            const Column column = numbersOf(integral, i);
            ASSERT_TRUE(std::is_sorted(column.begin(), column.end()));
            for (const int number : column)
                ASSERT_TRUE(std::binary_search(selection.begin() + 1, selection.end(), number));
            EXPECT_EQ(integral.column(i).ID, static_cast<qint64>(i) + 1);
            // Each column is the shuffled numbers at its matrix column's positions.
            Column mapped;
            for (int k = 0; k < 6; ++k)
                mapped[k] = static_cast<int>(shuffled[matrix[i][k]]);
            std::sort(mapped.begin(), mapped.end());
            ASSERT_EQ(column, mapped);
            seen.insert(column);
        }
        // As many distinct columns as six-subsets: every one of them, once.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(pipeline::countColumns(n)));
    }
}

TEST(Shuffle, LogsItsCountAndDrawsEachShuffleFromTheSameSource)
{
    std::vector<std::pair<qint64, qint64>> draws;
    // Three shuffles; each swap takes the lowest index, so the list turns round once per shuffle.
    const pipeline::RandomNumber scripted = [&draws](qint64 min, qint64 max) {
        draws.emplace_back(min, max);
        // (1, 99) is the draw for how many shuffles to run; 3 gives three, and every other draw
        // answers its lower bound.
        return min == 1 && max == 99 ? qint64 { 3 } : min;
    };
    const std::vector<qint64> shuffled = pipeline::MescolaNumeriSelezionati({ 0, 5, 9, 14 }, scripted);
    // The shuffle count is logged with the value drawn.
    EXPECT_EQ(fakes::log().lines(), QStringList { QStringLiteral("iRndNumber: 3") });
    std::vector<std::pair<qint64, qint64>> expected { { 1, 99 } };
    // The count comes first; then each shuffle draws once per index, from the last down to 1, each
    // over 0..that index.
    for (int s = 0; s < 3; ++s)
        expected.insert(expected.end(), { { 0, 3 }, { 0, 2 }, { 0, 1 } });
    EXPECT_EQ(draws, expected);
    // Each shuffle moves the front element to the back: {14, 0, 5, 9}, then the 14 at the front
    // is written over the 0 as well.
    EXPECT_EQ(shuffled, (std::vector<qint64> { 14, 14, 5, 9 }));
}

TEST(Shuffle, KeepsEachNumberOnceAfterElementZero)
{
    // A front 0 stays; the list of only the 0 comes back unchanged.
    const pipeline::RandomNumber once = [](qint64 min, qint64 max) { return min == 1 && max == 99 ? 1 : max; };
    // once asks for a single shuffle and answers every draw with its upper bound, so each index
    // swaps with itself and the list is unchanged.
    EXPECT_EQ(pipeline::MescolaNumeriSelezionati({ 0, 5, 9, 14 }, once), (std::vector<qint64> { 0, 5, 9, 14 }));
    EXPECT_EQ(pipeline::MescolaNumeriSelezionati({ 0 }, seededRandom(3)), std::vector<qint64> { 0 });

    const std::vector<qint64> selection { 0, 3, 17, 22, 45, 61, 88, 90 };
    // Counts the seeds whose result no longer starts with 0.
    int numberInFront = 0;
    for (unsigned seed = 0; seed < 200; ++seed) {
        const std::vector<qint64> shuffled = pipeline::MescolaNumeriSelezionati(selection, seededRandom(seed));
        ASSERT_EQ(shuffled.size(), selection.size());
        std::vector<qint64> rest(shuffled.begin() + 1, shuffled.end());
        std::sort(rest.begin(), rest.end());
        ASSERT_EQ(rest, std::vector<qint64>(selection.begin() + 1, selection.end())) << "seed " << seed;
        if (shuffled[0] != 0) {
            ++numberInFront;
            // When the 0 leaves the front, its place holds a copy of one of the later numbers, and
            // the 0 appears nowhere in the result.
            EXPECT_NE(std::find(shuffled.begin() + 1, shuffled.end(), shuffled[0]), shuffled.end());
        }
    }
    // The 0 leaves the front in about seven shuffles out of eight.
    EXPECT_GT(numberInFront, 150);
}

TEST(Stop, BeforeTheFirstColumnOnlyTheMatrixKeepsItsFirstColumn)
{
    WorkerJob job;
    // The stop is requested before any stage starts.
    job.requestStop();
    ColumnList matrix(0);
    EXPECT_FALSE(pipeline::buildMatrice(10, matrix, job));
    // Even stopped at once, buildMatrice leaves its first column, unlike the two stages below.
    EXPECT_EQ(columnsOf(matrix), (std::vector<Column> { Column { 1, 2, 3, 4, 5, 6 } }));

    ColumnList integral(1);
    std::vector<qint64> shuffled;
    // The shuffle still runs and logs its count (log[2]), yet no column is written and progress
    // stays 0.
    EXPECT_FALSE(pipeline::buildIntegrali(matrix, { 0, 1, 2, 3, 4, 5, 6 }, seededRandom(1), shuffled, integral, job));
    EXPECT_EQ(integral.size(), 0u);
    EXPECT_EQ(job.progress(), 0);

    ColumnList conditioned(1);
    // An empty snapshot with no user groups passes every column, as the Conditioned test shows.
    const pipeline::ConditionFilter everything(ConditionSnapshot {}, UserGroups {});
    EXPECT_FALSE(pipeline::buildCondizionate(matrix, everything, conditioned, job));
    EXPECT_EQ(conditioned.size(), 0u);
    // Each stage logs its name even when it stops at once.
    const QStringList log = fakes::log().lines();
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[0], QStringLiteral("thrMatrice"));
    EXPECT_EQ(log[1], QStringLiteral("thrIntegrali"));
    EXPECT_TRUE(log[2].startsWith(QStringLiteral("iRndNumber: ")));
    EXPECT_EQ(log[3], QStringLiteral("thrCondizionate"));
}

/// Runs `body` on a worker, stops it once `output` holds a hundred columns and returns what the
/// body answered.
template <typename Body> bool stopMidway(const ColumnList& output, Body body)
{
    WorkerJob job;
    bool completed = true;
    // completed is written only by the body and read after join, once the worker has finished.
    job.start([&](WorkerJob& worker) { completed = body(worker); });
    // A hundred columns show the stage is under way; the inputs are large enough that stopping
    // then leaves most of them untouched.
    const bool reached = waitForSize(output, 100);
    job.requestStop();
    job.join();
    // If the hundred never arrive within ten seconds, the stop is still sent and the failure
    // recorded.
    EXPECT_TRUE(reached);
    return completed;
}

TEST(Stop, MidwayEachStageReturnsFalseAndKeepsOnlyWholeColumns)
{
    ColumnList matrix(0);
    // n = 50 has 15890700 columns, far more than get built before the stop.
    EXPECT_FALSE(stopMidway(matrix, [&](WorkerJob& job) { return pipeline::buildMatrice(50, matrix, job); }));
    ASSERT_LT(matrix.size(), static_cast<std::size_t>(pipeline::countColumns(50)));
    {
        // The kept columns are the first ones of the whole matrix, every one complete.
        WorkerJob job;
        ColumnList whole(0);
        std::size_t index = 0;
        // Restricting the n = 50 order to columns within 1..11 gives the n = 11 order. So a
        // stopped list that kept an unbroken start of that order must match whole one for one from
        // index 0.
        ASSERT_TRUE(pipeline::buildMatrice(11, whole, job));
        for (std::size_t i = 0; i < matrix.size(); ++i) {
            const ColumnNumbers& c = matrix[i];
            ASSERT_TRUE(std::is_sorted(c.begin(), c.end()) && c[5] <= 50) << i;
            if (i > 0) {
                ASSERT_LT(matrix[i - 1], c) << i;
            }
            if (c[5] <= 11) {
                ASSERT_LT(index, whole.size());
                ASSERT_EQ(c, whole[index++]) << i;
            }
        }
        // The first column, 1..6, always qualifies, so at least one match is expected.
        EXPECT_GT(index, 0u);
    }

    // Large made-up inputs, so that the stop comes long before the end.
    const std::size_t inputSize = 4000000;
    ColumnList positions(0);
    ColumnList numbers(1);
    // Positions stay within 1..12, inside the 13-element selection below. The numbers rise from
    // 1..7 through 20..50 to 51..90, so each stored column is ascending.
    for (std::size_t i = 0; i < inputSize; ++i) {
        const auto first = static_cast<std::uint8_t>(i % 7 + 1);
        positions.append({ first, static_cast<std::uint8_t>(first + 1), 9, 10, 11, 12 });
        numbers.append({ first, 20, 30, 40, 50, static_cast<std::uint8_t>(i % 40 + 51) });
    }

    ColumnList integral(1);
    std::vector<qint64> shuffled;
    std::int64_t integralProgress = 0;
    EXPECT_FALSE(stopMidway(integral, [&](WorkerJob& job) {
        const bool completed = pipeline::buildIntegrali(
            positions, { 0, 11, 21, 31, 41, 51, 61, 71, 81, 82, 83, 84, 85 }, seededRandom(5), shuffled, integral, job);
        // Progress is read on the worker right after the stage returns, before the join.
        integralProgress = job.progress();
        return completed;
    }));
    ASSERT_LT(integral.size(), inputSize);
    // Each input column taken up yields one integral column, so progress equals the kept count
    // even when stopped.
    EXPECT_EQ(integralProgress, static_cast<std::int64_t>(integral.size()));
    for (std::size_t i = 0; i < integral.size(); ++i) {
        Column mapped;
        for (int k = 0; k < 6; ++k)
            mapped[k] = static_cast<int>(shuffled[positions[i][k]]);
        std::sort(mapped.begin(), mapped.end());
        ASSERT_EQ(numbersOf(integral, i), mapped) << i;
    }

    ColumnList conditioned(1);
    std::int64_t conditionedProgress = 0;
    const pipeline::ConditionFilter everything(ConditionSnapshot {}, UserGroups {});
    EXPECT_FALSE(stopMidway(conditioned, [&](WorkerJob& job) {
        const bool completed = pipeline::buildCondizionate(numbers, everything, conditioned, job);
        conditionedProgress = job.progress();
        return completed;
    }));
    ASSERT_LT(conditioned.size(), inputSize);
    // The empty filter passes everything, so progress and kept size agree, and the kept columns
    // are the input's first ones unchanged.
    EXPECT_EQ(conditionedProgress, static_cast<std::int64_t>(conditioned.size()));
    for (std::size_t i = 0; i < conditioned.size(); ++i)
        ASSERT_EQ(conditioned[i], numbers[i]) << i;
}

TEST(Conditioned, KeepsThePassingColumnsInOrderAndCountsEveryColumnTakenUp)
{
    WorkerJob job;
    ColumnList matrix(0);
    ASSERT_TRUE(pipeline::buildMatrice(10, matrix, job));
    ColumnList integral(1);
    std::vector<qint64> shuffled;
    // Selection 1..10 over the n = 10 matrix gives 210 integral columns with ids from 1.
    ASSERT_TRUE(pipeline::buildIntegrali(matrix, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, seededRandom(9), shuffled,
                                         integral, job));

    ColumnList all(1);
    fakes::log().reset();
    ASSERT_TRUE(pipeline::buildCondizionate(integral, pipeline::ConditionFilter({}, {}), all, job));
    EXPECT_EQ(fakes::log().lines(), QStringList { QStringLiteral("thrCondizionate") });
    EXPECT_EQ(columnsOf(all), columnsOf(integral));
    // The output list starts at id 1, so the 210th column has id 210.
    EXPECT_EQ(all.column(209).ID, 210);

    ConditionSnapshot evenThree;
    // With these two flags set, the filter keeps exactly the columns with three even numbers,
    // which is how the expected list below is built.
    evenThree.bUsaPariDispari = true;
    evenThree.bUsaPariDisp33 = true;
    ColumnList kept(1);
    ASSERT_TRUE(pipeline::buildCondizionate(integral, pipeline::ConditionFilter(evenThree, {}), kept, job));
    // The same job ran three stages before, yet progress is 210: it counts the columns this call
    // took up, rejected ones included, not a running total.
    EXPECT_EQ(job.progress(), 210);
    // Three of the five even numbers and three of the five odd ones: 10 x 10 columns.
    ASSERT_EQ(kept.size(), 100u);
    std::vector<Column> expected;
    for (const Column& column : columnsOf(integral)) {
        if (std::count_if(column.begin(), column.end(), [](int n) { return n % 2 == 0; }) == 3)
            expected.push_back(column);
    }
    EXPECT_EQ(columnsOf(kept), expected);
    // Ids follow the kept order, not the input's: the hundredth kept column has id 100.
    EXPECT_EQ(kept.column(99).ID, 100);

    ColumnList none(1);
    // An empty input completes with true and writes nothing.
    ASSERT_TRUE(pipeline::buildCondizionate(ColumnList(1), pipeline::ConditionFilter(evenThree, {}), none, job));
    EXPECT_EQ(none.size(), 0u);
}

} // namespace
