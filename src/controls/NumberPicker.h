#pragma once

#include "NumberGrid.h"

#include <QColor>
#include <QWidget>

/// What the two 90-number pickers share: the state of each number, the counters, the setters,
/// the colours of a number cell and the Action event. The setters never raise Action and never
/// recount; they refuse (and log) a number outside 1..90.
class NumberPicker : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumberPicker)
public:
    QColor ColorBack { 0xFF, 0xFF, 0xFF };
    QColor ColorBackSel { 0xFD, 0xC3, 0x00 };
    QColor ColorBackDisable { 0xC0, 0xC0, 0xC0 };
    QColor ColorBorder { 0xFD, 0xC3, 0x00 };
    QColor ColorBorderSel { 0xFD, 0xC3, 0x00 };
    QColor ColorBorderDisable { 0xFD, 0xC3, 0x00 };
    QColor ColorText { 0x33, 0x33, 0x33 };
    QColor ColorTextSel { 0x33, 0x33, 0x33 };
    QColor ColorTextDisable { 0xFF, 0xFF, 0xFF };
    QString TextFont = QStringLiteral("Open Sans");
    qint64 TextSize = 14;
    bool TextBold = false;
    bool TextUnderline = false;
    /// The state of each number (1 selected, 0 free, -1 disabled); change it through the setters.
    numbergrid::States Numeri {};
    qint64 TotNumDisabilitati = 0;
    qint64 TotNumNonSelezionati = 0;
    qint64 TotNumSelezionati = 0;

    void AbilitaNumero(qint64 n);
    void DeselezionaNumero(qint64 n);
    void DisabilitaNumero(qint64 n);
    void SelezionaNumero(qint64 n);
    /// Recounts the states into the three counters; returns "selected|free|disabled".
    QString GetNumeriStats();
    /// 0 followed by the selected numbers in ascending order.
    std::vector<qint64> GetNumeriSelezionati() const;

signals:
    /// A click touched number n, which now has this state.
    void Action(qint64 number, qint64 state);

protected:
    NumberPicker(const QString& name, QWidget* parent);
    void mousePressEvent(QMouseEvent* event) override;
    /// Toggles n between free and selected (a disabled number stays) and raises Action.
    void toggle(int n);
    /// The cell colours of a state, the selected fill given.
    numbergrid::CellColours coloursFor(qint64 state, const QColor& selectedFill) const;
    /// Draws a number centred in its cell, its baseline 3 pixels above the centred text box.
    void drawNumber(QPainter& p, const QFont& font, int n, int x, int y, int cw, int ch) const;

private:
    void setState(qint64 n, qint64 state);
};
