/*
 * Checks the per-draw statistics. drawFigures turns six drawn numbers into the figures of the
 * statistics row. totalsAdded takes from those figures what a draw adds to the running totals.
 * delayRows tells, for each drawn number, how many older draws passed since it last came out.
 * Figures are compared under the writer's column names from mDB::kES04Figures, and totals under
 * kTotalsSuffixes, so a value at the wrong index fails by name.
 */
#include "SyncFigures.h"

#include "mDB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace syncfigures;

/// The figures by the statistics row's column names (the writer's list), so a figure in the wrong
/// place fails by name.
std::map<std::string, qint64> byColumn(const DrawFigures& figures)
{
    // Indexing kES04Figures by figure index ties each array slot to the column name the writer
    // stores it under.
    std::map<std::string, qint64> named;
    for (int k = 0; k < kFigureCount; ++k)
        named[mDB::kES04Figures[k]] = figures[k];
    return named;
}

/// Every figure 0 but the ones listed.
std::map<std::string, qint64> expected(std::initializer_list<std::pair<const char*, qint64>> listed)
{
    // Every column starts at 0 so a case lists only its non-zero figures; a figure the code sets
    // but the case omits then fails against 0.
    std::map<std::string, qint64> all;
    for (int k = 0; k < kFigureCount; ++k)
        all[mDB::kES04Figures[k]] = 0;
    // at() throws std::out_of_range for a name not in the column list, so a misspelled column in a
    // case fails instead of adding a key.
    for (const auto& [column, value] : listed)
        all.at(column) = value;
    return all;
}

