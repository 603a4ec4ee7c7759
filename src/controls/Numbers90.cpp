/*
 * Draws and handles the full picker: a 12 x 11 grid whose outer ring holds group buttons and whose
 * inner 10 x 9 cells show the numbers. Paint and release both rebuild PickerGeometry from the
 * current size and map cells through numberAt, so drawing and hit-testing agree. A release walks
 * the cells from hitCells. A button selects its whole group and raises Action for each member; the
 * first number cell is toggled and ends the walk.
 */
#include "Numbers90.h"

#include "ControlsCommon.h"

#include <QMouseEvent>
#include <QPainter>

using namespace numbergrid;

Numbers90::Numbers90(QWidget* parent)
    : NumberPicker(QStringLiteral("Numbers90"), parent)
{ }

void Numbers90::paintEvent(QPaintEvent*)
{
    // A widget narrower than 14 or shorter than 13 pixels gives a zero cell side, and then nothing
    // is painted.
    const PickerGeometry g(width(), height());
    if (!g.usable())
        return;
    QPainter p(this);
    const QFont font = controls::makeFont(TextFont, TextSize, TextBold, TextUnderline);
    for (int c = 1; c <= 12; ++c) {
        for (int r = 1; r <= 11; ++r) {
            const int x = (c - 1) * g.cw;
            const int y = (r - 1) * g.ch;
            p.setRenderHint(QPainter::Antialiasing, false);
            // One pixel larger than the cell so neighbouring fills overlap and leave no seam;
            // antialiasing is off to keep the edges sharp.
            p.fillRect(QRect(x, y, g.cw + 1, g.ch + 1), ColorBackOutBorder);
            p.setRenderHint(QPainter::Antialiasing, true);
            // Drawn for every cell; number cells then paint their own fill over it, so only the
            // buttons keep the rounded look.
            controls::fillRoundRect(p, QRectF(x + 3, y + 3, g.cw - 6, g.ch - 6), RadiusOutButtons, RadiusOutButtons,
                                    ColorBackOut);
            p.setRenderHint(QPainter::Antialiasing, false);
            const int n = numberAt({ c, r });
            if (n == 0) {
                p.setPen(QPen(ColorTextOut, 1));
                paintSymbol(p, { c, r }, x, y, g.cw, g.ch);
                continue;
            }
            const CellColours colours = coloursFor(Numeri[static_cast<size_t>(n)]);
            p.fillRect(QRect(x, y, g.cw, g.ch), colours.fill);
            p.setPen(QPen(colours.outline, 1));
            p.setBrush(Qt::NoBrush);
            // Width and height are one less so the one-pixel aliased outline stays inside the
            // cell.
            p.drawRect(QRect(x, y, g.cw - 1, g.ch - 1));
            drawNumber(p, font, n, x, y, g.cw, g.ch);
        }
    }
}

void Numbers90::paintSymbol(QPainter& p, const Cell& cell, double x, double y, int cw, int ch) const
{
    // Cell centre moved one pixel up and left. Symbols sit 8 pixels from the near edges and 10
    // from the far ones.
    const double xm = x + cw / 2.0 - 1;
    const double ym = y + ch / 2.0 - 1;
    const auto line
        = [&p](double x1, double y1, double x2, double y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); };
    const int c = cell.column;
    const int r = cell.row;
    // Top-row buttons get a downward arrow, bottom-row buttons an upward one and left-column
    // buttons a rightward one. Right-column buttons get a square, and corner buttons a diagonal
    // arrow pointing into the grid.
    if (r == 1 && c >= 2 && c <= 11) {
        line(xm, y + 8, xm, y + ch - 10);
        line(xm, y + ch - 10, xm - 5, y + ch - 15);
        line(xm, y + ch - 10, xm + 5, y + ch - 15);
    } else if (r == 11 && c >= 2 && c <= 11) {
        line(xm, y + 8, xm, y + ch - 10);
        line(xm, y + 8, xm - 5, y + 13);
        line(xm, y + 8, xm + 5, y + 13);
    } else if (c == 1 && r >= 2 && r <= 10) {
        line(x + 8, ym, x + cw - 10, ym);
        line(x + cw - 10, ym, x + cw - 15, ym - 5);
        line(x + cw - 10, ym, x + cw - 15, ym + 5);
    } else if (c == 12 && r >= 2 && r <= 10) {
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x + 8, y + 8, cw - 16 - 1, ch - 16 - 1));
    } else if (c == 1 && r == 1) {
        line(x + 8, y + 8, x + cw - 10, y + ch - 10);
        line(x + cw - 10, y + ch - 10, x + cw - 10, y + ch - 18);
        line(x + cw - 10, y + ch - 10, x + cw - 18, y + ch - 10);
    } else if (c == 1 && r == 11) {
        line(x + 8, y + ch - 10, x + cw - 10, y + 8);
        line(x + cw - 10, y + 8, x + cw - 18, y + 8);
        line(x + cw - 10, y + 8, x + cw - 10, y + 16);
    } else if (c == 12 && r == 1) {
        line(x + cw - 10, y + 8, x + 8, y + ch - 10);
        line(x + 8, y + ch - 10, x + 16, y + ch - 10);
        line(x + 8, y + ch - 10, x + 8, y + ch - 18);
    } else if (c == 12 && r == 11) {
        line(x + cw - 10, y + ch - 10, x + 8, y + 8);
        line(x + 8, y + 8, x + 16, y + 8);
        line(x + 8, y + 8, x + 8, y + 16);
    }
}

void Numbers90::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    for (const Cell& cell : hitCells(PickerGeometry(width(), height()), at.x(), at.y())) {
        const int n = numberAt(cell);
        if (n == 0) {
            // Members are selected in visit order, free and already selected alike. Ring corners
            // come more than once, so those numbers raise Action more than once.
            for (const int member : groupMembers(cell)) {
                // Read at its turn: the handlers of earlier members may have changed it.
                if (Numeri[static_cast<size_t>(member)] == kDisabled)
                    continue;
                SelezionaNumero(member);
                emit Action(member, Numeri[static_cast<size_t>(member)]);
            }
            // A release on an edge can hit a button and then a neighbouring cell, and each one is
            // handled.
            continue;
        }
        toggle(n);
        // The first number cell ends the walk, so a release on the line between two numbers
        // toggles only the left or upper one.
        break;
    }
    event->accept();
}
