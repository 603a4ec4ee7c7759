#include "Reduced.h"

#include "DebugLog.h"
#include "SeedSchedule.h"
#include "WorkerJob.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace pipeline {

namespace {

constexpr int kMaxNumber = 90;
/// The index of a number outside the current universe (real indices stay below 128).
constexpr std::uint8_t kUnmapped = 0xFF;

/// C(a, k) for a = 0..90 and k = 0..6.
struct Binomials
{
    constexpr Binomials()
    {
        for (int a = 0; a <= kMaxNumber; ++a) {
            value[static_cast<std::size_t>(a)][0] = 1;
            for (int k = 1; k <= 6; ++k)
                value[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)] = a == 0
                    ? 0
                    : value[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(k - 1)]
                        + value[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(k)];
        }
    }
    std::array<std::array<std::uint32_t, 7>, kMaxNumber + 1> value {};
};
constexpr Binomials kBinomials;

bool sharesAtLeast(const ColumnNumbers& kept, const ColumnNumbers& candidate, int g)
{
    int shared = 0;
    for (const std::uint8_t number : kept) {
        for (const std::uint8_t other : candidate) {
            if (number == other) {
                ++shared;
                break;
            }
        }
    }
    return shared >= g;
}

/// The column-by-column test: does a column of `ridotte` share at least g numbers with `candidate`?
bool coveredLiterally(const ColumnNumbers& candidate, int g, const ColumnList& ridotte)
{
    const std::size_t kept = ridotte.size();
    for (std::size_t r = 0; r < kept; ++r) {
        if (sharesAtLeast(ridotte[r], candidate, g))
            return true;
    }
    return false;
}

void appendSorted(ColumnList& ridotte, ColumnNumbers numbers)
{
    if (!std::is_sorted(numbers.begin(), numbers.end()))
        std::sort(numbers.begin(), numbers.end());
    ridotte.append(numbers);
}

/// The g-subsets (1 <= g <= 5) of the kept columns, as a bit set over the colex ranks of the
/// subsets of a universe of numbers: at first the selection's numbers, widened to 1..90 when a
/// column holds another number. A number outside 1..90 makes the index unusable.
class SubsetIndex final
{
public:
    SubsetIndex(int g, const std::vector<qint64>& selection)
        : m_g(g)
    {
        // Every g-subset of the six places of a column, each listed ascending.
        for (unsigned mask = 0; mask < 64; ++mask) {
            if (std::popcount(mask) != g)
                continue;
            std::array<std::uint8_t, 6> places {};
            std::size_t count = 0;
            for (std::uint8_t p = 0; p < 6; ++p) {
                if (mask & (1u << p))
                    places[count++] = p;
            }
            m_subsets.push_back(places);
        }
        std::array<bool, kMaxNumber + 1> present {};
        for (std::size_t i = 1; i < selection.size(); ++i) {
            if (selection[i] >= 1 && selection[i] <= kMaxNumber)
                present[static_cast<std::size_t>(selection[i])] = true;
        }
        setUniverse(present);
    }
    Q_DISABLE_COPY_MOVE(SubsetIndex)

    bool usable() const { return m_usable; }

    /// True when one of the candidate's g-subsets lies in a kept column of `ridotte`; when none
    /// does, the candidate's subsets are added, since the caller then keeps it. Call only while
    /// usable().
    bool coversOrAdds(const ColumnNumbers& candidate, const ColumnList& ridotte)
    {
        std::array<std::uint8_t, 6> index {};
        if (!mapInto(candidate, index)) {
            widen(ridotte);
            if (!m_usable || !mapInto(candidate, index)) {
                const bool covered = coveredLiterally(candidate, m_g, ridotte);
                if (!covered)
                    m_usable = false;
                return covered;
            }
        }
        std::array<std::uint32_t, 20> ranks {};
        const std::size_t count = m_subsets.size();
        for (std::size_t s = 0; s < count; ++s) {
            std::uint32_t rank = 0;
            for (int i = 0; i < m_g; ++i)
                rank += kBinomials
                            .value[index[m_subsets[s][static_cast<std::size_t>(i)]]][static_cast<std::size_t>(i + 1)];
            if (m_bits[rank >> 6] & (std::uint64_t { 1 } << (rank & 63)))
                return true;
            ranks[s] = rank;
        }
        for (std::size_t s = 0; s < count; ++s)
            m_bits[ranks[s] >> 6] |= std::uint64_t { 1 } << (ranks[s] & 63);
        return false;
    }

    /// Adds the subsets of a column kept without a test (the seeds).
    void add(const ColumnNumbers& column, const ColumnList& ridotte)
    {
        std::array<std::uint8_t, 6> index {};
        if (!mapInto(column, index)) {
            // The wider universe indexes every kept column, this one too, unless it cannot.
            if (m_wide)
                m_usable = false;
            else
                widen(ridotte);
            return;
        }
        for (const auto& places : m_subsets) {
            std::uint32_t rank = 0;
            for (int i = 0; i < m_g; ++i)
                rank += kBinomials.value[index[places[static_cast<std::size_t>(i)]]][static_cast<std::size_t>(i + 1)];
            m_bits[rank >> 6] |= std::uint64_t { 1 } << (rank & 63);
        }
    }

private:
    /// The universe's indices of the column's numbers (ascending, as the numbers are); false when
    /// a number lies outside the universe.
    bool mapInto(const ColumnNumbers& column, std::array<std::uint8_t, 6>& index) const
    {
        std::uint8_t any = 0;
        for (std::size_t p = 0; p < 6; ++p) {
            index[p] = m_indexOf[column[p]];
            any |= index[p];
        }
        return (any & 0x80) == 0;
    }

