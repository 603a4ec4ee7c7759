/*
 * Tests the numbergrid functions behind the 90-number pickers: counting the states into a stats
 * text, listing the selected numbers, the cell geometry of the builder picker, hit testing on cell
 * edges, group membership, and the light picker's geometry. In the builder layout, numbers fill
 * columns 2–11 of rows 2–10, and the edge cells are group buttons.
 */
#include "NumberGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace numbergrid;

namespace {

// The range is inclusive of both ends, so (10, 90, 10) yields 10, 20, …, 90.
std::vector<int> sequence(int from, int to, int step = 1)
{
    std::vector<int> list;
    for (int n = from; n <= to; n += step)
        list.push_back(n);
    return list;
}

} // namespace

TEST(NumberGrid, CountsTextAndSelection)
{
    // A zeroed state array has every number free.
    States states {};
    // The text reads selected|free|disabled over the numbers 1–90. The later "3|85|1" counts 5, 17
    // and 90 as selected and 3 as disabled, and leaves out 4 and index 0.
    EXPECT_EQ(statsText(count(states)), QStringLiteral("0|90|0"));
    // In every case shown, the list starts with a 0 entry, so selecting all 90 numbers gives 91
    // entries.
    EXPECT_EQ(selectedNumbers(states), std::vector<qint64> { 0 });
    for (int n : { 90, 5, 17 })
        states[static_cast<size_t>(n)] = kSelected;
    states[3] = kDisabled;
    states[4] = 7; // a foreign value counts nowhere
    states[0] = 1; // index 0 is no number
    EXPECT_EQ(statsText(count(states)), QStringLiteral("3|85|1"));
    EXPECT_EQ(selectedNumbers(states), (std::vector<qint64> { 0, 5, 17, 90 }));
    // Index 0 is filled too, but only 1–90 are counted.
    states.fill(kSelected);
    EXPECT_EQ(statsText(count(states)), QStringLiteral("90|0|0"));
    EXPECT_EQ(selectedNumbers(states).size(), 91u);
}

TEST(NumberGrid, GeometryOfTheBuilderPicker)
{
    // Both widget sizes give 31-pixel cells.
    const PickerGeometry g(384, 352);
    EXPECT_EQ(g.cw, 31);
    EXPECT_EQ(g.ch, 31);
    const PickerGeometry smaller(374, 343);
    EXPECT_EQ(smaller.cw, 31);
    EXPECT_EQ(smaller.ch, 31);
    EXPECT_EQ(cellOf(1), (Cell { 2, 2 }));
    EXPECT_EQ(cellOf(90), (Cell { 11, 10 }));
    // numberAt inverts cellOf for every number, and a button cell maps to 0.
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(numberAt(cellOf(n)), n);
    EXPECT_EQ(numberAt({ 1, 5 }), 0);
    EXPECT_FALSE(PickerGeometry(13, 100).usable());
}

TEST(NumberGrid, ReleasesHitCellsOnTheirEdges)
{
    const PickerGeometry g(384, 352);
    struct Case
    {
        int x, y;
        std::vector<Cell> cells;
    };
    // A point on a shared line may hit several cells, and they are listed in the order the test
    // expects them to run. Points past the last cell, at x 373 or y 342, or at a negative
    // coordinate hit nothing.
    const Case cases[] = {
        { 40, 40, { { 2, 2 } } }, // number 1
        { 31, 70, { { 1, 3 }, { 2, 3 } } }, // row button of row 2, then number 11
        { 62, 40, { { 2, 2 } } }, // between 1 and 2: the left one only
        { 40, 62, { { 2, 2 } } }, // between 1 and 11: the upper one only
        { 372, 341, { { 12, 11 } } }, // bottom-right corner button only
        { 341, 40, { { 11, 2 } } }, // number 10 before the ring button to its right
        { 31, 31, { { 1, 1 }, { 1, 2 }, { 2, 1 }, { 2, 2 } } }, // a crossing: three buttons, then number 1
        { 373, 100, {} },
        { 100, 342, {} },
        { -1, 5, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(hitCells(g, c.x, c.y), c.cells) << c.x << "," << c.y;
}

TEST(NumberGrid, GroupButtonsVisitTheirMembersInOrder)
{
    // The button in column 1 of row 4 covers 21–30, and the buttons at the top and bottom of
    // column 11 both cover 10, 20, …, 90. The four corners cover the diagonals, with steps of 11
    // and 9.
    EXPECT_EQ(groupMembers({ 1, 4 }), sequence(21, 30));
    EXPECT_EQ(groupMembers({ 11, 1 }), sequence(10, 90, 10));
    EXPECT_EQ(groupMembers({ 11, 11 }), sequence(10, 90, 10));
    EXPECT_EQ(groupMembers({ 1, 1 }), sequence(1, 89, 11));
    EXPECT_EQ(groupMembers({ 1, 11 }), sequence(9, 81, 9));
    EXPECT_EQ(groupMembers({ 12, 1 }), sequence(10, 82, 9));
    EXPECT_EQ(groupMembers({ 12, 11 }), sequence(2, 90, 11));
    // The innermost ring, row 6, revisits its two members in turn.
    EXPECT_EQ(groupMembers({ 12, 6 }), (std::vector<int> { 45, 46, 45, 46, 45 }));
    EXPECT_EQ(groupMembers({ 12, 2 }), groupMembers({ 12, 10 }));

    // Ring r is reached through button (12, r+1). Its visit count includes repeats, its distinct
    // members number 34, 26, 18, 10 and 2, summing to 90, and together the rings cover every
    // number.
    const size_t visits[] = { 37, 29, 21, 13, 5 };
    const size_t distinct[] = { 34, 26, 18, 10, 2 };
    std::set<int> all;
    for (int ring = 1; ring <= 5; ++ring) {
        const std::vector<int> members = groupMembers({ 12, ring + 1 });
        EXPECT_EQ(members.size(), visits[ring - 1]) << ring;
        const std::set<int> unique(members.begin(), members.end());
        EXPECT_EQ(unique.size(), distinct[ring - 1]) << ring;
        all.insert(unique.begin(), unique.end());
    }
    EXPECT_EQ(all.size(), 90u);
    const std::vector<int> outer = groupMembers({ 12, 2 });
    EXPECT_EQ(std::count(outer.begin(), outer.end(), 81), 2);
    EXPECT_EQ(std::count(outer.begin(), outer.end(), 90), 1);
}

TEST(NumberGrid, LightPickerGeometryAndHits)
{
    const LightGeometry g(300, 270);
    EXPECT_EQ(g.cw, 29);
    EXPECT_EQ(g.ch, 29);
    // Width and height are computed separately, so the two sizes can differ.
    EXPECT_EQ(LightGeometry(311, 281).cw, 30);
    EXPECT_EQ(LightGeometry(311, 281).ch, 31);
    // A pixel on a multiple of the cell size still belongs to the cell before it. With 29-pixel
    // cells, x 29 is number 1 and x 30 is number 2. (261, 232) falls in column 9 of row 8, which
    // is 79, and (262, 233) falls in column 10 of row 9, which is 90.
    const std::tuple<int, int, int> cases[]
        = { { 29, 10, 1 },   { 30, 10, 2 }, { 5, 29, 1 },     { 5, 30, 11 },   { 290, 261, 90 },
            { 291, 100, 0 }, { -1, 5, 0 },  { 261, 232, 79 }, { 262, 233, 90 } };
    for (const auto& [x, y, n] : cases)
        EXPECT_EQ(lightHit(g, x, y), n) << x << "," << y;
}
