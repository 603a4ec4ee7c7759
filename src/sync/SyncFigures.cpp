/*
 * Computes what one draw's six numbers add to the statistics. drawFigures walks them once in
 * stored order, filling range counts, parity, sum and signed gaps. totalsAdded takes the leading
 * figures of that row. delayRows scans older draws newest first to find each drawn number's delay.
 */
#include "SyncFigures.h"

#include <algorithm>
#include <bitset>

namespace syncfigures {

DrawFigures drawFigures(const Numbers& numbers)
{
    DrawFigures f {};
    // Starting above any gap between numbers in 1..90 lets the first gap replace it; kGapMax
    // starts at 0, so it stays 0 when no gap is positive.
    f[kGapMin] = 99;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const qint64 x = numbers[i];
        for (int r = 0; r < kRangeCount; ++r) {
            if (kRanges[r].low <= x && x <= kRanges[r].high)
                ++f[r];
        }
        ++f[x % 2 == 0 ? kEven : kOdd];
        f[kSum] += x;
        if (i == 0)
            continue;
        const qint64 gap = x - numbers[i - 1];
        if (gap == 1)
            ++f[kConsecutive];
        if (gap < f[kGapMin])
            f[kGapMin] = gap;
        if (gap > f[kGapMax])
            f[kGapMax] = gap;
    }
    // Integer division truncates: a minimum of -3 and a maximum of 8 give 5 / 2 = 2.
    f[kGapMid] = (f[kGapMin] + f[kGapMax]) / 2;
    return f;
}

std::array<qint64, kTotalsCount> totalsAdded(const DrawFigures& figures)
{
    std::array<qint64, kTotalsCount> added {};
    // The first 23 figures are the range, even, odd and consecutive counts, already in
    // kTotalsSuffixes order.
    std::copy_n(figures.begin(), kTotalsCount, added.begin());
    return added;
}

std::vector<DelayRow> delayRows(const Numbers& drawn, std::span<const Numbers> olderNewestFirst)
{
    std::bitset<91> sought;
    for (const qint64 n : drawn) {
        if (n >= 1 && n <= 90)
            sought.set(static_cast<size_t>(n));
    }
    std::array<qint64, 91> delay {};
    std::bitset<91> met;
    // The scan ends once every sought number is met; numbers outside 1..90 are never sought, so
    // they cannot keep it running.
    for (size_t age = 0; age < olderNewestFirst.size() && met != sought; ++age) {
        for (const qint64 n : olderNewestFirst[age]) {
            if (n >= 1 && n <= 90 && sought.test(static_cast<size_t>(n)) && !met.test(static_cast<size_t>(n))) {
                met.set(static_cast<size_t>(n));
                // Only the first, newest hit counts: a number in olderNewestFirst[0] gets delay 0.
                delay[static_cast<size_t>(n)] = static_cast<qint64>(age);
            }
        }
    }
    std::vector<DelayRow> rows;
    for (size_t n = 1; n <= 90; ++n) {
        if (met.test(n))
            rows.push_back({ static_cast<qint64>(n), delay[n] });
    }
    return rows;
}

} // namespace syncfigures
