#pragma once

#include <QColor>

/// The statistics colour scheme: the nineteen colours that the statistics windows' grids paint
/// with, in their declared order and with their defaults. Each window holds one and never
/// changes it while it lives; its painters read it at every paint.
///
/// The prediction windows use every colour but `ColorTextPos`, `ColorTextVolte`,
/// `ColorTextPosSel` and `ColorTextVolteSel`, which the frequency windows' grids need.
struct StatsColours
{
    QColor ColorRowBack { 0xFF, 0xFF, 0xFF };
    QColor ColorRowBackAlt { 0xFF, 0xFB, 0xEC };
    QColor ColorTextPos { 0x80, 0x80, 0x80 };
    QColor ColorTextNum { 0x22, 0x22, 0x22 };
    QColor ColorTextVolte { 0x10, 0x7F, 0x01 };
    QColor ColorTextNumSel { 0xFF, 0xFF, 0xFF };
    QColor ColorTextPosSel { 0xCC, 0xCC, 0xCC };
    QColor ColorTextVolteSel { 0xFD, 0xC3, 0x00 };
    QColor ColorRowBackSel { 0x0F, 0x7F, 0xFE };
    QColor ColorRisBack { 0xFE, 0xFE, 0xFE };
    QColor ColorRisBackAlt { 0xED, 0xED, 0xED };
    QColor ColorRisBackSel { 0xCC, 0xCC, 0xCC };
    QColor ColorSchedBack { 0xEE, 0xEE, 0xEE };
    QColor ColorSchedBackAlt { 0xDD, 0xDD, 0xDD };
    QColor ColorSchedBackSel { 0x80, 0x80, 0x80 };
    QColor ColorCellDivider { 0xC0, 0xC0, 0xC0 };
    /// Fill of a star place not earned.
    QColor ReviewsBackColor { 0xDD, 0xDD, 0xDD };
    /// Outline of an earned star.
    QColor ReviewsBorderColor { 0xFF, 0xA6, 0x08 };
    /// Fill of an earned star.
    QColor ReviewsValueColor { 0xFF, 0xC3, 0x01 };

    /// The fill of a cell from one of the scheme's three colour triples (`back`, `alt`, `sel`):
    /// `sel` on the selected row, otherwise `back` on even rows (row 0 is even) and `alt` on odd.
    static QColor pick(const QColor& back, const QColor& alt, const QColor& sel, int row, bool selected)
    {
        if (selected)
            return sel;
        return row % 2 == 0 ? back : alt;
    }
};
