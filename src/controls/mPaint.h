#pragma once

#include <QColor>
#include <QRect>

class QPainter;

/// Painters of grid cells, called with the painter and the cell's rectangle.
namespace mPaint {

/// Fills the cell with the first colour on even rows (from 0) and the second on odd rows.
void DrawBackCell(QPainter& g, const QRect& cell, qint64 row, qint64 column, const QColor& even, const QColor& odd);

/// The dividers of the saved-systems column grid: left edge of columns 1 and 7, right edge of
/// column 7, and the top edge of every cell of rows 5, 10, 15 and so on.
void DrawCellForColonneSistema(QPainter& g, const QRect& cell, qint64 row, qint64 column, const QColor& line);

} // namespace mPaint
