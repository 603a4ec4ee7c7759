// The separator lines, the layout by page height, and the keyboard order.

#include "contCreaSistema.h"

#include "BuilderLayout.h"
#include "Canvas.h"
#include "ControlsCommon.h"
#include "CustButton.h"
#include "FormAnchors.h"
#include "ListGrid.h"
#include "Numbers90.h"
#include "TextField.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>

// Places the page's controls by its height. builderlayout computes the geometry, and this code
// applies it through the anchors. resizeEvent lets the base class run first, then ResizeObjects,
// then ResizeLine. buildTabOrder chains keyboard focus through the controls in the order it lists
// them.
void contCreaSistema::ResizeLine()
{
    const builderlayout::Lines lines = builderlayout::linesForHeight(height());
    ln1->setPoints(lines.ln1);
    ln2->setPoints(lines.ln2);
    ln3->setPoints(lines.ln3);
    // The separators take cmdElabora's background colour, and it is applied again on every resize.
    for (LineControl* line : { ln1, ln2, ln3 })
        line->setLineColor(cmdElabora->ColorBack);
}

void contCreaSistema::ResizeObjects()
{
    const builderlayout::PageLayout layout = builderlayout::forHeight(height());
    QLabel* const labels[] = { lblRitardatari, lblFrequenti, lblEstrazioni, lblAlgoritmi };
    CustButton* const buttons[] = { cmdRitardatari, cmdFrequenti, cmdEstrazioni, cmdEseguiAlgoritmo };
    QComboBox* const popups[] = { cboRitardatari, cboFrequenti, cboEstrazioni, cboAlgoritmi };
    // The algorithm row has no text field; its nullptr entry is skipped when moving fields.
    TextField* const fields[] = { txtRitardatari, txtFrequenti, txtEstrazioni, nullptr };
    // The four arrays assume layout.pickRows has at most four rows, given in the same order as
    // these controls.
    for (size_t k = 0; k < layout.pickRows.size(); ++k) {
        const builderlayout::PickRow& row = layout.pickRows[k];
        labels[k]->setText(row.caption);
        m_anchors->move(labels[k], row.label);
        m_anchors->move(buttons[k], row.button);
        // Pop-ups and fields keep their heights.
        m_anchors->move(popups[k], QRect(row.popup.topLeft(), QSize(row.popup.width(), popups[k]->height())));
        if (fields[k])
            m_anchors->move(fields[k], QRect(row.field.topLeft(), QSize(row.field.width(), fields[k]->height())));
    }
    cmdAzzeraCondizioni->setVisible(layout.resetButtonShown);
    // ln3 and the three counter labels are shown or hidden together.
    for (QWidget* control : { static_cast<QWidget*>(ln3), static_cast<QWidget*>(lblNumSel),
                              static_cast<QWidget*>(lblNumDesel), static_cast<QWidget*>(lblNumDis) })
        control->setVisible(layout.countersShown);
    // Only the top of the two condition frames changes; their x and size are kept.
    m_anchors->move(rctCondGen, QRect(QPoint(rctCondGen->x(), layout.condGenTop), rctCondGen->size()));
    m_anchors->move(rctCondGruppi, QRect(QPoint(rctCondGruppi->x(), layout.condGruppiTop), rctCondGruppi->size()));
}

void contCreaSistema::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The anchored controls have followed the new size already (the anchors watch the page).
    ResizeObjects();
    ResizeLine();
}

void contCreaSistema::buildTabOrder()
{
    // Focus moves in exactly the order listed here, ending at cboRiduzione and then the grid.
    controls::chainTabOrder({
        oNumeri,         cboRitardatari,  txtRitardatari,  cboFrequenti,    txtFrequenti,    cboEstrazioni,
        txtEstrazioni,   cboAlgoritmi,    txtSommaMin,     txtSommaMax,     sldDistanzaMin,  sldDistanzaMax,
        txtFissa2,       txtFissa1,       txtGemelliMin,   txtGemelliMax,   txtGrp46_90_Min, txtGrp46_90_Max,
        txtGrp01_45_Min, txtGrp01_45_Max, txtGrp61_90_Min, txtGrp61_90_Max, txtGrp31_60_Min, txtGrp31_60_Max,
        txtGrp01_30_Min, txtGrp01_30_Max, txtGrp76_90_Max, txtGrp76_90_Min, txtGrp61_75_Max, txtGrp61_75_Min,
        txtGrp46_60_Max, txtGrp46_60_Min, txtGrp31_45_Max, txtGrp31_45_Min, txtGrp16_30_Max, txtGrp16_30_Min,
        txtGrp01_15_Max, txtGrp01_15_Min, cboRiduzione,    grdSistema,
    });
}
