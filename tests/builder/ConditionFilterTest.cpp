/*
 * Checks pipeline::ConditionFilter, which decides whether a column of six ascending numbers
 * between 1 and 90 passes the builder's conditions. Each check runs the filter alongside
 * reference, a plain loop over the same ConditionSnapshot and UserGroups that every table row must
 * also agree with. Setup callables fill a fresh default snapshot and groups, so any condition a
 * case does not switch on stays off. The table covers each condition's edges. Further tests sweep
 * every even-odd box and every range, compare filter and reference on 300000 random columns, and
 * check when keepsEverything holds.
 */
#include "ConditionFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

namespace {

using Column = std::array<int, 6>;
using Setup = std::function<void(ConditionSnapshot&, UserGroups&)>;

// Narrows each number to a byte for the filter. Every column in this file stays between 1 and 90,
// so nothing is lost.
ColumnNumbers bytes(const Column& column)
{
    ColumnNumbers out;
    for (int k = 0; k < 6; ++k)
        out[k] = static_cast<std::uint8_t>(column[k]);
    return out;
}

// Builds a new default snapshot and groups for each call, so cases never share state.
bool passes(const Setup& setup, const Column& column)
{
    ConditionSnapshot conditions;
    UserGroups groups;
    setup(conditions, groups);
    return pipeline::ConditionFilter(conditions, groups).passes(bytes(column));
}

// Holds the pointers-to-member for one range's flag, minimum and maximum, together with its
// inclusive bounds. With these, loops can treat all eleven ranges in kRanges the same way.
struct RangeRef
{
    bool ConditionSnapshot::*on;
    qint64 ConditionSnapshot::*min;
    qint64 ConditionSnapshot::*max;
    int first;
    int last;
};

const RangeRef kRanges[] = {
    { &ConditionSnapshot::bGrp01_15, &ConditionSnapshot::iGrp01_15_Min, &ConditionSnapshot::iGrp01_15_Max, 1, 15 },
    { &ConditionSnapshot::bGrp16_30, &ConditionSnapshot::iGrp16_30_Min, &ConditionSnapshot::iGrp16_30_Max, 16, 30 },
    { &ConditionSnapshot::bGrp31_45, &ConditionSnapshot::iGrp31_45_Min, &ConditionSnapshot::iGrp31_45_Max, 31, 45 },
    { &ConditionSnapshot::bGrp46_60, &ConditionSnapshot::iGrp46_60_Min, &ConditionSnapshot::iGrp46_60_Max, 46, 60 },
    { &ConditionSnapshot::bGrp61_75, &ConditionSnapshot::iGrp61_75_Min, &ConditionSnapshot::iGrp61_75_Max, 61, 75 },
    { &ConditionSnapshot::bGrp76_90, &ConditionSnapshot::iGrp76_90_Min, &ConditionSnapshot::iGrp76_90_Max, 76, 90 },
    { &ConditionSnapshot::bGrp01_30, &ConditionSnapshot::iGrp01_30_Min, &ConditionSnapshot::iGrp01_30_Max, 1, 30 },
    { &ConditionSnapshot::bGrp31_60, &ConditionSnapshot::iGrp31_60_Min, &ConditionSnapshot::iGrp31_60_Max, 31, 60 },
    { &ConditionSnapshot::bGrp61_90, &ConditionSnapshot::iGrp61_90_Min, &ConditionSnapshot::iGrp61_90_Max, 61, 90 },
    { &ConditionSnapshot::bGrp01_45, &ConditionSnapshot::iGrp01_45_Min, &ConditionSnapshot::iGrp01_45_Max, 1, 45 },
    { &ConditionSnapshot::bGrp46_90, &ConditionSnapshot::iGrp46_90_Min, &ConditionSnapshot::iGrp46_90_Max, 46, 90 },
};

/// The conditions as the builder states them, one plain loop per test.
bool reference(const ConditionSnapshot& s, const UserGroups& g, const Column& c)
{
    // The column holds ints and the fixed number is a qint64. A value outside 1..90, such as 95,
    // is never found, so switching it on drops every column.
    const auto holds = [&c](qint64 number) { return std::find(c.begin(), c.end(), number) != c.end(); };
    if (s.bUsaFissa1 && !holds(s.iFissaNum1))
        return false;
    if (s.bUsaFissa2 && !holds(s.iFissaNum2))
        return false;
    const struct
    {
        bool on;
        const std::vector<qint64>& list;
        qint64 min;
        qint64 max;
    } groups[] = { { g.bGrpNum1, g.GrpNums1, g.GrpNum1Min, g.GrpNum1Max },
                   { g.bGrpNum2, g.GrpNums2, g.GrpNum2Min, g.GrpNum2Max },
                   { g.bGrpNum3, g.GrpNums3, g.GrpNum3Min, g.GrpNum3Max } };
    for (const auto& group : groups) {
        if (!group.on)
            continue;
        qint64 count = 0;
        // Each list entry is compared with each column number, so a repeated entry counts twice:
        // the list {5, 5, 7} against a column holding 5 and 7 gives 3.
        for (const qint64 entry : group.list) {
            for (const int number : c)
                count += entry == number ? 1 : 0;
        }
        // The bounds are inclusive, so a minimum above the maximum rejects every column.
        if (count < group.min || count > group.max)
            return false;
    }
    if (s.bUsaSomme) {
        const qint64 sum = std::accumulate(c.begin(), c.end(), qint64 { 0 });
        if (sum < s.iSommaMin || sum > s.iSommaMax)
            return false;
    }
    if (s.bUsaPariDispari) {
        // The number of even numbers is 6 minus the odd ones. It indexes admitted directly, so
        // index k stands for k even numbers: {1..6} has 3 even and uses the fourth flag.
        const int even = 6 - static_cast<int>(std::count_if(c.begin(), c.end(), [](int n) { return n % 2 == 1; }));
        const bool admitted[] = { s.bUsaPariDisp06, s.bUsaPariDisp15, s.bUsaPariDisp24, s.bUsaPariDisp33,
                                  s.bUsaPariDisp42, s.bUsaPariDisp51, s.bUsaPariDisp60 };
        if (!admitted[even])
            return false;
    }
    // Gaps are taken between neighbours, five for six numbers, and assume the column is ascending.
    // For {1, 5, 9, 13, 17, 20} the last gap is 3, below a minimum of 4.
    for (int i = 0; i < 5; ++i) {
        if (s.bUsaDistMin && c[i + 1] - c[i] < s.iDistanzaMin)
            return false;
    }
    for (int i = 0; i < 5; ++i) {
        if (s.bUsaDistMax && c[i + 1] - c[i] > s.iDistanzaMax)
            return false;
    }
    // Each enabled range counts the numbers within its inclusive bounds. Overlapping ranges such
    // as 1..15 and 1..30 are checked independently.
    for (const RangeRef& range : kRanges) {
        if (!(s.*range.on))
            continue;
        const auto count
            = std::count_if(c.begin(), c.end(), [&range](int n) { return n >= range.first && n <= range.last; });
        if (count < s.*range.min || count > s.*range.max)
            return false;
    }
    // The twins are the eight multiples of 11 from 11 to 88. A column can hold at most six of
    // them.
    if (s.bGemelli) {
        const auto twins = std::count_if(c.begin(), c.end(), [](int n) {
            return n == 11 || n == 22 || n == 33 || n == 44 || n == 55 || n == 66 || n == 77 || n == 88;
        });
        if (twins < s.iGemelliMin || twins > s.iGemelliMax)
            return false;
    }
    // Every check can only reject, so their order does not change the answer.
    return true;
}

struct FilterCase
{
    const char* name;
    Setup setup;
    Column column;
    bool passes;
};

void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << c.name;
}

