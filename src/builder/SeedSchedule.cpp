#include "SeedSchedule.h"

namespace pipeline {

std::vector<SeedPositions> seedSchedule(qint64 n, int g)
{
    std::vector<SeedPositions> seeds;
    if (n < 6)
        return seeds;

    const auto runOfSix = [&seeds](int first) {
        seeds.push_back({ first, first + 1, first + 2, first + 3, first + 4, first + 5 });
    };
    const auto lastSix = [&runOfSix, n] { runOfSix(static_cast<int>(n) - 5); };
    // Nine pairs in three groups of three; each column joins pair x of the first group,
    // pair x + d of the second and pair x + 2d of the third (mod 3).
    const auto pairBlock = [&seeds] {
        const auto pairStart = [](int group, int pair) { return 6 * group + 2 * pair + 1; };
        for (int d = 0; d < 3; ++d) {
            for (int x = 0; x < 3; ++x) {
                const int a = pairStart(0, x);
                const int b = pairStart(1, (x + d) % 3);
                const int c = pairStart(2, (x + 2 * d) % 3);
                seeds.push_back({ a, a + 1, b, b + 1, c, c + 1 });
            }
        }
    };
    // A 6 x 6 grid of positions base+1..base+36, row by row: its columns, its diagonals and its
    // anti-diagonals, one cell of every row each.
    const auto gridBlock = [&seeds](int base) {
        for (const int slope : { 0, 1, -1 }) {
            for (int k = 0; k < 6; ++k) {
                SeedPositions column {};
                for (int r = 0; r < 6; ++r)
                    column[static_cast<std::size_t>(r)] = base + 6 * r + ((k + slope * r) % 6 + 6) % 6 + 1;
                seeds.push_back(column);
            }
        }
    };

    runOfSix(1);
    if (n >= 12)
        runOfSix(7);
    if (n >= 15 && n < 18 && g == 3)
        lastSix();
    if (n >= 18) {
        runOfSix(13);
        if (g == 3)
            pairBlock();
    }
    if (n >= 21 && n < 24 && g == 3)
        lastSix();
    if (n >= 24)
        runOfSix(19);
    if (n >= 27 && n < 30 && g == 3)
        lastSix();
    if (n >= 30)
        runOfSix(25);
    if (n >= 36) {
        runOfSix(31);
        if (g == 2)
            gridBlock(0);
    }
    if (n >= 42)
        runOfSix(37);
    if (n >= 48)
        runOfSix(43);
    if (n >= 54) {
        runOfSix(49);
        if (g == 2)
            gridBlock(18);
    }
    if (n >= 60)
        runOfSix(55);
    if (n >= 66)
        runOfSix(61);
    if (n >= 72) {
        runOfSix(67);
        if (g == 2)
            gridBlock(36);
    }
    return seeds;
}

} // namespace pipeline
