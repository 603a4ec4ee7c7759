/*
 * Paints Backdrop, when it is set, then the Paint handler over it; with neither set, nothing is
 * drawn.
 */
#include "Canvas.h"

#include <QPainter>

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!Backdrop.isNull())
        p.drawPixmap(QPointF(0, 0), Backdrop);
    if (Paint)
        Paint(p);
}
