/*
 * Pure helpers behind both 90-number pickers. They count and list a states array, map between the
 * 12 x 11 Numbers90 layout and numbers, turn a release point into cells, expand a group button
 * into its numbers, and hit-test the 10 x 9 light layout. Each widget builds a geometry from its
 * current size on every paint or release, then calls hitCells or lightHit and, for a button,
 * groupMembers. Nothing here keeps state between calls.
 */
#include "NumberGrid.h"

namespace numbergrid {

Counts count(const States& states)
{
    Counts counts;
    // Index 0 is skipped by starting at 1, so it never reaches any counter.
    for (int n = 1; n <= 90; ++n) {
        switch (states[static_cast<size_t>(n)]) {
        case kFree:
            ++counts.free;
            break;
        case kSelected:
            ++counts.selected;
            break;
        case kDisabled:
            ++counts.disabled;
            break;
        default:
            break;
        }
    }
    return counts;
}

QString statsText(const Counts& counts)
{
    return QString::number(counts.selected) + QLatin1Char('|') + QString::number(counts.free) + QLatin1Char('|')
        + QString::number(counts.disabled);
}

std::vector<qint64> selectedNumbers(const States& states)
{
    // The 0 goes in first so the selected numbers follow it; with nothing selected the result is
    // just { 0 }.
    std::vector<qint64> numbers { 0 };
    for (int n = 1; n <= 90; ++n) {
        if (states[static_cast<size_t>(n)] == kSelected)
            numbers.push_back(n);
    }
    return numbers;
}

PickerGeometry::PickerGeometry(int width, int height)
    : cw((width - 2) / 12)
    , ch((height - 2) / 11)
{ }

int numberAt(const Cell& cell)
{
    if (cell.column < 2 || cell.column > 11 || cell.row < 2 || cell.row > 10)
        return 0;
    // Number cells fill columns 2..11 and rows 2..10; column 4, row 3 gives 10 * 1 + 3 = 13.
    return 10 * (cell.row - 2) + (cell.column - 1);
}

Cell cellOf(int number)
{
    // Inverse of numberAt: 90 gives column 89 % 10 + 2 = 11 and row 89 / 10 + 2 = 10.
    return { (number - 1) % 10 + 2, (number - 1) / 10 + 2 };
}

std::vector<Cell> hitCells(const PickerGeometry& g, int x, int y)
{
    std::vector<Cell> cells;
    if (!g.usable())
        return cells;
    for (int c = 1; c <= 12; ++c) {
        // Both bounds are inclusive, so a point on the line between two columns matches both and
        // can collect cells from each.
        if (x < (c - 1) * g.cw || x > c * g.cw)
            continue;
        for (int r = 1; r <= 11; ++r) {
            if (y < (r - 1) * g.ch || y > r * g.ch)
                continue;
            cells.push_back({ c, r });
            // Returning here makes a number cell always the last entry; cells later in scan order
            // are never reached.
            if (numberAt({ c, r }) != 0)
                return cells;
        }
    }
    return cells;
}

std::vector<int> groupMembers(const Cell& button)
{
    std::vector<int> members;
    const int c = button.column;
    const int r = button.row;
    // Appends nine numbers spaced by step. Step 11 walks down and right (1, 12, ..., 89), step 9
    // down and left (9, 18, ..., 81).
    const auto diagonal = [&members](int from, int step) {
        for (int i = 0; i < 9; ++i)
            members.push_back(from + i * step);
    };
    if (c == 1 && r == 1) {
        diagonal(1, 11);
    } else if (c == 1 && r == 11) {
        diagonal(9, 9);
    } else if (c == 12 && r == 1) {
        diagonal(10, 9);
    } else if (c == 12 && r == 11) {
        diagonal(2, 11);
    } else if (c == 1 && r >= 2 && r <= 10) {
        // A left button in row r selects number row k = r - 1, so row 3 gives 11..20.
        const int k = r - 1;
        for (int n = 10 * (k - 1) + 1; n <= 10 * k; ++n)
            members.push_back(n);
    } else if ((r == 1 || r == 11) && c >= 2 && c <= 11) {
        // A top or bottom button in column c selects the numbers shown in that column; c = 4 gives
        // 3, 13, ..., 83.
        for (int n = c - 1; n <= 90; n += 10)
            members.push_back(n);
    } else if (c == 12 && r >= 2 && r <= 10) {
        // Rows 2..6 and 10..7 mirror each other: rows 2 and 10 give ring 1, row 6 gives ring 5.
        // The ring's corners are a (top-left), b (top-right), bottomLeft and d (bottom-right), for
        // k = 2 that is 12, 19, 72, 79. The loops walk the top edge, the bottom edge, the left
        // column down to bottomLeft, and the right column while it stays at or below bottomLeft.
        // For k = 2 the right side stops at 69, and 79 comes from the bottom edge.
        const int k = r <= 6 ? r - 1 : 11 - r;
        const int a = 11 * k - 10;
        const int b = 9 * k + 1;
        const int bottomLeft = 90 - 9 * k;
        const int d = 101 - 11 * k;
        for (int n = a; n <= b; ++n)
            members.push_back(n);
        for (int n = bottomLeft; n <= d; ++n)
            members.push_back(n);
        for (int n = a; n <= bottomLeft; n += 10)
            members.push_back(n);
        for (int n = b; n <= bottomLeft; n += 10)
            members.push_back(n);
    }
    return members;
}

LightGeometry::LightGeometry(int width, int height)
    : cw((width - 2) / 10)
    , ch((height - 2) / 9)
{ }

int lightHit(const LightGeometry& g, int x, int y)
{
    if (!g.usable())
        return 0;
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 9; ++r) {
            // The first match in scan order wins, so a point on a shared line goes to the left or
            // upper cell. Column c, row r gives 10 * (r - 1) + c, and points past 10 * cw or 9 *
            // ch give 0.
            if ((c - 1) * g.cw <= x && x <= c * g.cw && (r - 1) * g.ch <= y && y <= r * g.ch)
                return 10 * (r - 1) + c;
        }
    }
    return 0;
}

} // namespace numbergrid
