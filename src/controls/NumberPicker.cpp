/*
 * State handling shared by the two pickers. Every setter goes through setState, which rejects
 * numbers outside 1..90, stores the state and schedules a repaint. GetNumeriStats recomputes the
 * counters from the array each time it is called, so the counters are only as fresh as the last
 * call. Subclasses call toggle from their release handlers and drawNumber from their paint events,
 * with the colours chosen by coloursFor.
 */
#include "NumberPicker.h"

#include "ControlsCommon.h"
#include "DebugLog.h"

#include <QMouseEvent>
#include <QPainter>

using namespace numbergrid;

NumberPicker::NumberPicker(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    // All 91 entries start at kFree (0), index 0 included.
    Numeri.fill(0);
}

void NumberPicker::setState(qint64 n, qint64 state)
{
    // Numbers arrive from files, the database and other windows too: only 1..90 are numbers of
    // the board (element 0 stands for no number and keeps 0).
    if (n < 1 || n > 90) {
        TIRVANA_LOG(objectName() + QStringLiteral(" - numero fuori intervallo: ") + QString::number(n));
        return;
    }
    Numeri[static_cast<size_t>(n)] = state;
    update();
}

void NumberPicker::AbilitaNumero(qint64 n)
{
    // Enabling and deselecting both set the number free, so re-enabling a disabled number does not
    // bring back an earlier selection.
    setState(n, kFree);
}

void NumberPicker::DeselezionaNumero(qint64 n)
{
    setState(n, kFree);
}

void NumberPicker::DisabilitaNumero(qint64 n)
{
    setState(n, kDisabled);
}

void NumberPicker::SelezionaNumero(qint64 n)
{
    setState(n, kSelected);
}

QString NumberPicker::GetNumeriStats()
{
    const Counts counts = count(Numeri);
    // The counters are stored as a side effect, so callers can read them after asking for the
    // text.
    TotNumSelezionati = counts.selected;
    TotNumNonSelezionati = counts.free;
    TotNumDisabilitati = counts.disabled;
    return statsText(counts);
}

std::vector<qint64> NumberPicker::GetNumeriSelezionati() const
{
    return selectedNumbers(Numeri);
}

void NumberPicker::mousePressEvent(QMouseEvent* event)
{
    // Taking the press brings the release back to the picker, wherever it happens.
    event->accept();
}

void NumberPicker::toggle(int n)
{
    // n is indexed unchecked; its callers pass numbers from numberAt or lightHit, which lie in
    // 1..90.
    const qint64 state = Numeri[static_cast<size_t>(n)];
    if (state == kFree)
        SelezionaNumero(n);
    else if (state == kSelected)
        DeselezionaNumero(n);
    // Raised even when the state was neither free nor selected and so stayed unchanged.
    emit Action(n, Numeri[static_cast<size_t>(n)]);
}

CellColours NumberPicker::coloursFor(qint64 state, const QColor& selectedFill) const
{
    // Any state other than selected or disabled, free included, takes the normal colours.
    if (state == kSelected)
        return { selectedFill, ColorBorderSel, ColorTextSel };
    if (state == kDisabled)
        return { ColorBackDisable, ColorBorderDisable, ColorTextDisable };
    return { ColorBack, ColorBorder, ColorText };
}

void NumberPicker::drawNumber(QPainter& p, const QFont& font, int n, int x, int y, int cw, int ch) const
{
    // Only the text colour is used here; the caller has already painted the fill and outline.
    const CellColours colours = coloursFor(Numeri[static_cast<size_t>(n)], ColorBackSel);
    p.setPen(colours.text);
    p.setFont(font);
    const QString text = QString::number(n);
    const controls::TextBox box = controls::measure(font, text, 500);
    p.drawText(QPointF(x + (cw - box.width) / 2.0, y + ch - (ch - box.height) / 2.0 - 3), text);
}