class FilterTable : public ::testing::TestWithParam<FilterCase>
{
};

// Both the filter and the reference must match the table's answer, so a fault in the reference
// shows up here before the random comparison relies on it.
TEST_P(FilterTable, KeepsOrDropsTheColumn)
{
    const FilterCase& c = GetParam();
    EXPECT_EQ(passes(c.setup, c.column), c.passes);
    ConditionSnapshot conditions;
    UserGroups groups;
    c.setup(conditions, groups);
    EXPECT_EQ(reference(conditions, groups, c.column), c.passes) << "the reference disagrees with the table";
}

Setup sum(qint64 min, qint64 max)
{
    return [=](ConditionSnapshot& s, UserGroups&) {
        s.bUsaSomme = true;
        s.iSommaMin = min;
        s.iSommaMax = max;
    };
}

// A number of 0 or less leaves that fixed-number flag off, so fixed(7, 0) checks only the first
// one.
Setup fixed(qint64 first, qint64 second)
{
    return [=](ConditionSnapshot& s, UserGroups&) {
        s.bUsaFissa1 = first > 0;
        s.iFissaNum1 = first;
        s.bUsaFissa2 = second > 0;
        s.iFissaNum2 = second;
    };
}

Setup twins(qint64 min, qint64 max)
{
    return [=](ConditionSnapshot& s, UserGroups&) {
        s.bGemelli = true;
        s.iGemelliMin = min;
        s.iGemelliMax = max;
    };
}

