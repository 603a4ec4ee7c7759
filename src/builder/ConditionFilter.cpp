/*
 * Compiles a run's conditions into tables so a column is judged with a few lookups. Each number
 * owns two 64-bit words whose bytes are count slots; summing a column's six rows counts, in one
 * pass, how many of its numbers are fixed, even, twins or in each range. Each count test reads one
 * byte of that sum and checks it against a bit mask of accepted counts. Groups get a weight table
 * per number, and the sum and gap bounds are only stored for passes().
 */
#include "ConditionFilter.h"

#include <vector>

namespace pipeline {

namespace {

// Count slots of ConditionFilter::m_counts.
constexpr int kSlotFixed1 = 0;
constexpr int kSlotFixed2 = 1;
constexpr int kSlotEven = 2;
constexpr int kSlotTwins = 3;
// Ranges take slots 4..14 in kRanges order; slot 14 is byte 6 of the second word, so all fifteen
// slots fit the two words.
constexpr int kSlotFirstRange = 4;

// One range condition: the snapshot's flag and bounds as member pointers, so the constructor can
// loop over kRanges, plus the numbers first..last it counts.
struct Range
{
    bool ConditionSnapshot::*on;
    qint64 ConditionSnapshot::*min;
    qint64 ConditionSnapshot::*max;
    qint64 first;
    qint64 last;
};

constexpr std::array<Range, 11> kRanges { {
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
} };

} // namespace

ConditionFilter::ConditionFilter(const ConditionSnapshot& conditions, const UserGroups& groups)
{
    // 1-2: the fixed numbers.
    if (conditions.bUsaFissa1)
        addCountTest(kSlotFixed1, conditions.iFissaNum1, conditions.iFissaNum1, 1, 6);
    if (conditions.bUsaFissa2)
        addCountTest(kSlotFixed2, conditions.iFissaNum2, conditions.iFissaNum2, 1, 6);
    // m_fixedTests marks where the fixed tests end, so passes() can try them before the groups and
    // the other count tests after.
    m_fixedTests = m_countTests;

    // 3-5: the user groups; each entry of a group's list adds to the weight of its number.
    const struct
    {
        bool on;
        const std::vector<qint64>& numbers;
        qint64 min;
        qint64 max;
    } userGroups[] = {
        { groups.bGrpNum1, groups.GrpNums1, groups.GrpNum1Min, groups.GrpNum1Max },
        { groups.bGrpNum2, groups.GrpNums2, groups.GrpNum2Min, groups.GrpNum2Max },
        { groups.bGrpNum3, groups.GrpNums3, groups.GrpNum3Min, groups.GrpNum3Max },
    };
    for (const auto& userGroup : userGroups) {
        if (!userGroup.on)
            continue;
        // Groups that are on are packed from index 0, so m_groupTests is both their count and the
        // next free entry.
        Group& group = m_groups[static_cast<std::size_t>(m_groupTests++)];
        for (const qint64 number : userGroup.numbers) {
            // Numbers outside 0..255 have no weight entry and are skipped.
            if (number >= 0 && number < static_cast<qint64>(group.weight.size()))
                ++group.weight[static_cast<std::size_t>(number)];
        }
        group.min = userGroup.min;
        group.max = userGroup.max;
    }

    // 6: the sum.
    m_useSum = conditions.bUsaSomme;
    m_sumMin = conditions.iSommaMin;
    m_sumMax = conditions.iSommaMax;

    // 7: the even/odd mix, by the count of even numbers.
    m_useEvenOdd = conditions.bUsaPariDispari;
    if (m_useEvenOdd) {
        // Every even number, 0 included, adds 1 to slot 2.
        for (std::size_t number = 0; number < m_counts.size(); number += 2)
            m_counts[number][kSlotEven / 8] += std::uint64_t { 1 } << (kSlotEven % 8 * 8);
        const bool admitted[] = { conditions.bUsaPariDisp06, conditions.bUsaPariDisp15, conditions.bUsaPariDisp24,
                                  conditions.bUsaPariDisp33, conditions.bUsaPariDisp42, conditions.bUsaPariDisp51,
                                  conditions.bUsaPariDisp60 };
        std::uint8_t accepted = 0;
        // Bit k is set when the k-th flag is on, admitting columns with k even numbers; only the
        // first and last flags on give 0b1000001.
        for (unsigned even = 0; even < 7; ++even) {
            if (admitted[even])
                accepted |= static_cast<std::uint8_t>(1u << even);
        }
        m_evenOdd = countTest(kSlotEven, accepted);
    }

    // 8-9: the gaps.
    m_useGapMin = conditions.bUsaDistMin;
    m_gapMin = conditions.iDistanzaMin;
    m_useGapMax = conditions.bUsaDistMax;
    m_gapMax = conditions.iDistanzaMax;

    // 10-20: the ranges; 21: the twins.
    for (std::size_t r = 0; r < kRanges.size(); ++r) {
        const Range& range = kRanges[r];
        // Range r uses slot 4 + r; 1..15 with min 2 and max 3 accepts 0b1100, so the column 3 7 20
        // 33 50 88 counts 2 there and passes.
        if (conditions.*range.on)
            addCountTest(kSlotFirstRange + static_cast<int>(r), range.first, range.last, conditions.*range.min,
                         conditions.*range.max);
    }
    if (conditions.bGemelli) {
        for (qint64 twin = 11; twin <= 88; twin += 11)
            countNumbers(kSlotTwins, twin, twin);
        // With every condition on this is the fourteenth test: two fixed, eleven ranges, one
        // twins, the size of m_tests.
        m_tests[static_cast<std::size_t>(m_countTests++)]
            = countTest(kSlotTwins, acceptedBetween(conditions.iGemelliMin, conditions.iGemelliMax));
    }

    m_anyTest = m_countTests > 0 || m_groupTests > 0 || m_useSum || m_useEvenOdd || m_useGapMin || m_useGapMax;
}

void ConditionFilter::addCountTest(int slot, qint64 first, qint64 last, qint64 min, qint64 max)
{
    countNumbers(slot, first, last);
    m_tests[static_cast<std::size_t>(m_countTests++)] = countTest(slot, acceptedBetween(min, max));
}

void ConditionFilter::countNumbers(int slot, qint64 first, qint64 last)
{
    const qint64 top = static_cast<qint64>(m_counts.size()) - 1;
    // Bounds are clamped to 0..255, the rows m_counts has. Each number adds 1 at most once per
    // slot, so a column's byte stays at most 6 and never carries into the next slot.
    for (qint64 number = qMax<qint64>(first, 0); number <= qMin(last, top); ++number)
        m_counts[static_cast<std::size_t>(number)][static_cast<std::size_t>(slot / 8)] += std::uint64_t { 1 }
            << (slot % 8 * 8);
}

ConditionFilter::CountTest ConditionFilter::countTest(int slot, std::uint8_t accepted)
{
    // Slot 12, for instance, becomes word 1 with shift 32: the fifth byte of the second word.
    return { static_cast<std::uint8_t>(slot / 8), static_cast<std::uint8_t>(slot % 8 * 8), accepted };
}

std::uint8_t ConditionFilter::acceptedBetween(qint64 min, qint64 max)
{
    std::uint8_t accepted = 0;
    // A one-byte mask holds counts 0..7; a minimum above the maximum sets no bit, so the test
    // rejects every column, and a negative minimum accepts from 0.
    for (qint64 count = 0; count < 8; ++count) {
        if (min <= count && count <= max)
            accepted |= static_cast<std::uint8_t>(1u << count);
    }
    return accepted;
}

} // namespace pipeline
