/*
 * Paints a rounded box in three layers: the whole box in the value colour, the top quarter in the
 * label colour, then the border. The label is centred in that band and the value in the three
 * quarters below it.
 */
#include "BoxNumber.h"

#include "ControlsCommon.h"

#include <QPainter>

BoxNumber::BoxNumber(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BoxNumber"));
    setFocusPolicy(Qt::NoFocus);
}

void BoxNumber::RefreshPaint()
{
    update();
}

void BoxNumber::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    // Integer division: a box 100 high gives a band of 25 and a value area of 75.
    const int band = h / 4;
    const double arc = static_cast<double>(Arco);
    controls::fillRoundRect(p, QRectF(0, 0, w, h), arc, arc, ColorValoreBack);
    controls::fillRoundRect(p, QRectF(0, 0, w, band), arc, arc, ColorEtichettaBack);
    controls::strokeRoundRect(p, QRectF(0, 0, w, h), arc, arc, ColorBorder);

    const auto drawCentred
        = [&](const QString& text, qint64 size, bool bold, const QColor& colour, int areaHeight, double bottom) {
              QFont font = p.font();
              // A size below 1 is raised to one pixel.
              font.setPixelSize(static_cast<int>(std::max<qint64>(1, size)));
              font.setBold(bold);
              const controls::TextBox box = controls::measure(font, text, 10000);
              p.setFont(font);
              p.setPen(colour);
              // Centres the text's measured height in its area and raises it by a fifth of that
              // height; a band of 25 with text 20 high puts the baseline at 25 - 2.5 - 4 = 18.5.
              const double baseline = bottom - (areaHeight - box.height) / 2.0 - box.height / 5.0;
              p.drawText(QPointF((w - box.width) / 2.0, baseline), text);
          };
    drawCentred(Etichetta, TextSizeEtichetta, TextBoldEtichetta, ColorEtichettaText, band, band);
    drawCentred(Valore, TextSizeValore, TextBoldValore, ColorValoreText, 3 * band, h);
}
