#pragma once

#include <QColor>
#include <QPoint>
#include <QPolygon>
#include <QRect>

class QPainter;

/// Lines drawn with a pen of w × h pixels whose top-left corner follows the line, as the charts
/// draw them (Qt's own pen is centred on the line). Pixel (x, y) spans x..x+1 and y..y+1.
namespace squarepen {

/// The area a w × h pen covers on a line from `from` to `to`: at every point of the line, the
/// square whose top-left corner is that point; that is the convex outline of the two end squares
/// and the band between them. A zero-length line gives the one square. Sizes below 1 count as 1.
QPolygon outline(const QPoint& from, const QPoint& to, int width, int height);

/// Fills `outline(from, to, width, height)` in `colour` with antialiasing off, so exactly the
/// pixels whose centres lie inside it change. The painter's state is left as it was.
void drawLine(QPainter& p, const QPoint& from, const QPoint& to, int width, int height, const QColor& colour);

/// The one-pixel frame of a rectangle: its first and last columns and rows.
void frameRect(QPainter& p, const QRect& rect, const QColor& colour);

} // namespace squarepen
