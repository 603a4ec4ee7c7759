#pragma once

#include "RecordSet.h"

#include <QPoint>
#include <QPointF>
#include <QString>

#include <array>

/// The number-trend chart's arithmetic: for one year, a line per picked number through its
/// count of outcomes in each month. Canvas pixels, origin at the top-left corner, y downwards;
/// int() below is truncation toward zero. Text positions are the left end of the baseline, from
/// widths and heights measured at size 12.
namespace numbertrend {

/// The plot on a canvas of W × H: its top-left corner at (30, 30), `plotWidth` = int(W − width of
/// "Mesi" − 30 − 20) and `plotHeight` = H − 60; thirteen columns of `columnStep` (month m at
/// column m, the thirteenth empty) and seven rows of `rowStep`, one outcome each.
struct Layout
{
    int plotWidth = 0;
    int plotHeight = 0;
    double columnStep = 0;
    double rowStep = 0;

    /// The x axis's y (plot height + 30), where a count of 0 lies.
    int axisY() const { return plotHeight + 30; }
    /// The x axis's right end (plot width + 30).
    int axisEnd() const { return plotWidth + 30; }
};

Layout layout(int width, int height, double mesiWidth);

/// Month m's grid line (1 to 12): int(30 + m × column step).
int monthX(const Layout& layout, int month);
/// The y of a month count: int(plot height + 30 − count × row step). Not clipped: 7 lies on the
/// plot's top and higher counts above it, beyond the canvas from 9 up on a 230-pixel canvas.
int countY(const Layout& layout, qint64 count);
/// Count grid line k (1 to 6, top down): int(30 + k × row step), labelled 7 − k.
int gridY(const Layout& layout, int k);
QString gridLabel(int k);

/// "Anno: " and the year in plain digits.
QString title(qint64 year);
/// The year title, in bold, ending 10 pixels from the canvas's right edge: (W − w − 10, 20).
QPointF titleAt(int canvasWidth, double titleWidth);
/// "Uscite" centred over the y axis, 5 pixels above the plot: (30 − w / 2, 25).
QPointF usciteAt(double usciteWidth);
/// "Mesi" after the x axis's end: (plot width + 35, plot height + 35).
QPointF mesiAt(const Layout& layout);
/// A month's label centred under its grid line, h its height at a wrap width of its own width:
/// (x(m) − w / 2, plot height + 30 + h + 5).
QPointF monthLabelAt(const Layout& layout, int month, double labelWidth, double labelHeight);
/// A count grid line's label ending 7 pixels left of the y axis: (30 − w − 7, y(k) + 3).
QPointF gridLabelAt(const Layout& layout, int k, double labelWidth);

/// A number's outcomes per month; index 0 is never drawn.
using MonthCounts = std::array<qint64, 13>;
/// The counts from the monthly rows (MESE, TOTALI) of one number; no rows give zeros, and a
/// month outside 0 to 12 is skipped.
MonthCounts monthCounts(const RecordSet* rows);
/// The points of a number's line: the axes' corner, then each month's (x(m), countY(count)).
std::array<QPoint, 13> linePoints(const Layout& layout, const MonthCounts& counts);

} // namespace numbertrend
