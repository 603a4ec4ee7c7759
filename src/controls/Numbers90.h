#pragma once

#include "NumberPicker.h"

/// The builder's 90-number picker: the numbers 1..90 in a 10 x 9 grid with 32 group buttons
/// around them (rows, columns, four diagonals, five rings). A click toggles a number between free
/// and selected; a group button selects its group. Every number a click touches raises Action.
class Numbers90 final : public NumberPicker
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Numbers90)
public:
    explicit Numbers90(QWidget* parent = nullptr);

    QColor ColorBackOut { 0xFD, 0xC3, 0x00 };
    QColor ColorTextOut { 0x33, 0x33, 0x33 };
    QColor ColorBackOutBorder { 0x4E, 0x9F, 0x43 };
    qint64 RadiusOutButtons = 6;

    /// The colours a number cell takes in a state.
    numbergrid::CellColours coloursFor(qint64 state) const { return NumberPicker::coloursFor(state, ColorBackSel); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintSymbol(QPainter& p, const numbergrid::Cell& cell, double x, double y, int cw, int ch) const;
};
