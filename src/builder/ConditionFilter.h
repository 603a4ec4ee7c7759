#pragma once

#include "BuilderState.h"
#include "ColumnList.h"

#include <QtGlobal>

#include <array>
#include <cstdint>

namespace pipeline {

/// The conditions of a run, compiled once from the snapshot and the user groups so that each
/// column is judged in constant time.
///
/// A column passes when it meets every condition that is on: the fixed numbers, the user groups
/// (a number listed twice in a group counts twice), the sum, the even/odd mix, the smallest and
/// largest gap between consecutive numbers, the eleven ranges and the twins (11, 22 … 88). Every
/// bound includes its ends; a condition whose minimum is above its maximum keeps no column.
class ConditionFilter final
{
public:
    ConditionFilter(const ConditionSnapshot& conditions, const UserGroups& groups);

    /// True when no condition is on, so every column passes.
    bool keepsEverything() const { return !m_anyTest; }

    /// Whether the column (six numbers, ascending) meets every condition that is on.
    bool passes(const ColumnNumbers& column) const
    {
        if (!m_anyTest)
            return true;
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        if (m_countTests > 0 || m_useEvenOdd) {
            for (const std::uint8_t number : column) {
                low += m_counts[number][0];
                high += m_counts[number][1];
            }
        }
        for (int i = 0; i < m_fixedTests; ++i) {
            if (!m_tests[i].accepts(low, high))
                return false;
        }
        for (int g = 0; g < m_groupTests; ++g) {
            const Group& group = m_groups[g];
            qint64 count = 0;
            for (const std::uint8_t number : column)
                count += group.weight[number];
            if (count < group.min || count > group.max)
                return false;
        }
        if (m_useSum) {
            const qint64 sum = qint64 { column[0] } + column[1] + column[2] + column[3] + column[4] + column[5];
            if (sum < m_sumMin || sum > m_sumMax)
                return false;
        }
        if (m_useEvenOdd && !m_evenOdd.accepts(low, high))
            return false;
        if (m_useGapMin || m_useGapMax) {
            for (int i = 0; i < 5; ++i) {
                const qint64 gap = qint64 { column[i + 1] } - column[i];
                if ((m_useGapMin && gap < m_gapMin) || (m_useGapMax && gap > m_gapMax))
                    return false;
            }
        }
        for (int i = m_fixedTests; i < m_countTests; ++i) {
            if (!m_tests[i].accepts(low, high))
                return false;
        }
        return true;
    }

private:
    /// A count kept in one byte of the two words summed over a column's numbers, with the
    /// counts 0..7 it accepts as bits.
    struct CountTest
    {
        std::uint8_t word = 0;
        std::uint8_t shift = 0;
        std::uint8_t accepted = 0;

        bool accepts(std::uint64_t low, std::uint64_t high) const
        {
            const unsigned count = static_cast<unsigned>(((word == 0 ? low : high) >> shift) & 0xFF);
            return ((accepted >> count) & 1) != 0;
        }
    };

    struct Group
    {
        std::array<qint64, 256> weight {};
        qint64 min = 0;
        qint64 max = 0;
    };

    /// Adds the test of count slot `slot`, counting 1 for each number in [first, last].
    void addCountTest(int slot, qint64 first, qint64 last, qint64 min, qint64 max);
    void countNumbers(int slot, qint64 first, qint64 last);
    static CountTest countTest(int slot, std::uint8_t accepted);
    static std::uint8_t acceptedBetween(qint64 min, qint64 max);

    bool m_anyTest = false;
    /// Per number (any byte value), the count slots it adds 1 to, eight bits each.
    std::array<std::array<std::uint64_t, 2>, 256> m_counts {};
    /// The fixed numbers first, then the ranges and the twins, in the order they are tested.
    std::array<CountTest, 14> m_tests {};
    int m_fixedTests = 0;
    int m_countTests = 0;
    std::array<Group, 3> m_groups {};
    int m_groupTests = 0;
    bool m_useSum = false;
    qint64 m_sumMin = 0;
    qint64 m_sumMax = 0;
    bool m_useEvenOdd = false;
    CountTest m_evenOdd;
    bool m_useGapMin = false;
    qint64 m_gapMin = 0;
    bool m_useGapMax = false;
    qint64 m_gapMax = 0;
};

} // namespace pipeline
