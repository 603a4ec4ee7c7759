#pragma once

#include "RecordSet.h"

#include <QPoint>
#include <QPointF>
#include <QString>

#include <vector>

/// The delay-trend chart's arithmetic: one number's delays in the order they were recorded, on a
/// fixed scale of 0 to 150 draws, beside four reference values. Canvas pixels, origin at the
/// top-left corner, y downwards; int() below is truncation toward zero. Text positions are the
/// left end of the baseline, from widths measured at size 12.
namespace delaytrend {

/// The plot on a canvas of W × H: its top-left corner at (30, 30), `plotWidth` = int(W − width of
/// "Estrazioni" − 30 − 20), `plotHeight` = H − 60, and a vertical step of plot height / 151.
struct Layout
{
    int plotWidth = 0;
    int plotHeight = 0;
    double verticalStep = 0;

    /// The x axis's y (30 + plot height), where a value of 0 lies.
    int axisY() const { return 30 + plotHeight; }
    /// The x axis's right end (30 + plot width).
    int axisEnd() const { return 30 + plotWidth; }
};

Layout layout(int width, int height, double estrazioniWidth);

/// The y of a value (a delay or a box's value): int(30 + plot height − v × vertical step). 0 lies
/// on the x axis, 150 and 151 on the plot's top; higher values are not clipped and lie above it.
int valueY(const Layout& layout, double value);

/// A grid line of the scale and its label.
struct GridLine
{
    int y = 0;
    QString label;
};
/// The lines for 140, 120 … 20, top down: for i from 1 to 150 where 151 − i is a multiple of 20,
/// y = int(30 + i × vertical step), labelled 151 − i.
std::vector<GridLine> gridLines(const Layout& layout);
/// A grid line runs from x = 28, 2 pixels left of the y axis, to the x axis's end.
inline constexpr int kGridStart = 28;
/// A grid label ends 3 pixels left of the y axis, its baseline 3 below its line: (30 − w − 3, y + 3).
QPointF gridLabelAt(const GridLine& line, double labelWidth);
/// "Ritardo" centred on the y axis above the plot: (30 − w / 2, 25).
QPointF ritardoAt(double ritardoWidth);
/// "Estrazioni" after the x axis's end: (30 + plot width + 5, 30 + plot height + 5).
QPointF estrazioniAt(const Layout& layout);

/// The number's delays (ST05_RITARDO) in the order of the rows; none without rows.
std::vector<qint64> delays(const RecordSet* rows);

/// The points of the delay line: the plot's origin, then for k from 1 the point
/// (int(30 + k × plot width / (count + 1)), valueY(k-th delay)). The step comes from the outcome
/// count; the points drawn are as many as the count and the delays read allow, whichever is less.
std::vector<QPoint> linePoints(const Layout& layout, qint64 outcomeCount, const std::vector<qint64>& delays);

} // namespace delaytrend