// Traced by hand: for 5 6 7 40 41 90 the sum is 189 and the gaps in stored order are 1, 1, 33, 1,
// 49. So the smallest gap is 1, the largest 49 and the middle (1 + 49) / 2 = 25, while the rising
// steps of one 5-6, 6-7 and 40-41 give 3 consecutive.
TEST(SyncFigures, StatisticsRowOfTheWorkedExamples)
{
    const struct
    {
        const char* name;
        // Stored order matters: gaps and consecutive pairs are taken as the numbers stand, not
        // sorted.
        Numbers numbers;
        std::map<std::string, qint64> figures;
    } cases[] = {
        { "5 6 7 40 41 90",
          { 5, 6, 7, 40, 41, 90 },
          expected({ { "ES04_01_10", 3 },
                     { "ES04_31_40", 1 },
                     { "ES04_41_50", 1 },
                     { "ES04_81_90", 1 },
                     { "ES04_01_15", 3 },
                     { "ES04_31_45", 2 },
                     { "ES04_76_90", 1 },
                     { "ES04_01_30", 3 },
                     { "ES04_31_60", 2 },
                     { "ES04_61_90", 1 },
                     { "ES04_01_45", 5 },
                     { "ES04_46_90", 1 },
                     { "ES04_PARI", 3 },
                     { "ES04_DISPARI", 3 },
                     { "ES04_CONSECUTIVI", 3 },
                     { "ES04_SOMMA", 189 },
                     { "ES04_DIST_MIN", 1 },
                     { "ES04_DIST_MAX", 49 },
                     { "ES04_DIST_MED", 25 } }) },
        { "1 to 6",
          { 1, 2, 3, 4, 5, 6 },
          expected({ { "ES04_01_10", 6 },
                     { "ES04_01_15", 6 },
                     { "ES04_01_30", 6 },
                     { "ES04_01_45", 6 },
                     { "ES04_PARI", 3 },
                     { "ES04_DISPARI", 3 },
                     { "ES04_CONSECUTIVI", 5 },
                     { "ES04_SOMMA", 21 },
                     { "ES04_DIST_MIN", 1 },
                     { "ES04_DIST_MAX", 1 },
                     { "ES04_DIST_MED", 1 } }) },
        // Stored order: the first gap is -7.
        { "10 3 20 30 40 50",
          { 10, 3, 20, 30, 40, 50 },
          expected({ { "ES04_01_10", 2 },
                     { "ES04_11_20", 1 },
                     { "ES04_21_30", 1 },
                     { "ES04_31_40", 1 },
                     { "ES04_41_50", 1 },
                     { "ES04_01_15", 2 },
                     { "ES04_16_30", 2 },
                     { "ES04_31_45", 1 },
                     { "ES04_46_60", 1 },
                     { "ES04_01_30", 4 },
                     { "ES04_31_60", 2 },
                     { "ES04_01_45", 5 },
                     { "ES04_46_90", 1 },
                     { "ES04_PARI", 5 },
                     { "ES04_DISPARI", 1 },
                     { "ES04_SOMMA", 153 },
                     { "ES04_DIST_MIN", -7 },
                     { "ES04_DIST_MAX", 17 },
                     { "ES04_DIST_MED", 5 } }) },
        // Extremes 2 and 9 lose the half.
        { "1 3 12 20 29 38",
          { 1, 3, 12, 20, 29, 38 },
          expected({ { "ES04_01_10", 2 },
                     { "ES04_11_20", 2 },
                     { "ES04_21_30", 1 },
                     { "ES04_31_40", 1 },
                     { "ES04_01_15", 3 },
                     { "ES04_16_30", 2 },
                     { "ES04_31_45", 1 },
                     { "ES04_01_30", 5 },
                     { "ES04_31_60", 1 },
                     { "ES04_01_45", 6 },
                     { "ES04_PARI", 3 },
                     { "ES04_DISPARI", 3 },
                     { "ES04_SOMMA", 103 },
                     { "ES04_DIST_MIN", 2 },
                     { "ES04_DIST_MAX", 9 },
                     { "ES04_DIST_MED", 5 } }) },
        // No rising gap: the largest stays 0, the middle goes toward zero.
        { "90 80 70 60 50 39",
          { 90, 80, 70, 60, 50, 39 },
          expected(
              { { "ES04_31_40", 1 },   { "ES04_41_50", 1 },      { "ES04_51_60", 1 },    { "ES04_61_70", 1 },
                { "ES04_71_80", 1 },   { "ES04_81_90", 1 },      { "ES04_31_45", 1 },    { "ES04_46_60", 2 },
                { "ES04_61_75", 1 },   { "ES04_76_90", 2 },      { "ES04_31_60", 3 },    { "ES04_61_90", 3 },
                { "ES04_01_45", 1 },   { "ES04_46_90", 5 },      { "ES04_PARI", 5 },     { "ES04_DISPARI", 1 },
                { "ES04_SOMMA", 389 }, { "ES04_DIST_MIN", -11 }, { "ES04_DIST_MAX", 0 }, { "ES04_DIST_MED", -5 } }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For 1 3 12 20 29 38 the gaps 2, 9, 8, 9, 9 give (2 + 9) / 2 = 5.5, kept as 5. For the
        // falling case the gaps -10 to -11 leave the largest at 0 and give (-11 + 0) / 2 = -5.5,
        // kept as -5.
        EXPECT_EQ(byColumn(drawFigures(c.numbers)), c.figures);
    }
}

// Six equal numbers make every gap 0, so each range count is all six or none, which pins each
// range's inclusive bounds one number at a time.
TEST(SyncFigures, RangeBoundsAndParity)
{
    // Six copies of one number put 6 in each range holding it and 0 elsewhere.
    const struct
    {
        qint64 n;
        std::vector<const char*> ranges;
        // 0 is expected even and 91 odd, though neither lies in any range.
        bool even;
    } cases[] = {
        { 1, { "01_10", "01_15", "01_30", "01_45" }, false },
        { 10, { "01_10", "01_15", "01_30", "01_45" }, true },
        { 11, { "11_20", "01_15", "01_30", "01_45" }, false },
        { 15, { "11_20", "01_15", "01_30", "01_45" }, false },
        { 16, { "11_20", "16_30", "01_30", "01_45" }, true },
        { 30, { "21_30", "16_30", "01_30", "01_45" }, true },
        { 31, { "31_40", "31_45", "31_60", "01_45" }, false },
        { 45, { "41_50", "31_45", "31_60", "01_45" }, false },
        { 46, { "41_50", "46_60", "31_60", "46_90" }, true },
        { 60, { "51_60", "46_60", "31_60", "46_90" }, true },
        { 61, { "61_70", "61_75", "61_90", "46_90" }, false },
        { 75, { "71_80", "61_75", "61_90", "46_90" }, false },
        { 76, { "71_80", "76_90", "61_90", "46_90" }, true },
        { 90, { "81_90", "76_90", "61_90", "46_90" }, true },
        { 0, {}, true },
        { 91, {}, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const std::array<qint64, kTotalsCount> added = totalsAdded(drawFigures({ c.n, c.n, c.n, c.n, c.n, c.n }));
        // The first kRangeCount totals are the ranges, named by kTotalsSuffixes; parity and
        // consecutive counts sit at kEven, kOdd and kConsecutive.
        for (int r = 0; r < kRangeCount; ++r) {
            const bool holds = std::any_of(c.ranges.begin(), c.ranges.end(),
                                           [r](const char* s) { return std::strcmp(s, kTotalsSuffixes[r]) == 0; });
            EXPECT_EQ(added[r], holds ? 6 : 0) << kTotalsSuffixes[r];
        }
        EXPECT_EQ(added[kEven], c.even ? 6 : 0);
        EXPECT_EQ(added[kOdd], c.even ? 0 : 6);
        // Equal numbers never form a consecutive pair, whatever their value.
        EXPECT_EQ(added[kConsecutive], 0);
    }
}

// Reversing the same six numbers keeps every range and parity count but drops the 3 consecutive
// pairs 5-6, 6-7 and 20-21. A pair counts only when a number is followed, in stored order, by the
// one just above it.
TEST(SyncFigures, WhatADrawAddsToTheTotals)
{
    const auto addedBySuffix = [](const Numbers& numbers) {
        const std::array<qint64, kTotalsCount> added = totalsAdded(drawFigures(numbers));
        std::map<std::string, qint64> named;
        for (int k = 0; k < kTotalsCount; ++k)
            named[kTotalsSuffixes[k]] = added[k];
        return named;
    };
    std::map<std::string, qint64> rising;
    // Every suffix starts at 0 so only the listed ones carry values, and at() fails on an unknown
    // suffix.
    for (const char* suffix : kTotalsSuffixes)
        rising[suffix] = 0;
    for (const auto& [suffix, value] : std::initializer_list<std::pair<const char*, qint64>> { { "01_10", 3 },
                                                                                               { "11_20", 1 },
                                                                                               { "21_30", 1 },
                                                                                               { "81_90", 1 },
                                                                                               { "01_15", 3 },
                                                                                               { "16_30", 2 },
                                                                                               { "76_90", 1 },
                                                                                               { "01_30", 5 },
                                                                                               { "61_90", 1 },
                                                                                               { "01_45", 5 },
                                                                                               { "46_90", 1 },
                                                                                               { "PARI", 3 },
                                                                                               { "DISPARI", 3 },
                                                                                               { "CONSECUTIVI", 3 } })
        rising.at(suffix) = value;
    EXPECT_EQ(addedBySuffix({ 5, 6, 7, 20, 21, 90 }), rising);

    std::map<std::string, qint64> falling = rising;
    falling.at("CONSECUTIVI") = 0;
    EXPECT_EQ(addedBySuffix({ 90, 21, 20, 7, 6, 5 }), falling);
}

// A delay is the index of a number's newest appearance in the newest-first older list. In
// "ascending rows", 90 is in the draw just before (0), 17 and 61 in the next (1), and 3, 8 and 45
// in the third (2), with rows sorted by number. Numbers never seen before give no row, 0 and 91
// give none even when an older draw holds them, and a repeated 7 gives one row.
TEST(SyncFigures, DelayRows)
{
    const struct
    {
        const char* name;
        Numbers drawn;
        std::vector<Numbers> older; // newest first
        std::vector<DelayRow> rows;
    } cases[] = {
        { "no older draw", { 1, 2, 3, 4, 5, 6 }, {}, {} },
        { "drawn in the draw just before", { 1, 2, 3, 4, 5, 6 }, { { 6, 10, 11, 12, 13, 14 } }, { { 6, 0 } } },
        { "the newest appearance counts",
          { 1, 2, 3, 4, 5, 6 },
          { { 20, 21, 22, 23, 24, 25 }, { 3, 30, 31, 32, 33, 34 }, { 3, 4, 40, 41, 42, 43 } },
          { { 3, 1 }, { 4, 2 } } },
        // Rows in ascending number order whatever the drawn order; every draw between counts.
        { "ascending rows",
          { 45, 3, 90, 17, 8, 61 },
          { { 90, 1, 2, 4, 5, 6 }, { 61, 17, 9, 10, 11, 12 }, { 3, 8, 45, 13, 14, 15 } },
          { { 3, 2 }, { 8, 2 }, { 17, 1 }, { 45, 2 }, { 61, 1 }, { 90, 0 } } },
        { "out of range and repeated values",
          { 0, 91, 7, 7, 8, 9 },
          { { 1, 2, 3, 4, 5, 6 }, { 7, 0, 91, 50, 51, 52 }, { 9, 53, 54, 55, 56, 57 } },
          { { 7, 1 }, { 9, 2 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(delayRows(c.drawn, c.older), c.rows);
    }
}

} // namespace