// A limit of 0 leaves that side off, so gaps(4, 0) checks only the minimum gap.
Setup gaps(qint64 min, qint64 max)
{
    return [=](ConditionSnapshot& s, UserGroups&) {
        s.bUsaDistMin = min > 0;
        s.iDistanzaMin = min;
        s.bUsaDistMax = max > 0;
        s.iDistanzaMax = max;
    };
}

Setup range(bool ConditionSnapshot::*on,
            qint64 ConditionSnapshot::*minField,
            qint64 ConditionSnapshot::*maxField,
            qint64 min,
            qint64 max)
{
    return [=](ConditionSnapshot& s, UserGroups&) {
        s.*on = true;
        s.*minField = min;
        s.*maxField = max;
    };
}

// which picks group 0, 1 or 2. The other groups stay at their defaults with their flags off.
Setup group(int which, std::vector<qint64> numbers, qint64 min, qint64 max)
{
    return [=](ConditionSnapshot&, UserGroups& g) {
        bool* on[] = { &g.bGrpNum1, &g.bGrpNum2, &g.bGrpNum3 };
        std::vector<qint64>* lists[] = { &g.GrpNums1, &g.GrpNums2, &g.GrpNums3 };
        qint64* mins[] = { &g.GrpNum1Min, &g.GrpNum2Min, &g.GrpNum3Min };
        qint64* maxs[] = { &g.GrpNum1Max, &g.GrpNum2Max, &g.GrpNum3Max };
        *on[which] = true;
        *lists[which] = numbers;
        *mins[which] = min;
        *maxs[which] = max;
    };
}

// Clears all seven boxes first, so only the listed even counts are admitted. An empty list admits
// none, and every column is then rejected.
Setup evenOdd(std::vector<int> admitted)
{
    return [=](ConditionSnapshot& s, UserGroups&) {
        s.bUsaPariDispari = true;
        bool* boxes[] = { &s.bUsaPariDisp06, &s.bUsaPariDisp15, &s.bUsaPariDisp24, &s.bUsaPariDisp33,
                          &s.bUsaPariDisp42, &s.bUsaPariDisp51, &s.bUsaPariDisp60 };
        for (bool* box : boxes)
            *box = false;
        for (const int even : admitted)
            *boxes[even] = true;
    };
}

const Setup kNothing = [](ConditionSnapshot&, UserGroups&) {};
using S = ConditionSnapshot;

