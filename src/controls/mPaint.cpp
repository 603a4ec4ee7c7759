/*
 * Fills grid cells and draws their dividers. Rows alternate between two fill colours. The
 * saved-systems grid gets 1-pixel rules beside columns 1 and 7 and above every fifth row.
 */
#include "mPaint.h"

#include <QPainter>

namespace mPaint {

void DrawBackCell(QPainter& g, const QRect& cell, qint64 row, qint64, const QColor& even, const QColor& odd)
{
    g.fillRect(cell, row % 2 == 0 ? even : odd);
}

void DrawCellForColonneSistema(QPainter& g, const QRect& cell, qint64 row, qint64 column, const QColor& line)
{
    // save/restore keeps this pen and hint change off the caller's painter.
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(line, 1));
    const int left = cell.left();
    const int top = cell.top();
    // right is the cell's last pixel column (left 10, width 20 gives 29); bottom is top + height
    // (top 0, height 15 gives 15).
    const int right = cell.left() + cell.width() - 1;
    const int bottom = cell.top() + cell.height();
    if (column == 1 || column == 7)
        g.drawLine(left, top, left, bottom);
    if (column == 7)
        g.drawLine(right, top, right, bottom);
    // Row 0 is skipped, so the first rule sits above row 5.
    if (row > 0 && row % 5 == 0)
        g.drawLine(left, top, right, top);
    g.restore();
}

} // namespace mPaint
