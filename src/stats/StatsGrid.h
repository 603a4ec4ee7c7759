#pragma once

#include "StatsCells.h"
#include "StatsColours.h"

#include <QRect>
#include <QStringList>

#include <functional>

class ListGrid;
class QPainter;
class QWidget;

/// The grids of the statistics windows: their look, their painters and the rating strip.
namespace statsgrid {

/// Rows of the statistics grids, in pixels.
inline constexpr int kRowHeight = 25;

/// A list grid in the statistics windows' look: "Open Sans" 14, rows of 25 pixels, the given
/// widths, a vertical scroll bar only when the rows overflow and no horizontal one, and filler
/// rows below the last row, which the painters stripe like the others. No rows, no columns yet.
ListGrid* make(QWidget* parent, const char* name, const QRect& rect, const QString& widthText);

/// Sets the grid's columns: their count and headings, every column (and its heading) centred.
/// Leaves the rows alone.
void setColumns(ListGrid& grid, const QStringList& headings);

/// The grid counts as active while its window is the active window.
bool isActive(const QWidget& grid);

/// Paints one cell's background as `plan` says: the fill, then the rating strip, then the hit
/// frame, then the divider lines, in the scheme's colours. `cell` is the cell's rectangle in the
/// painter's coordinates; the plan's coordinates are the cell's.
void paintBackground(QPainter& g,
                     const QRect& cell,
                     const statscells::CellBackground& plan,
                     const StatsColours& colours);

/// Draws the rating strip at the left edge of a cell `height` pixels high whose top-left corner
/// is the painter's origin: stars 1 to `stars` filled in `ReviewsValueColor` and outlined in
/// `ReviewsBorderColor` (one pixel), the others up to the fifth filled in `ReviewsBackColor`
/// without outline, antialiased.
void paintRatingStrip(QPainter& g, double height, int stars, const StatsColours& colours);

/// A grid's painting as pure decisions: the background and the text colour of the cell at
/// (row, column). Rows past the last one are the filler rows; only backgrounds are asked there.
using BackgroundRule = std::function<statscells::CellBackground(int row, int column)>;
using TextRule = std::function<statscells::CellText(int row, int column)>;

/// Connects the grid's painters to the rules: every background is painted wholly by
/// `paintBackground`, and a cell whose rule gives no text colour shows no text.
/// `colours` must outlive the grid.
void setPainters(ListGrid& grid, const StatsColours& colours, BackgroundRule background, TextRule text);

} // namespace statsgrid