// The sum rows sit exactly on their bounds: 5 + 10 + 15 + 20 + 22 + 28 = 100 is the minimum, and
// 60 + 62 + 64 + 70 + 71 + 73 = 400 is the maximum. Each neighbour row moves one number by one and
// crosses the bound. In the group rows, {5, 5, 7} against a column holding 5 counts 2, which fits
// 0..2, while a column holding 5 and 7 counts 3.
INSTANTIATE_TEST_SUITE_P(
    Conditions,
    FilterTable,
    ::testing::Values(
        FilterCase { "NothingOn", kNothing, { 1, 2, 3, 4, 5, 6 }, true },
        FilterCase { "SubBoxWithoutItsBoxIsOff",
                     [](S& s, UserGroups&) { s.bUsaPariDisp33 = true; },
                     { 2, 4, 6, 8, 10, 12 },
                     true },
        FilterCase { "SumExactlyBoth", sum(21, 21), { 1, 2, 3, 4, 5, 6 }, true },
        FilterCase { "SumOneAboveBoth", sum(21, 21), { 1, 2, 3, 4, 5, 7 }, false },
        FilterCase { "SumAtMinimum", sum(100, 400), { 5, 10, 15, 20, 22, 28 }, true },
        FilterCase { "SumBelowMinimum", sum(100, 400), { 5, 10, 15, 20, 22, 27 }, false },
        FilterCase { "SumAtMaximum", sum(100, 400), { 60, 62, 64, 70, 71, 73 }, true },
        FilterCase { "SumAboveMaximum", sum(100, 400), { 60, 62, 64, 70, 71, 74 }, false },
        FilterCase { "SumMinimumAboveMaximum", sum(300, 200), { 30, 40, 50, 60, 70, 80 }, false },
        FilterCase { "EvenOddThreeOfThree", evenOdd({ 3 }), { 1, 2, 3, 4, 5, 6 }, true },
        FilterCase { "EvenOddFiveEvenNotAdmitted", evenOdd({ 3 }), { 2, 4, 6, 8, 10, 11 }, false },
        FilterCase { "EvenOddNoSubBox", evenOdd({}), { 1, 2, 3, 4, 5, 6 }, false },
        FilterCase { "GapMinAllAtMinimum", gaps(4, 0), { 1, 5, 9, 13, 17, 21 }, true },
        FilterCase { "GapMinLastBelow", gaps(4, 0), { 1, 5, 9, 13, 17, 20 }, false },
        FilterCase { "GapMaxAtMaximum", gaps(0, 30), { 1, 31, 61, 62, 63, 64 }, true },
        FilterCase { "GapMaxFirstAbove", gaps(0, 30), { 1, 32, 33, 34, 35, 36 }, false },
        FilterCase { "GapBothInside", gaps(2, 20), { 10, 12, 30, 40, 42, 50 }, true },
        FilterCase { "GapMinEqualsMax", gaps(16, 16), { 1, 17, 33, 49, 65, 81 }, true },
        FilterCase { "GapMinimumAboveMaximum", gaps(20, 10), { 1, 17, 33, 49, 65, 81 }, false },
        FilterCase { "GapBothOneGapTooSmall", gaps(5, 20), { 10, 15, 30, 40, 44, 50 }, false },
        FilterCase { "Range01_30TwoOfTwo",
                     range(&S::bGrp01_30, &S::iGrp01_30_Min, &S::iGrp01_30_Max, 2, 2),
                     { 5, 15, 31, 40, 60, 90 },
                     true },
        FilterCase { "Range01_15TwoInside",
                     range(&S::bGrp01_15, &S::iGrp01_15_Min, &S::iGrp01_15_Max, 2, 2),
                     { 5, 15, 31, 40, 60, 90 },
                     true },
        FilterCase { "Range31_45TwoInside",
                     range(&S::bGrp31_45, &S::iGrp31_45_Min, &S::iGrp31_45_Max, 2, 2),
                     { 5, 15, 31, 40, 60, 90 },
                     true },
        FilterCase { "Range01_45FourInside",
                     range(&S::bGrp01_45, &S::iGrp01_45_Min, &S::iGrp01_45_Max, 4, 4),
                     { 5, 15, 31, 40, 60, 90 },
                     true },
        FilterCase { "Range61_90OneInside",
                     range(&S::bGrp61_90, &S::iGrp61_90_Min, &S::iGrp61_90_Max, 1, 1),
                     { 5, 15, 31, 40, 60, 90 },
                     true },
        FilterCase { "Range61_90NotTwo",
                     range(&S::bGrp61_90, &S::iGrp61_90_Min, &S::iGrp61_90_Max, 2, 3),
                     { 5, 15, 31, 40, 60, 90 },
                     false },
        FilterCase { "RangeMinimumAboveMaximum",
                     range(&S::bGrp16_30, &S::iGrp16_30_Min, &S::iGrp16_30_Max, 3, 2),
                     { 16, 17, 18, 19, 20, 21 },
                     false },
        FilterCase { "TwinsTwoOverOne", twins(1, 1), { 11, 22, 30, 40, 50, 60 }, false },
        FilterCase { "TwinsOne", twins(1, 1), { 11, 23, 30, 40, 50, 60 }, true },
        FilterCase { "TwinsNoneWith88", twins(0, 0), { 1, 2, 3, 4, 5, 88 }, false },
        FilterCase { "TwinsNone", twins(0, 0), { 1, 2, 3, 4, 5, 90 }, true },
        FilterCase { "TwinsAllEight", twins(6, 6), { 11, 22, 33, 44, 55, 66 }, true },
        FilterCase { "Fixed1Held", fixed(7, 0), { 1, 2, 3, 4, 5, 7 }, true },
        FilterCase { "Fixed1Missing", fixed(7, 0), { 1, 2, 3, 4, 5, 8 }, false },
        FilterCase { "Fixed2Held", fixed(0, 8), { 1, 2, 3, 4, 5, 8 }, true },
        FilterCase { "Fixed2Missing", fixed(0, 8), { 1, 2, 3, 4, 5, 7 }, false },
        FilterCase { "FixedBothHeld", fixed(7, 8), { 1, 2, 7, 8, 50, 60 }, true },
        FilterCase { "FixedBothOnlyFirst", fixed(7, 8), { 1, 2, 7, 9, 50, 60 }, false },
        FilterCase { "FixedBothOnlySecond", fixed(7, 8), { 1, 2, 6, 8, 50, 60 }, false },
        FilterCase { "FixedBothSame", fixed(9, 9), { 1, 2, 6, 9, 50, 60 }, true },
        FilterCase { "FixedOutsideTheNumbers", fixed(95, 0), { 1, 2, 6, 9, 50, 60 }, false },
        FilterCase { "GroupEmptyZeroToOne", group(0, {}, 0, 1), { 1, 2, 3, 4, 5, 6 }, true },
        FilterCase { "GroupEmptyAtLeastOne", group(0, {}, 1, 1), { 1, 2, 3, 4, 5, 6 }, false },
        FilterCase { "GroupRepeatedCountsTwice", group(0, { 5, 5, 7 }, 3, 3), { 5, 7, 10, 20, 30, 40 }, true },
        FilterCase { "GroupRepeatedOnlyTheTwin", group(1, { 5, 5, 7 }, 3, 3), { 5, 10, 20, 30, 40, 50 }, false },
        FilterCase { "GroupRepeatedAboveMaximum", group(2, { 5, 5, 7 }, 0, 2), { 5, 10, 20, 30, 40, 50 }, true },
        FilterCase { "GroupRepeatedThreeOverTwo", group(2, { 5, 5, 7 }, 0, 2), { 5, 7, 20, 30, 40, 50 }, false },
        FilterCase {
            "GroupEntriesOutsideCountNothing", group(1, { 0, 95, -3, 12 }, 1, 1), { 1, 12, 20, 30, 40, 90 }, true },
        FilterCase { "GroupMinimumAboveMaximum", group(0, { 1, 2, 3 }, 2, 1), { 1, 2, 20, 30, 40, 90 }, false },
        FilterCase { "GroupListWithBoxOff",
                     [](S&, UserGroups& g) {
                         // The list and the minimum are set, but bGrpNum1 stays off, so the group
                         // is ignored and the column passes.
                         g.GrpNums1 = { 1, 2 };
                         g.GrpNum1Min = 5;
                     },
                     { 1, 2, 20, 30, 40, 90 },
                     true }),
    [](const auto& info) { return std::string(info.param.name); });

