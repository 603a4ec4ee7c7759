/*
 * Wraps Qt font and metrics calls so chart code measures and draws text in the canvas's font at a
 * pixel size.
 */
#include "ChartText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

namespace charttext {

QFont font(const QWidget& canvas, int size, bool bold)
{
    QFont f = canvas.font();
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

double width(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

double height(const QFont& font, const QString& text, double wrapWidth)
{
    return QFontMetricsF(font)
        .boundingRect(QRectF(0, 0, std::max(1.0, wrapWidth), 1e6), Qt::TextWordWrap, text)
        .height();
}

void draw(QPainter& p, const QFont& font, const QColor& colour, const QPointF& at, const QString& text)
{
    p.setFont(font);
    p.setPen(colour);
    p.drawText(at, text);
}

} // namespace charttext
