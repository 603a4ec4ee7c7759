/*
 * Draws and handles the compact picker: a 10 x 9 grid of numbers only, each selected number filled
 * in its own colour. The constructor draws those colours at random. Paint and release both rebuild
 * LightGeometry from the current size, and a release toggles the number that lightHit finds.
 */
#include "Numbers90light.h"

#include "ControlsCommon.h"
#include "Seams.h"

#include <QMouseEvent>
#include <QPainter>

using namespace numbergrid;

Numbers90light::Numbers90light(QWidget* parent)
    : NumberPicker(QStringLiteral("Numbers90light"), parent)
{
    for (QColor& colour : ColorBackNumeri) {
        // Index 0 gets a colour too, though no cell ever shows it.
        const auto channel = [] { return static_cast<int>(seams::random().bounded(0, 255)); };
        // The channels are drawn into named variables so they are taken in a fixed order, red,
        // green, then blue. The evaluation order of constructor arguments is unspecified.
        const int red = channel();
        const int green = channel();
        colour = QColor(red, green, channel());
    }
}

void Numbers90light::paintEvent(QPaintEvent*)
{
    const LightGeometry g(width(), height());
    if (!g.usable())
        return;
    QPainter p(this);
    // Background and frame cover only 10 * cw by 9 * ch; the rounding remainder at the right and
    // bottom stays unpainted.
    p.fillRect(QRect(0, 0, 10 * g.cw + 1, 9 * g.ch + 1), ColorBack);
    p.setPen(QPen(ColorBorder, 1));
    p.drawRect(QRect(0, 0, 10 * g.cw, 9 * g.ch));
    const QFont font = controls::makeFont(TextFont, TextSize, TextBold, TextUnderline);
    p.setFont(font);
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 9; ++r) {
            // Row-major numbering, as in lightHit: column 3, row 2 is 13.
            const int n = 10 * (r - 1) + c;
            const int x = (c - 1) * g.cw;
            const int y = (r - 1) * g.ch;
            const CellColours colours = coloursFor(n);
            p.fillRect(QRect(x, y, g.cw, g.ch), colours.fill);
            p.setPen(QPen(colours.outline, 1));
            p.drawRect(QRect(x, y, g.cw - 1, g.ch - 1));
            drawNumber(p, font, n, x, y, g.cw, g.ch);
        }
    }
}

void Numbers90light::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int n = lightHit(LightGeometry(width(), height()), at.x(), at.y());
    if (n != 0)
        toggle(n);
    event->accept();
}