    void setUniverse(const std::array<bool, kMaxNumber + 1>& present)
    {
        m_indexOf.fill(kUnmapped);
        std::uint8_t size = 0;
        for (std::size_t number = 1; number <= kMaxNumber; ++number) {
            if (present[number])
                m_indexOf[number] = size++;
        }
        const std::uint32_t subsets = kBinomials.value[size][static_cast<std::size_t>(m_g)];
        m_bits.assign(subsets / 64 + 1, 0);
    }

    /// Moves to the universe 1..90 and indexes every kept column again.
    void widen(const ColumnList& ridotte)
    {
        if (m_wide)
            return;
        m_wide = true;
        std::array<bool, kMaxNumber + 1> all {};
        all.fill(true);
        setUniverse(all);
        const std::size_t kept = ridotte.size();
        for (std::size_t r = 0; r < kept && m_usable; ++r) {
            std::array<std::uint8_t, 6> index {};
            if (!mapInto(ridotte[r], index))
                m_usable = false;
            else
                add(ridotte[r], ridotte);
        }
    }

    int m_g;
    std::vector<std::array<std::uint8_t, 6>> m_subsets;
    std::array<std::uint8_t, 256> m_indexOf {};
    std::vector<std::uint64_t> m_bits;
    bool m_wide = false;
    bool m_usable = true;
};

} // namespace

int guaranteeForIndex(qint64 index)
{
    switch (index) {
    case 0:
        return 6;
    case 1:
        return 5;
    case 2:
        return 4;
    case 3:
        return 3;
    case 4:
        return 2;
    default:
        return 0;
    }
}

void AddColToRidotto(ColumnList& ridotte, std::array<qint64, 6> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    ColumnNumbers column {};
    for (std::size_t p = 0; p < 6; ++p) {
        Q_ASSERT(numbers[p] >= 1 && numbers[p] <= kMaxNumber);
        column[p] = static_cast<std::uint8_t>(numbers[p]);
    }
    ridotte.append(column);
}

void laySeeds(const std::vector<qint64>& numeriMescolati, qint64 n, int g, ColumnList& ridotte)
{
    Q_ASSERT(static_cast<qint64>(numeriMescolati.size()) > n);
    for (const SeedPositions& positions : seedSchedule(n, g)) {
        std::array<qint64, 6> numbers {};
        for (std::size_t p = 0; p < 6; ++p)
            numbers[p] = numeriMescolati[static_cast<std::size_t>(positions[p])];
        AddColToRidotto(ridotte, numbers);
    }
}

bool coverCandidates(
    const ColumnList& condizionate, int g, const std::vector<qint64>& selection, ColumnList& ridotte, WorkerJob& job)
{
    Q_ASSERT(g >= 0 && g <= 6);
    const std::size_t count = condizionate.size();
    if (g <= 0 || g >= 6) {
        // With g = 6 nothing covers; with g = 0 any kept column covers everything.
        for (std::size_t i = 0; i < count; ++i) {
            if (job.stopRequested())
                return false;
            job.setProgress(static_cast<std::int64_t>(i + 1));
            if (g >= 6 || ridotte.empty())
                appendSorted(ridotte, condizionate[i]);
        }
        return true;
    }

    SubsetIndex index(g, selection);
    const std::size_t seeds = ridotte.size();
    for (std::size_t r = 0; r < seeds; ++r)
        index.add(ridotte[r], ridotte);
    for (std::size_t i = 0; i < count; ++i) {
        if (job.stopRequested())
            return false;
        job.setProgress(static_cast<std::int64_t>(i + 1));
        const ColumnNumbers& candidate = condizionate[i];
        Q_ASSERT(std::is_sorted(candidate.begin(), candidate.end()));
        const bool covered
            = index.usable() ? index.coversOrAdds(candidate, ridotte) : coveredLiterally(candidate, g, ridotte);
        if (!covered)
            appendSorted(ridotte, candidate);
    }
    return true;
}

bool coverLiteral(const ColumnList& condizionate, int g, ColumnList& ridotte, WorkerJob& job)
{
    const std::size_t count = condizionate.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (job.stopRequested())
            return false;
        job.setProgress(static_cast<std::int64_t>(i + 1));
        const ColumnNumbers& candidate = condizionate[i];
        if (g == 6 || !coveredLiterally(candidate, g, ridotte))
            appendSorted(ridotte, candidate);
    }
    return true;
}

bool buildRidotte(const ColumnList& condizionate,
                  qint64 garanziaIndex,
                  bool isCondizionato,
                  const std::vector<qint64>& numeriMescolati,
                  qint64 n,
                  ColumnList& ridotte,
                  WorkerJob& job)
{
    TIRVANA_LOG(QStringLiteral("thrRidotte"));
    Q_ASSERT(ridotte.empty());
    const int g = guaranteeForIndex(garanziaIndex);
    job.setProgress(0);
    if (!isCondizionato && g < 6)
        laySeeds(numeriMescolati, n, g, ridotte);
    return coverCandidates(condizionate, g, numeriMescolati, ridotte, job);
}

} // namespace pipeline
