#pragma once

#include "NumberGrid.h"

#include <QColor>
#include <QWidget>

/// The builder's 90-number picker: the numbers 1..90 in a 10 x 9 grid with 32 group buttons
/// around them (rows, columns, four diagonals, five rings). A click toggles a number between free
/// and selected; a group button selects its group. Every number a click touches raises Action.
/// The setters never raise Action and never recount.
class Numbers90 : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Numbers90)
public:
    explicit Numbers90(QWidget* parent = nullptr);

    QColor ColorTextSel { 0x33, 0x33, 0x33 };
    QColor ColorBack { 0xFF, 0xFF, 0xFF };
    QColor ColorBackSel { 0xFD, 0xC3, 0x00 };
    QColor ColorBackDisable { 0xC0, 0xC0, 0xC0 };
    QColor ColorBorder { 0xFD, 0xC3, 0x00 };
    QColor ColorBorderSel { 0xFD, 0xC3, 0x00 };
    QColor ColorBorderDisable { 0xFD, 0xC3, 0x00 };
    QColor ColorText { 0x33, 0x33, 0x33 };
    QColor ColorTextDisable { 0xFF, 0xFF, 0xFF };
    bool TextBold = false;
    QString TextFont = QStringLiteral("Open Sans");
    qint64 TextSize = 14;
    bool TextUnderline = false;
    /// The state of each number (1 selected, 0 free, -1 disabled); change it through the setters.
    numbergrid::States Numeri {};
    qint64 TotNumDisabilitati = 0;
    qint64 TotNumNonSelezionati = 0;
    qint64 TotNumSelezionati = 0;
    QColor ColorBackOut { 0xFD, 0xC3, 0x00 };
    QColor ColorTextOut { 0x33, 0x33, 0x33 };
    QColor ColorBackOutBorder { 0x4E, 0x9F, 0x43 };
    qint64 RadiusOutButtons = 6;

    void AbilitaNumero(qint64 n);
    void DeselezionaNumero(qint64 n);
    void DisabilitaNumero(qint64 n);
    void SelezionaNumero(qint64 n);
    /// Recounts the states into the three counters; returns "selected|free|disabled".
    QString GetNumeriStats();
    /// 0 followed by the selected numbers in ascending order.
    std::vector<qint64> GetNumeriSelezionati() const;

    /// The colours a number cell takes in a state.
    numbergrid::CellColours coloursFor(qint64 state) const;

signals:
    /// A click touched number n, which now has this state.
    void Action(qint64 number, qint64 state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setState(qint64 n, qint64 state);
    void paintSymbol(QPainter& p, const numbergrid::Cell& cell, double x, double y, int cw, int ch) const;
};
