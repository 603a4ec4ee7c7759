/*
 * Builds fonts sized in pixels, measures text, draws filled and outlined rounded rectangles with
 * the painter's state restored afterwards, and chains tab order.
 */
#include "ControlsCommon.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace controls {

QFont makeFont(const QString& family, qint64 pointSize, bool bold, bool underline)
{
    QFont font(family);
    // The program's sizes are those of a screen at 100%: one point of a size is one pixel.
    font.setPixelSize(static_cast<int>(std::max<qint64>(1, pointSize)));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

TextBox measure(const QFont& font, const QString& text, int wrapWidth)
{
    const QFontMetricsF metrics(font);
    // The 100000-pixel height leaves room for any wrap, and a width below 1 is raised to 1.
    const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, std::max(1, wrapWidth), 100000), Qt::TextWordWrap, text);
    // The width is the one-line advance, not the wrapped width; only the height follows the wrap.
    return { static_cast<int>(metrics.horizontalAdvance(text)), static_cast<int>(wrapped.height()) };
}

void fillRoundRect(QPainter& p, const QRectF& rect, double arcWidth, double arcHeight, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The arcs are given as corner-ellipse sizes, so each is halved into a radius: an arc of 8
    // gives a radius of 4.
    p.drawRoundedRect(rect, arcWidth / 2.0, arcHeight / 2.0);
    p.restore();
}

void strokeRoundRect(QPainter& p, const QRectF& rect, double arcWidth, double arcHeight, const QColor& colour)
{
    p.save();
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    // Inset by half a pixel, so the one-pixel pen falls inside the rectangle rather than half
    // outside it.
    p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), arcWidth / 2.0, arcHeight / 2.0);
    p.restore();
}

void chainTabOrder(std::initializer_list<QWidget*> order)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        // The first widget has no predecessor; a list of one sets nothing.
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace controls
