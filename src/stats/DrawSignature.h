#pragma once

#include "RecordSet.h"

#include <QPoint>

#include <array>
#include <vector>

/// The draw-signature chart's arithmetic: a year of draws as 3 × 3 cells, one column per draw
/// (the k-th draw of the year at x = 3k) and one row per number (n at y = 3n − 3), on a canvas
/// of 480 × 270 with grid lines every 3 pixels and a band over the column under the pointer.
namespace drawsignature {

/// The cell's side, the grid's spacing and the pen of the marks and of the band.
inline constexpr int kCell = 3;
/// The last grid lines: y = 0, 3 … 270 and x = 0, 3 … 480.
inline constexpr int kGridBottom = 270;
inline constexpr int kGridRight = 480;

/// What the chart reads of a draw: its six numbers, Jolly and SuperStar.
struct DrawNumbers
{
    std::array<qint64, 6> numbers {};
    qint64 jolly = 0;
    qint64 superStar = 0;
};

/// The draws of the rows (ES01_NUM1 … ES01_NUM6, ES01_NUMJ, ES01_NUMSS), in the rows' order; none
/// without rows.
std::vector<DrawNumbers> readDraws(const RecordSet* rows);

/// The left edge of the k-th draw's column (k from 1): 3k. The column at x = 0 stays empty, and
/// from the 160th draw on the column lies at x = 480 or beyond, off the canvas.
int columnX(qint64 k);
/// The top edge of number n's row: 3n − 3.
int rowY(qint64 n);
/// The left edge of the band under the pointer: x − (x mod 3).
int bandLeft(qint64 xMouse);

enum class MarkKind
{
    Number,
    Jolly,
    SuperStar
};
/// A 3 × 3 cell to fill, its top-left corner at `at`.
struct Mark
{
    QPoint at;
    MarkKind kind = MarkKind::Number;

    friend bool operator==(const Mark&, const Mark&) = default;
};

/// The marks in the order they are painted, draw by draw: the six numbers, then the Jolly, then
/// the SuperStar, so the later colour wins a shared cell. The Jolly and the SuperStar are marked
/// only from 1 up; a value outside 1 to 90 would fall off the canvas and gets no mark.
std::vector<Mark> marks(const std::vector<DrawNumbers>& draws);

} // namespace drawsignature
