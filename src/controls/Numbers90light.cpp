#include "Numbers90light.h"

#include "ControlsCommon.h"
#include "DebugLog.h"
#include "Seams.h"

#include <QMouseEvent>
#include <QPainter>

using namespace numbergrid;

Numbers90light::Numbers90light(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Numbers90light"));
    setFocusPolicy(Qt::NoFocus);
    Numeri.fill(0);
    for (QColor& colour : ColorBackNumeri) {
        const auto channel = [] { return static_cast<int>(seams::random().bounded(0, 255)); };
        const int red = channel();
        const int green = channel();
        colour = QColor(red, green, channel());
    }
}

void Numbers90light::setState(qint64 n, qint64 state)
{
    if (n < 0 || n > 90) {
        DebugLog::write(QStringLiteral("Numbers90light - numero fuori intervallo: ") + QString::number(n));
        return;
    }
    Numeri[static_cast<size_t>(n)] = state;
    update();
}

void Numbers90light::AbilitaNumero(qint64 n)
{
    setState(n, kFree);
}

void Numbers90light::DeselezionaNumero(qint64 n)
{
    setState(n, kFree);
}

void Numbers90light::DisabilitaNumero(qint64 n)
{
    setState(n, kDisabled);
}

void Numbers90light::SelezionaNumero(qint64 n)
{
    setState(n, kSelected);
}

QString Numbers90light::GetNumeriStats()
{
    const Counts counts = count(Numeri);
    TotNumSelezionati = counts.selected;
    TotNumNonSelezionati = counts.free;
    TotNumDisabilitati = counts.disabled;
    return statsText(counts);
}

std::vector<qint64> Numbers90light::GetNumeriSelezionati() const
{
    return selectedNumbers(Numeri);
}

CellColours Numbers90light::coloursFor(int number) const
{
    const qint64 state = Numeri[static_cast<size_t>(number)];
    if (state == kSelected)
        return { ColorBackNumeri[static_cast<size_t>(number)], ColorBorderSel, ColorTextSel };
    if (state == kDisabled)
        return { ColorBackDisable, ColorBorderDisable, ColorTextDisable };
    return { ColorBack, ColorBorder, ColorText };
}

void Numbers90light::paintEvent(QPaintEvent*)
{
    const LightGeometry g(width(), height());
    if (!g.usable())
        return;
    QPainter p(this);
    p.fillRect(QRect(0, 0, 10 * g.cw + 1, 9 * g.ch + 1), ColorBack);
    p.setPen(QPen(ColorBorder, 1));
    p.drawRect(QRect(0, 0, 10 * g.cw, 9 * g.ch));
    const QFont font = controls::makeFont(TextFont, TextSize, TextBold, TextUnderline);
    p.setFont(font);
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 9; ++r) {
            const int n = 10 * (r - 1) + c;
            const int x = (c - 1) * g.cw;
            const int y = (r - 1) * g.ch;
            const CellColours colours = coloursFor(n);
            p.fillRect(QRect(x, y, g.cw, g.ch), colours.fill);
            p.setPen(QPen(colours.outline, 1));
            p.drawRect(QRect(x, y, g.cw - 1, g.ch - 1));
            p.setPen(colours.text);
            const QString text = QString::number(n);
            const controls::TextBox box = controls::measure(font, text, 500);
            p.drawText(QPointF(x + (g.cw - box.width) / 2.0, y + g.ch - (g.ch - box.height) / 2.0 - 3), text);
        }
    }
}

void Numbers90light::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void Numbers90light::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int n = lightHit(LightGeometry(width(), height()), at.x(), at.y());
    if (n != 0) {
        const qint64 state = Numeri[static_cast<size_t>(n)];
        if (state == kFree)
            SelezionaNumero(n);
        else if (state == kSelected)
            DeselezionaNumero(n);
        emit Action(n, Numeri[static_cast<size_t>(n)]);
    }
    event->accept();
}
