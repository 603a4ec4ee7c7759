#include "Seams.h"
#include "Fakes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace {

/// The program installs no random source of its own, so seams::random() is the real generator
/// while nothing is installed. The seeded fake comes back for the next test.
class SystemRandomTest : public ::testing::Test
{
protected:
    void SetUp() override { seams::setRandom(nullptr); }
    void TearDown() override { seams::setRandom(&fakes::random()); }
};

} // namespace

TEST_F(SystemRandomTest, DrawsAreUniformOverTheRangeAndReachBothEnds)
{
    constexpr std::int64_t kMin = -2;
    constexpr std::int64_t kMax = 7;
    constexpr int kValues = kMax - kMin + 1;
    constexpr int kDraws = 100000;
    std::array<int, kValues> counts {};
    for (int i = 0; i < kDraws; ++i) {
        const std::int64_t v = seams::random().bounded(kMin, kMax);
        ASSERT_GE(v, kMin);
        ASSERT_LE(v, kMax);
        ++counts[static_cast<size_t>(v - kMin)];
    }
    EXPECT_GT(counts.front(), 0);
    EXPECT_GT(counts.back(), 0);
    // Chi-square with 9 degrees of freedom: a fair source exceeds 70 about once in 10^11 runs,
    // a value never drawn alone adds 10000.
    const double expected = static_cast<double>(kDraws) / kValues;
    double chiSquare = 0;
    for (const int count : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, 70.0) << "counts from " << kMin << ": " << ::testing::PrintToString(counts);
}

TEST_F(SystemRandomTest, RangesAtTheEdgesOfTheIntegers)
{
    constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
    struct Case
    {
        std::int64_t min, max;
    };
    const Case cases[] = { { 5, 5 }, { kLowest, kLowest + 2 }, { kHighest - 2, kHighest }, { -1, 0 } };
    for (const Case& c : cases) {
        bool sawMin = false;
        bool sawMax = false;
        for (int i = 0; i < 500; ++i) {
            const std::int64_t v = seams::random().bounded(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LE(v, c.max) << c.min << ".." << c.max;
            sawMin = sawMin || v == c.min;
            sawMax = sawMax || v == c.max;
        }
        EXPECT_TRUE(sawMin && sawMax) << c.min << ".." << c.max;
    }
    // The whole range: any value is in it; two draws in a row are equal once in 2^64.
    EXPECT_NE(seams::random().bounded(kLowest, kHighest), seams::random().bounded(kLowest, kHighest));
}
