#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <vector>

/// The state, geometry and groups of the 90-number pickers, without widgets.
namespace numbergrid {

/// State of each number at its index (1..90): 1 selected, 0 free, -1 disabled. Index 0 is no
/// number: it is never drawn, counted or listed.
using States = std::array<qint64, 91>;

inline constexpr qint64 kSelected = 1;
inline constexpr qint64 kFree = 0;
inline constexpr qint64 kDisabled = -1;

struct Counts
{
    qint64 selected = 0;
    qint64 free = 0;
    qint64 disabled = 0;
};

/// Counts the states of 1..90; any other value counts nowhere.
Counts count(const States& states);
/// "selected|free|disabled", as "12|75|3".
QString statsText(const Counts& counts);
/// 0 followed by the selected numbers in ascending order.
std::vector<qint64> selectedNumbers(const States& states);

/// Colours of a cell by its state.
struct CellColours
{
    QColor fill;
    QColor outline;
    QColor text;
};

// ---- Numbers90: 12 x 11 cells, the numbers in the inner 10 x 9, 32 group buttons around ----

struct Cell
{
    int column = 0; // 1..12
    int row = 0; // 1..11
    friend bool operator==(const Cell&, const Cell&) = default;
};

/// Cell size of a picker of width x height: (width - 2) / 12 by (height - 2) / 11.
struct PickerGeometry
{
    int cw = 0;
    int ch = 0;
    PickerGeometry(int width, int height);
    bool usable() const { return cw >= 1 && ch >= 1; }
};

/// The number a cell shows, or 0 for a group button.
int numberAt(const Cell& cell);
/// The cell that shows a number (1..90).
Cell cellOf(int number);

/// The cells a release hits, in scan order (columns left to right, rows top to bottom within a
/// column); cell edges belong to both neighbours. The list stops at the first number cell.
std::vector<Cell> hitCells(const PickerGeometry& geometry, int x, int y);

/// The members of a group button's group in visit order (ring corners come more than once).
std::vector<int> groupMembers(const Cell& button);

// ---- Numbers90light: 10 x 9 number cells only ----------------------------------------------

/// Cell size of a light picker: (width - 2) / 10 by (height - 2) / 9.
struct LightGeometry
{
    int cw = 0;
    int ch = 0;
    LightGeometry(int width, int height);
    bool usable() const { return cw >= 1 && ch >= 1; }
};

/// The number a release hits on a light picker (left and upper cell on a line), 0 for none.
int lightHit(const LightGeometry& geometry, int x, int y);

} // namespace numbergrid
