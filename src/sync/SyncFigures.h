#pragma once

#include <QtGlobal>

#include <array>
#include <span>
#include <vector>

/// What a new draw's six numbers add to the statistics: its own statistics row, its share of the
/// range and parity totals and its delay rows. The numbers are taken in the order the draw stores
/// them, never sorted; the Jolly and the SuperStar take no part.
namespace syncfigures {

/// A draw's six numbers in stored order.
using Numbers = std::array<qint64, 6>;

/// A range of numbers, both ends included.
struct NumberRange
{
    qint64 low = 0;
    qint64 high = 0;
};

/// The twenty ranges of the statistics row and of the totals: the tens, the fifteens, the thirties
/// and the halves of 1..90, in column order.
inline constexpr int kRangeCount = 20;
inline constexpr std::array<NumberRange, kRangeCount> kRanges = { {
    { 1, 10 },  { 11, 20 }, { 21, 30 }, { 31, 40 }, { 41, 50 }, { 51, 60 }, { 61, 70 },
    { 71, 80 }, { 81, 90 }, { 1, 15 },  { 16, 30 }, { 31, 45 }, { 46, 60 }, { 61, 75 },
    { 76, 90 }, { 1, 30 },  { 31, 60 }, { 61, 90 }, { 1, 45 },  { 46, 90 },
} };

/// The figures of a draw's statistics row that its numbers alone give, in the column order of the
/// row (the first 27 of mDB::kES04Figures): the twenty range counts, then these.
inline constexpr int kFigureCount = 27;
inline constexpr int kEven = 20; ///< 0 counts as even
inline constexpr int kOdd = 21;
inline constexpr int kConsecutive = 22; ///< neighbours whose second is the first plus one
inline constexpr int kSum = 23;
inline constexpr int kGapMin = 24; ///< smallest signed gap next minus previous
inline constexpr int kGapMax = 25; ///< largest such gap, 0 when none is positive
inline constexpr int kGapMid = 26; ///< (smallest + largest) / 2, toward zero
using DrawFigures = std::array<qint64, kFigureCount>;

/// The figures of six numbers in stored order. A number outside 1..90 falls in no range but still
/// counts as even or odd and adds to the sum and gaps. Gaps are signed differences between
/// neighbours as stored, so a falling pair gives a negative gap.
DrawFigures drawFigures(const Numbers& numbers);

/// The column suffixes of the running range and parity totals (after "ST01_" or "ST02_"), in the
/// order of the first 23 figures.
inline constexpr int kTotalsCount = 23;
inline constexpr std::array<const char*, kTotalsCount> kTotalsSuffixes
    = { "01_10", "11_20", "21_30", "31_40", "41_50", "51_60",   "61_70",      "71_80",
        "81_90", "01_15", "16_30", "31_45", "46_60", "61_75",   "76_90",      "01_30",
        "31_60", "61_90", "01_45", "46_90", "PARI",  "DISPARI", "CONSECUTIVI" };

/// What a draw adds to each running total: its range counts, even and odd counts and consecutive
/// count, in kTotalsSuffixes order.
std::array<qint64, kTotalsCount> totalsAdded(const DrawFigures& figures);

/// A delay row: `number` came out again after `delay` draws without it.
struct DelayRow
{
    qint64 number = 0;
    qint64 delay = 0;

    bool operator==(const DelayRow&) const = default;
};

/// The delay rows of a new draw. `olderNewestFirst` holds the stored draws strictly older than the
/// new one, newest first; a drawn number's delay is the count of those draws before the first
/// that holds it (0 when the draw just before holds it). One scan, which stops once every drawn
/// number is met. Rows come in ascending number order, one per distinct drawn number from 1 to
/// 90; a number no older draw holds gets none.
std::vector<DelayRow> delayRows(const Numbers& drawn, std::span<const Numbers> olderNewestFirst);

} // namespace syncfigures
