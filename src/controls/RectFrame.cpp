/*
 * Paints the frame widget. Each setter stores its value and schedules a repaint. paintEvent fills
 * the whole rectangle, then paints the bottom and right bands before the top and left ones.
 */
#include "RectFrame.h"

#include <QPainter>

#include <algorithm>

RectFrame::RectFrame(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void RectFrame::setFillColor(const QColor& colour)
{
    m_fill = colour;
    update();
}

void RectFrame::setTopLeftColor(const QColor& colour)
{
    m_topLeft = colour;
    update();
}

void RectFrame::setBottomRightColor(const QColor& colour)
{
    m_bottomRight = colour;
    update();
}

void RectFrame::setBorderWidth(qint64 width)
{
    // Negative widths become 0, which paints no border.
    m_borderWidth = std::max<qint64>(width, 0);
    update();
}

void RectFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    p.fillRect(rect(), m_fill);
    // Clamped to the shorter side so the bands never exceed the widget: width 10 on a 30 x 6 frame
    // paints 6-pixel bands.
    const int b = static_cast<int>(std::min<qint64>(m_borderWidth, std::min(w, h)));
    if (b == 0)
        return;
    p.fillRect(QRect(0, h - b, w, b), m_bottomRight);
    p.fillRect(QRect(w - b, 0, b, h), m_bottomRight);
    // The top-left colour owns the two corners where the edges meet.
    p.fillRect(QRect(0, 0, w, b), m_topLeft);
    p.fillRect(QRect(0, 0, b, h), m_topLeft);
}
