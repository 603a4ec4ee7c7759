#pragma once

#include <QColor>

/// The grid colours a page receives from the main window's form.
struct PageColours
{
    QColor ColorRowBack;
    QColor ColorRowBackAlt;
    QColor ColorRowBackSel;
    QColor ColorCellDivider;
    QColor ColorCellText;
    QColor ColorCellTextSel;
    QColor ColorRisBack;
    QColor ColorRisBackAlt;
    QColor ColorRisBackSel;
    QColor ColorSchedBack;
    QColor ColorSchedBackAlt;
    QColor ColorSchedBackSel;
    QColor ColorTextPos;
    QColor ColorTextPosSel;
};
