/*
 * Computes pixel positions for the delay-trend chart. layout fixes the plot from the canvas size
 * and the measured width of "Estrazioni". valueY, gridLines, the label positions and linePoints
 * all take that Layout and derive their coordinates from it.
 */
#include "DelayTrend.h"

#include "ChartPixels.h"

#include <algorithm>

namespace delaytrend {

namespace {

constexpr int kMargin = 30;

} // namespace

Layout layout(int width, int height, double estrazioniWidth)
{
    Layout l;
    // For example, W = 600 with "Estrazioni" 70.4 wide gives int(479.6) = 479.
    l.plotWidth = chartpixels::truncated(width - estrazioniWidth - 30 - 20);
    l.plotHeight = height - 2 * kMargin;
    // Dividing by 151 rather than 150 leaves one step of headroom, so the 140 line sits 11 steps
    // below the plot's top.
    l.verticalStep = l.plotHeight / 151.0;
    return l;
}

int valueY(const Layout& layout, double value)
{
    return chartpixels::truncated(layout.axisY() - value * layout.verticalStep);
}

std::vector<GridLine> gridLines(const Layout& layout)
{
    std::vector<GridLine> lines;
    for (int i = 1; i <= 150; ++i) {
        const int v = 151 - i;
        if (v % 20 == 0)
            lines.push_back({ chartpixels::truncated(kMargin + i * layout.verticalStep), QString::number(v) });
    }
    return lines;
}

QPointF gridLabelAt(const GridLine& line, double labelWidth)
{
    return { kMargin - labelWidth - 3, line.y + 3.0 };
}

QPointF ritardoAt(double ritardoWidth)
{
    return { kMargin - ritardoWidth / 2, 25 };
}

QPointF estrazioniAt(const Layout& layout)
{
    return { layout.axisEnd() + 5.0, layout.axisY() + 5.0 };
}

std::vector<qint64> delays(const RecordSet* rows)
{
    std::vector<qint64> values;
    if (!rows)
        return values;
    values.reserve(static_cast<size_t>(rows->RecordCount()));
    for (int r = 0; r < rows->RecordCount(); ++r)
        values.push_back(rows->int64(r, QStringLiteral("ST05_RITARDO")));
    return values;
}

std::vector<QPoint> linePoints(const Layout& layout, qint64 outcomeCount, const std::vector<qint64>& delays)
{
    std::vector<QPoint> points { QPoint(kMargin, layout.axisY()) };
    // A negative count counts as 0, and the count is capped by the delays available; for example,
    // count 10 with 6 delays draws 6 points after the origin.
    const qint64 drawn = std::min<qint64>(std::max<qint64>(outcomeCount, 0), static_cast<qint64>(delays.size()));
    // The plot is split into count + 1 gaps, so the last counted point falls one step short of the
    // axis end; count 0 makes the step the whole plot width.
    const double step = layout.plotWidth / static_cast<double>(std::max<qint64>(outcomeCount, 0) + 1);
    for (qint64 k = 1; k <= drawn; ++k) {
        points.emplace_back(chartpixels::truncated(kMargin + static_cast<double>(k) * step),
                            valueY(layout, static_cast<double>(delays[static_cast<size_t>(k - 1)])));
    }
    return points;
}

} // namespace delaytrend