// Builds 10k + 2 for the first `even` positions and 10k + 1 for the rest: for even = 2 that gives
// {2, 12, 21, 31, 41, 51}, still ascending. Exactly the matching box must admit it, and all seven
// boxes together must admit every column.
TEST(ConditionFilter, EachEvenOddBoxAdmitsItsOwnCountOnly)
{
    // A column of each even count: its first `even` numbers even, the rest odd.
    for (int even = 0; even <= 6; ++even) {
        Column column;
        for (int k = 0; k < 6; ++k)
            column[k] = 10 * k + (k < even ? 2 : 1);
        for (int box = 0; box <= 6; ++box)
            EXPECT_EQ(passes(evenOdd({ box }), column), box == even) << even << " even, box " << box;
        EXPECT_TRUE(passes(evenOdd({ 0, 1, 2, 3, 4, 5, 6 }), column));
    }
}

// Each range is tested with limits 2..3 and with counts 0 to 4 of its own numbers, taken from both
// ends first. The rest of the column is filled with the first numbers outside the range, so for
// 1..15 those are 16 to 21.
TEST(ConditionFilter, EachRangeCountsItsBothEnds)
{
    for (const RangeRef& r : kRanges) {
        SCOPED_TRACE(r.first);
        SCOPED_TRACE(r.last);
        // Numbers inside the range at both of its ends, the others outside it.
        const std::vector<int> inside { r.first, r.last, r.first + 1, r.last - 1 };
        std::vector<int> outside;
        for (int n = 1; n <= 90 && outside.size() < 6; ++n) {
            if (n < r.first || n > r.last)
                outside.push_back(n);
        }
        for (int count = 0; count <= 4; ++count) {
            std::vector<int> numbers(inside.begin(), inside.begin() + count);
            numbers.insert(numbers.end(), outside.begin(), outside.begin() + (6 - count));
            // The column is sorted so it stays ascending, like every other column in this file.
            std::sort(numbers.begin(), numbers.end());
            Column column;
            std::copy(numbers.begin(), numbers.end(), column.begin());
            EXPECT_EQ(passes(range(r.on, r.min, r.max, 2, 3), column), count == 2 || count == 3) << count;
        }
    }
}

