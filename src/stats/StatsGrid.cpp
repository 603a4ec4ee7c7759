/*
 * Builds and wires the statistics list grids. make gives a ListGrid its shared look, and
 * setColumns lays out the headings. setPainters installs callbacks that ask the window's rules
 * about each cell and hand the answers to paintBackground or to the grid's text colour. In
 * paintBackground each layer draws over the ones before it, so the fill never hides the stars,
 * frame or dividers.
 */
#include "StatsGrid.h"

#include "ControlsCommon.h"
#include "ListGrid.h"
#include "mPaint.h"

#include <QPainter>

namespace statsgrid {

ListGrid* make(QWidget* parent, const char* name, const QRect& rect, const QString& widthText)
{
    auto* grid = new ListGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setFont(controls::makeFont(QStringLiteral("Open Sans"), 14, false, false));
    grid->setRowHeight(kRowHeight);
    grid->setColumnWidths(widthText);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setFillerRows(true);
    grid->setGeometry(rect);
    return grid;
}

void setColumns(ListGrid& grid, const QStringList& headings)
{
    grid.setColumnCount(static_cast<int>(headings.size()));
    grid.setHeadings(headings);
    for (int column = 0; column < grid.ColumnCount(); ++column)
        grid.setColumnAlignment(column, Qt::AlignHCenter | Qt::AlignVCenter);
}

bool isActive(const QWidget& grid)
{
    const QWidget* window = grid.window();
    return window && window->isActiveWindow();
}

void paintRatingStrip(QPainter& g, double height, int stars, const StatsColours& colours)
{
    // save and restore keep the antialiasing, pen and brush changes inside the strip, so the
    // dividers paintBackground draws afterwards stay non-antialiased.
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    for (int k = 1; k <= 5; ++k) {
        const bool earned = k <= stars;
        g.setPen(earned ? QPen(colours.ReviewsBorderColor, 1) : QPen(Qt::NoPen));
        g.setBrush(earned ? colours.ReviewsValueColor : colours.ReviewsBackColor);
        g.drawPolygon(statscells::starPolygon(k, height));
    }
    g.restore();
}

void paintBackground(QPainter& g,
                     const QRect& cell,
                     const statscells::CellBackground& plan,
                     const StatsColours& colours)
{
    const int w = cell.width();
    const int h = cell.height();
    g.save();
    // Translating to the cell's corner lets the plan use cell coordinates, and the clip keeps the
    // strip and frame inside the cell.
    g.translate(cell.topLeft());
    g.setClipRect(QRect(0, 0, w, h));
    g.setRenderHint(QPainter::Antialiasing, false);
    mPaint::DrawBackCell(g, QRect(0, 0, w, h), 0, 0, plan.fill, plan.fill);
    if (plan.stars)
        paintRatingStrip(g, h, *plan.stars, colours);
    if (plan.frame)
        controls::strokeRoundRect(g, QRectF(6, 3, w - 12, h - 4), 4, 4, colours.ColorCellDivider);
    g.setPen(QPen(colours.ColorCellDivider, 1));
    if (plan.leftDivider)
        g.drawLine(0, 0, 0, h);
    if (plan.rightDivider)
        g.drawLine(w - 1, 0, w - 1, h);
    g.restore();
}

void setPainters(ListGrid& grid, const StatsColours& colours, BackgroundRule background, TextRule text)
{
    // `colours` is captured by reference, which is why it must outlive the grid. The grid's own
    // bool argument is ignored, so selection comes only from the rule.
    grid.CellBackgroundPaint
        = [&colours, background = std::move(background)](QPainter& g, const QRect& cell, int row, int column, bool) {
              paintBackground(g, cell, background(row, column), colours);
              return true;
          };
    grid.CellTextPaint
        = [text = std::move(text)](QPainter&, const QRect&, int row, int column, bool, QColor& colour, QFont&) {
              const statscells::CellText chosen = text(row, column);
              // Returning true without setting a colour is how a cell shows no text. Otherwise the
              // chosen colour goes out through `colour` and the lambda returns false.
              if (!chosen)
                  return true;
              colour = *chosen;
              return false;
          };
}

} // namespace statsgrid
