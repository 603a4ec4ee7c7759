/*
 * Small helpers the grid painters share: reading a cell's whole value through fieldvalues, and
 * placing the rating strip's stars by scaling one design shape.
 */
#include "StatsCells.h"

#include "FieldValues.h"

#include <algorithm>
#include <array>

namespace statscells {

qint64 wholeValue(const QString& text)
{
    return fieldvalues::readWhole(text);
}

QPolygonF starShape()
{
    static constexpr std::array<QPointF, 11> kVertices { {
        { 306, 50 },
        { 216.4, 195.9 },
        { 50, 236 },
        { 161, 366.3 },
        { 147.8, 536.9 },
        { 306, 471.6 },
        { 464.2, 536.9 },
        { 451, 366.3 },
        { 562, 236 },
        { 395.6, 195.9 },
        { 306, 50 },
    } };
    return QPolygonF(QList<QPointF>(kVertices.begin(), kVertices.end()));
}

QPolygonF starPolygon(int k, double height)
{
    const double scale = height / 600.0;
    // Stars sit in touching squares of side `height`: with height 25, star 3 starts at x = 50, and
    // the design's x 306 maps to 50 + 306 × 25/600 = 62.75.
    const double left = (k - 1) * height;
    QPolygonF star = starShape();
    for (QPointF& p : star)
        p = QPointF(left + p.x() * scale, p.y() * scale - 1.0);
    return star;
}

int stripStars(qint64 rating)
{
    return static_cast<int>(std::clamp<qint64>(rating, 0, 5));
}

} // namespace statscells