TEST(ConditionFilter, AgreesWithThePlainTestsOnRandomConditionsAndColumns)
{
    // The fixed seed makes every run draw the same conditions and columns.
    std::mt19937_64 engine(20240611);
    const auto draw
        = [&engine](qint64 min, qint64 max) { return std::uniform_int_distribution<qint64>(min, max)(engine); };
    const auto sometimes = [&](int percent) { return draw(1, 100) <= percent; };
    const auto randomColumn = [&] {
        // A partial shuffle: each of the first six slots swaps with a random slot at or after it,
        // which gives six distinct numbers out of 1..90.
        std::array<int, 90> pool;
        std::iota(pool.begin(), pool.end(), 1);
        for (int k = 0; k < 6; ++k)
            std::swap(pool[k], pool[static_cast<std::size_t>(draw(k, 89))]);
        Column column;
        std::copy(pool.begin(), pool.begin() + 6, column.begin());
        std::sort(column.begin(), column.end());
        return column;
    };
    // The draws include values the filter must handle without help: entries outside 1..90 (5% of
    // them), repeated entries, a minimum of -1, and a maximum drawn from min - 1 up, so it is
    // sometimes below the minimum.
    const auto randomGroup = [&](bool& on, std::vector<qint64>& list, qint64& min, qint64& max) {
        on = sometimes(15);
        list.clear();
        const qint64 size = draw(0, 40);
        for (qint64 i = 0; i < size; ++i)
            list.push_back(sometimes(5) ? draw(-2, 95) : draw(1, 90));
        // Some entries repeated.
        for (qint64 i = 0; i < size / 4; ++i)
            list.push_back(list[static_cast<std::size_t>(draw(0, size - 1))]);
        min = draw(-1, 4);
        max = draw(min - 1, 8);
    };

    int kept = 0;
    int dropped = 0;
    for (int round = 0; round < 3000; ++round) {
        ConditionSnapshot s;
        UserGroups g;
        s.bUsaFissa1 = sometimes(8);
        s.iFissaNum1 = sometimes(5) ? draw(-1, 95) : draw(1, 90);
        s.bUsaFissa2 = sometimes(8);
        s.iFissaNum2 = sometimes(5) ? draw(-1, 95) : draw(1, 90);
        randomGroup(g.bGrpNum1, g.GrpNums1, g.GrpNum1Min, g.GrpNum1Max);
        randomGroup(g.bGrpNum2, g.GrpNums2, g.GrpNum2Min, g.GrpNum2Max);
        randomGroup(g.bGrpNum3, g.GrpNums3, g.GrpNum3Min, g.GrpNum3Max);
        s.bUsaSomme = sometimes(20);
        s.iSommaMin = draw(21, 350);
        // The maximum may lie up to 20 below the minimum, so rows that reject every sum are also
        // drawn.
        s.iSommaMax = s.iSommaMin + draw(-20, 300);
        s.bUsaPariDispari = sometimes(20);
        for (bool* box : { &s.bUsaPariDisp06, &s.bUsaPariDisp15, &s.bUsaPariDisp24, &s.bUsaPariDisp33,
                           &s.bUsaPariDisp42, &s.bUsaPariDisp51, &s.bUsaPariDisp60 })
            *box = sometimes(60);
        s.bUsaDistMin = sometimes(15);
        s.iDistanzaMin = draw(1, 8);
        s.bUsaDistMax = sometimes(15);
        s.iDistanzaMax = draw(10, 84);
        for (const RangeRef& r : kRanges) {
            s.*r.on = sometimes(10);
            s.*r.min = draw(-1, 3);
            s.*r.max = s.*r.min + draw(-1, 4);
        }
        s.bGemelli = sometimes(15);
        s.iGemelliMin = draw(-1, 1);
        s.iGemelliMax = s.iGemelliMin + draw(-1, 2);

        // The filter is built once per round and reused for all 100 columns, so its answers must
        // not depend on earlier calls.
        const pipeline::ConditionFilter filter(s, g);
        for (int i = 0; i < 100; ++i) {
            const Column column = randomColumn();
            const bool expected = reference(s, g, column);
            ASSERT_EQ(filter.passes(bytes(column)), expected)
                << "round " << round << " column " << column[0] << " " << column[1] << " " << column[2] << " "
                << column[3] << " " << column[4] << " " << column[5];
            // 3000 rounds of 100 columns make 300000 comparisons, and each one adds to one of the
            // two counters.
            ++(expected ? kept : dropped);
        }
    }
    // Both answers are well represented.
    EXPECT_GT(kept, 30000);
    EXPECT_GT(dropped, 30000);
}

// keepsEverything is expected to be true when only a sub-box or a group's list is set, because
// neither takes effect without its own flag. It turns false as soon as a group flag or the twins
// flag is on.
TEST(ConditionFilter, KeepsEverythingOnlyWhenNoConditionIsOn)
{
    EXPECT_TRUE(pipeline::ConditionFilter({}, {}).keepsEverything());
    ConditionSnapshot subBoxOnly;
    subBoxOnly.bUsaPariDisp24 = true;
    UserGroups listsOnly;
    listsOnly.GrpNums2 = { 4 };
    EXPECT_TRUE(pipeline::ConditionFilter(subBoxOnly, listsOnly).keepsEverything());
    UserGroups groupOn;
    groupOn.bGrpNum3 = true;
    EXPECT_FALSE(pipeline::ConditionFilter({}, groupOn).keepsEverything());
    ConditionSnapshot twinsOn;
    twinsOn.bGemelli = true;
    EXPECT_FALSE(pipeline::ConditionFilter(twinsOn, {}).keepsEverything());
}

} // namespace
