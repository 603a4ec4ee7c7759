#pragma once

#include "NumberPicker.h"

#include <array>

/// The compact 90-number picker: a 10 x 9 grid without group buttons. A click toggles a number;
/// each number shows its own colour when selected, drawn at random when the picker is made.
class Numbers90light final : public NumberPicker
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Numbers90light)
public:
    explicit Numbers90light(QWidget* parent = nullptr);

    /// The fill of each number when selected.
    std::array<QColor, 91> ColorBackNumeri {};

    numbergrid::CellColours coloursFor(int number) const
    {
        return NumberPicker::coloursFor(Numeri[static_cast<size_t>(number)],
                                        ColorBackNumeri[static_cast<size_t>(number)]);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
