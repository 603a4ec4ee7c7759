#pragma once

#include <QColor>
#include <QPolygonF>
#include <QString>

#include <optional>

/// What the statistics grids' painters decide for one cell, apart from the drawing itself
/// (`statsgrid::paintBackground` in the windows' library draws it): each window's module turns
/// a cell's row, column, the selection, the window's activity and the cell's text into these.
namespace statscells {

/// The whole value of a cell's text: the number written at its start (blanks before it
/// skipped), with its fraction dropped toward zero; 0 when the text does not begin with a
/// number. The builder's fields are read the same way.
qint64 wholeValue(const QString& text);

/// The background of one cell of a statistics grid, in cell coordinates (origin at the cell's
/// top-left corner, W × H pixels).
struct CellBackground
{
    /// Fills the whole cell.
    QColor fill;
    /// One-pixel line in the scheme's divider colour from (0, 0) to (0, H).
    bool leftDivider = false;
    /// The same from (W - 1, 0) to (W - 1, H).
    bool rightDivider = false;
    /// The rating strip's earned stars (0 to 5); none for no strip.
    std::optional<int> stars;
    /// The outline of a rounded rectangle in the divider colour, 6 pixels in from the left and
    /// right edges, 3 from the top and 1 from the bottom, corners of 4 × 4.
    bool frame = false;

    friend bool operator==(const CellBackground&, const CellBackground&) = default;
};

/// The colour in which the grid draws a cell's text; none when the text is not drawn.
using CellText = std::optional<QColor>;

/// The star of the rating strip in its 600 × 600 design square: 11 vertices, the first repeated
/// at the end, x to the right and y downwards.
QPolygonF starShape();

/// Star k (1 to 5) of a strip drawn in a cell `height` pixels high: the design star scaled by
/// height / 600, moved right into the k-th square of side `height` (the squares touch, the first
/// at the cell's left edge) and raised by one pixel. Coordinates stay real.
QPolygonF starPolygon(int k, double height);

/// The earned stars a rating strip shows for a rating: the rating held to 0..5.
int stripStars(qint64 rating);

} // namespace statscells
