/*
 * Builds the area a rectangular pen sweeps between two points and fills it without antialiasing.
 * outline collects the eight corners of the start and end squares, sorts them, drops duplicates
 * and keeps their convex hull. frameRect uses a 1 x 1 pen for each of a rectangle's four sides.
 */
#include "SquarePen.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace squarepen {

namespace {

qint64 cross(const QPoint& o, const QPoint& a, const QPoint& b)
{
    // Twice the signed area of the triangle o, a, b; zero means collinear. Each factor is widened
    // to 64 bits before multiplying so large coordinates cannot overflow int.
    return static_cast<qint64>(a.x() - o.x()) * (b.y() - o.y()) - static_cast<qint64>(a.y() - o.y()) * (b.x() - o.x());
}

} // namespace

QPolygon outline(const QPoint& from, const QPoint& to, int width, int height)
{
    const int w = std::max(1, width);
    const int h = std::max(1, height);
    std::array<QPoint, 8> corners {};
    size_t i = 0;
    for (const QPoint& p : { from, to }) {
        corners[i++] = p;
        corners[i++] = p + QPoint(w, 0);
        corners[i++] = p + QPoint(w, h);
        corners[i++] = p + QPoint(0, h);
    }
    std::sort(corners.begin(), corners.end(),
              [](const QPoint& a, const QPoint& b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
    // A zero-length line gives every corner twice; after unique the four remain, and the hull is
    // the one square.
    const auto last = std::unique(corners.begin(), corners.end());

    // Convex hull by the monotone chain, clockwise on screen; collinear corners are dropped.
    std::array<QPoint, 16> hull {};
    size_t k = 0;
    for (auto it = corners.begin(); it != last; ++it) {
        // Pops while the last two points and the new one make no strict turn, which drops
        // collinear corners such as the middle ones of a horizontal line.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], *it) <= 0)
            --k;
        hull[k++] = *it;
    }
    // The second chain may pop only down to this index, so the first chain stays intact.
    const size_t lower = k + 1;
    // Starts one before the end, since the rightmost point already closes the first chain, and
    // walks back to the leftmost.
    for (auto it = std::make_reverse_iterator(last) + 1; it != corners.rend(); ++it) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], *it) <= 0)
            --k;
        hull[k++] = *it;
    }
    // The last point added repeats the first, so k - 1 points are returned. The array holds at
    // most 8 from each pass.
    return QPolygon(QList<QPoint>(hull.begin(), hull.begin() + static_cast<qsizetype>(k - 1)));
}

void drawLine(QPainter& p, const QPoint& from, const QPoint& to, int width, int height, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(outline(from, to, width, height));
    p.restore();
}

void frameRect(QPainter& p, const QRect& rect, const QColor& colour)
{
    if (rect.width() < 1 || rect.height() < 1)
        return;
    const QPoint topLeft = rect.topLeft();
    const QPoint bottomRight = topLeft + QPoint(rect.width() - 1, rect.height() - 1);
    // Top and bottom span the whole width and the sides the whole height, so each corner pixel is
    // filled twice in the same colour.
    drawLine(p, topLeft, QPoint(bottomRight.x(), topLeft.y()), 1, 1, colour);
    drawLine(p, QPoint(topLeft.x(), bottomRight.y()), bottomRight, 1, 1, colour);
    drawLine(p, topLeft, QPoint(topLeft.x(), bottomRight.y()), 1, 1, colour);
    drawLine(p, QPoint(bottomRight.x(), topLeft.y()), bottomRight, 1, 1, colour);
}

} // namespace squarepen
