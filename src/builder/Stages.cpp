/*
 * Runs the first three stages of a run. buildMatrice lists every 6-subset of positions 1..n in
 * lexicographic order. buildIntegrali shuffles the selection, maps each subset's positions to
 * numbers and sorts each column. buildCondizionate keeps the columns the filter passes. Each stage
 * reads the previous stage's list and appends to its own; it polls the job's stop once per column
 * and returns false when stopped, keeping what it appended.
 */
#include "Stages.h"

#include "DebugLog.h"
#include "WorkerJob.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pipeline {

namespace {

void compareExchange(unsigned& a, unsigned& b)
{
    // The smaller value goes to a and the larger to b; low is taken first because b is overwritten
    // before a.
    const unsigned low = std::min(a, b);
    b = std::max(a, b);
    a = low;
}

/// The six numbers in ascending order, by the twelve comparisons of a sorting network (no
/// branch to mispredict; the numbers stay in registers).
ColumnNumbers sortedSix(unsigned a, unsigned b, unsigned c, unsigned d, unsigned e, unsigned f)
{
    compareExchange(a, f);
    compareExchange(b, d);
    compareExchange(c, e);
    compareExchange(b, c);
    compareExchange(d, e);
    compareExchange(a, d);
    compareExchange(c, f);
    compareExchange(a, b);
    compareExchange(c, d);
    compareExchange(e, f);
    compareExchange(b, c);
    compareExchange(d, e);
    return { static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
             static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(e), static_cast<std::uint8_t>(f) };
}

} // namespace

qint64 countColumns(qint64 n)
{
    if (n < 6)
        return 0;
    qint64 count = 1;
    for (qint64 k = 1; k <= 6; ++k)
        count = count * (n - 6 + k) / k;
    return count;
}

bool buildMatrice(qint64 n, ColumnList& matrice, WorkerJob& job)
{
    TIRVANA_LOG(QStringLiteral("thrMatrice"));
    Q_ASSERT(n >= 6 && n <= 90);
    // Reserves exactly C(n, 6) columns, for example 210 for n = 10.
    matrice.reserve(static_cast<std::size_t>(countColumns(n)));
    ColumnNumbers positions { 1, 2, 3, 4, 5, 6 };
    matrice.append(positions);
    const int top = static_cast<int>(n);
    for (;;) {
        // The rightmost position that can still grow; position i ends at top - 5 + i.
        int i = 5;
        // For example with n = 8, after 1 2 3 4 7 8 the last two positions are at their ends, so i
        // = 3 and the next column is 1 2 3 5 6 7.
        while (i >= 0 && positions[i] == top - 5 + i)
            --i;
        // With every position at its end, the last subset n-5..n is already in.
        if (i < 0)
            return true;
        ++positions[i];
        for (int j = i + 1; j < 6; ++j)
            positions[j] = static_cast<std::uint8_t>(positions[j - 1] + 1);
        // The stop is tested after the next column is worked out and before it is appended, so a
        // stopped list ends on a complete column.
        if (job.stopRequested())
            return false;
        matrice.append(positions);
    }
}

std::vector<qint64> MescolaNumeriSelezionati(std::vector<qint64> numbers, const RandomNumber& random)
{
    // The number of passes comes from random(1, 99) and is logged; each pass is a Fisher-Yates
    // shuffle that includes element 0.
    const qint64 shuffles = random(1, 99);
    TIRVANA_LOG(QStringLiteral("iRndNumber: %1").arg(shuffles));
    for (qint64 s = 0; s < shuffles; ++s) {
        for (std::size_t i = numbers.size(); i > 1; --i)
            std::swap(numbers[i - 1], numbers[static_cast<std::size_t>(random(0, static_cast<qint64>(i - 1)))]);
    }
    // A nonzero number may have been shuffled into element 0, so the first slot holding 0 takes a
    // copy of it; when the list holds a single 0, positions 1 onward again hold every number of
    // the list.
    if (!numbers.empty() && numbers[0] != 0) {
        for (qint64& number : numbers) {
            if (number == 0) {
                number = numbers[0];
                break;
            }
        }
    }
    return numbers;
}

bool buildIntegrali(const ColumnList& matrice,
                    const std::vector<qint64>& selection,
                    const RandomNumber& random,
                    std::vector<qint64>& numeriMescolati,
                    ColumnList& integrali,
                    WorkerJob& job)
{
    TIRVANA_LOG(QStringLiteral("thrIntegrali"));
    numeriMescolati = MescolaNumeriSelezionati(selection, random);

    // The number at each position; a position beyond the list maps to 0.
    std::array<std::uint8_t, 256> numberAt {};
    // With uint8 positions, 256 entries cover every index; entries not filled stay 0.
    for (std::size_t p = 1; p < numeriMescolati.size() && p < numberAt.size(); ++p) {
        Q_ASSERT(numeriMescolati[p] >= 1 && numeriMescolati[p] <= 90);
        numberAt[p] = static_cast<std::uint8_t>(numeriMescolati[p]);
    }

    const std::size_t count = matrice.size();
    integrali.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        if (job.stopRequested())
            return false;
        // Progress is the 1-based index of the column being made.
        job.setProgress(static_cast<std::int64_t>(index + 1));
        const ColumnNumbers& p = matrice[index];
        integrali.append(
            sortedSix(numberAt[p[0]], numberAt[p[1]], numberAt[p[2]], numberAt[p[3]], numberAt[p[4]], numberAt[p[5]]));
    }
    return true;
}

bool buildCondizionate(const ColumnList& integrali,
                       const ConditionFilter& filter,
                       ColumnList& condizionate,
                       WorkerJob& job)
{
    TIRVANA_LOG(QStringLiteral("thrCondizionate"));
    const std::size_t count = integrali.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (job.stopRequested())
            return false;
        job.setProgress(static_cast<std::int64_t>(index + 1));
        const ColumnNumbers& column = integrali[index];
        // Kept columns stay in their order in integrali.
        if (filter.passes(column))
            condizionate.append(column);
    }
    return true;
}

} // namespace pipeline
