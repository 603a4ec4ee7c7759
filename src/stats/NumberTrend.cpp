/*
 * Computes the trend chart's geometry from the canvas size. layout fixes the plot's size and
 * steps. monthX, countY and gridY map months and counts onto that plot, and the At functions place
 * the texts. monthCounts and linePoints turn one number's monthly records into the points of its
 * line. Every result is pixel arithmetic, so the drawing itself stays with the caller.
 */
#include "NumberTrend.h"

#include "ChartPixels.h"

namespace numbertrend {

namespace {

constexpr int kMargin = 30;

} // namespace

Layout layout(int width, int height, double mesiWidth)
{
    Layout l;
    // For example, W = 500 and a "Mesi" 30 wide give int(500 − 30 − 50) = 420. That makes
    // columnStep = 420 / 13 ≈ 32.3, and month 1 lies at int(30 + 32.3) = 62.
    l.plotWidth = chartpixels::truncated(width - mesiWidth - 30 - 20);
    l.plotHeight = height - 2 * kMargin;
    l.columnStep = l.plotWidth / 13.0;
    l.rowStep = l.plotHeight / 7.0;
    return l;
}

int monthX(const Layout& layout, int month)
{
    return chartpixels::truncated(kMargin + month * layout.columnStep);
}

int countY(const Layout& layout, qint64 count)
{
    // For example, H = 230 gives plotHeight 170, axisY 200 and rowStep ≈ 24.29, so a count of 3
    // lies at int(200 − 72.86) = 127.
    return chartpixels::truncated(layout.axisY() - static_cast<double>(count) * layout.rowStep);
}

int gridY(const Layout& layout, int k)
{
    return chartpixels::truncated(kMargin + k * layout.rowStep);
}

QString gridLabel(int k)
{
    return QString::number(7 - k);
}

QString title(qint64 year)
{
    return QStringLiteral("Anno: ") + QString::number(year);
}

QPointF titleAt(int canvasWidth, double titleWidth)
{
    return { canvasWidth - titleWidth - 10, 20 };
}

QPointF usciteAt(double usciteWidth)
{
    return { kMargin - usciteWidth / 2, 25 };
}

QPointF mesiAt(const Layout& layout)
{
    return { layout.plotWidth + 35.0, layout.plotHeight + 35.0 };
}

QPointF monthLabelAt(const Layout& layout, int month, double labelWidth, double labelHeight)
{
    return { monthX(layout, month) - labelWidth / 2, layout.axisY() + labelHeight + 5 };
}

QPointF gridLabelAt(const Layout& layout, int k, double labelWidth)
{
    return { kMargin - labelWidth - 7, gridY(layout, k) + 3.0 };
}

MonthCounts monthCounts(const RecordSet* rows)
{
    MonthCounts counts {};
    if (!rows)
        return counts;
    for (int r = 0; r < rows->RecordCount(); ++r) {
        const qint64 month = rows->int64(r, QStringLiteral("MESE"));
        if (month >= 0 && month <= 12)
            counts[static_cast<size_t>(month)] = rows->int64(r, QStringLiteral("TOTALI"));
    }
    return counts;
}

std::array<QPoint, 13> linePoints(const Layout& layout, const MonthCounts& counts)
{
    std::array<QPoint, 13> points {};
    // The line starts at the axes' corner, a count of 0 before month 1.
    points[0] = QPoint(kMargin, layout.axisY());
    for (int m = 1; m <= 12; ++m)
        points[static_cast<size_t>(m)] = QPoint(monthX(layout, m), countY(layout, counts[static_cast<size_t>(m)]));
    return points;
}

} // namespace numbertrend
