// A generation run as the page sees it: the lock of its inputs, the condition snapshot, and the
// end and stop of a run.

#include "contCreaSistema.h"

#include "CustButton.h"
#include "FieldValues.h"
#include "Numbers90.h"
#include "TextField.h"
#include "contCheckBox.h"

#include <QComboBox>
#include <QSlider>

// Holds the page's side of a run. markChanged flags the system for rebuilding and counts every
// change, and the pipeline compares that count at the start and end of a run.
// AbilitaOggettiPerElaborazione locks or unlocks the inputs and re-derives each dependent control
// from its box. IsCondizionato reports whether any condition box is ticked. takeConditionSnapshot
// copies the controls into m_state.conditions and the group flags, which the worker stages and the
// grid painter read.
void contCreaSistema::markChanged()
{
    m_state.bSistemaDaRiElaborare = true;
    ++m_state.changeCount;
}

void contCreaSistema::AbilitaOggettiPerElaborazione(bool enabled)
{
    const QList<QWidget*> followers = {
        oNumeri,         cmdAzzera,          cmdSelTutti,    cmdSelAbilitati, cmdDeselAbilitati, cmdDisabSel,
        cmdRitardatari,  cmdFrequenti,       cmdEstrazioni,  cboRitardatari,  cboFrequenti,      cboEstrazioni,
        txtRitardatari,  txtFrequenti,       txtEstrazioni,  cboRiduzione,    cmdElabora,        cmdVisualRidotto,
        cmdSalvaSistema, cmdEseguiAlgoritmo, cboAlgoritmi,   cmdAbilitaTutti, cmdSelGemelli,     cmdInvertiSel,
        chkSomme,        chkPariDispari,     chkDistanzaMin, chkDistanzaMax,
    };
    for (QWidget* control : followers)
        control->setEnabled(enabled);
    // cmdFerma is always in the opposite state, so it is usable only while the inputs are locked.
    cmdFerma->setEnabled(!enabled);
    for (const RangeCondition& range : ranges())
        range.box->setEnabled(enabled);
    for (QWidget* control :
         { static_cast<QWidget*>(chkGemelli), static_cast<QWidget*>(chkFissa1), static_cast<QWidget*>(chkFissa2),
           static_cast<QWidget*>(chkGrpNum1), static_cast<QWidget*>(chkGrpNum2), static_cast<QWidget*>(chkGrpNum3),
           static_cast<QWidget*>(cmdAzzeraCondizioni), static_cast<QWidget*>(cmdNumeriCasuali) })
        control->setEnabled(enabled);
    // The dependent controls: locked, or back to what their box says.
    const std::pair<contCheckBox*, QWidget*> groupButtons[]
        = { { chkGrpNum1, cmdGrpNum1 }, { chkGrpNum2, cmdGrpNum2 }, { chkGrpNum3, cmdGrpNum3 } };
    // On unlock, a dependent control is enabled only if its box is ticked. On lock, `enabled &&
    // ...` is false for every control.
    for (const auto& [box, button] : groupButtons)
        button->setEnabled(enabled && box->Value());
    for (contCheckBox* box :
         { chkGemelli, chkFissa1, chkFissa2, chkSomme, chkPariDispari, chkDistanzaMin, chkDistanzaMax })
        for (QWidget* control : governedBy(box))
            control->setEnabled(enabled && box->Value());
    for (const RangeCondition& range : ranges()) {
        range.min->setEnabled(enabled && range.box->Value());
        range.max->setEnabled(enabled && range.box->Value());
    }
}

bool contCreaSistema::IsCondizionato() const
{
    // The user groups count too: a run whose groups are ticked is conditioned, as saving says.
    for (const contCheckBox* box : { chkFissa1, chkFissa2, chkSomme, chkPariDispari, chkDistanzaMin, chkDistanzaMax,
                                     chkGemelli, chkGrpNum1, chkGrpNum2, chkGrpNum3 }) {
        if (box->Value())
            return true;
    }
    for (const RangeCondition& range : ranges()) {
        if (range.box->Value())
            return true;
    }
    return false;
}

void contCreaSistema::takeConditionSnapshot()
{
    using fieldvalues::readWhole;
    ConditionSnapshot& c = m_state.conditions;
    UserGroups& g = m_state.groups;
    g.bGrpNum1 = chkGrpNum1->Value();
    g.bGrpNum2 = chkGrpNum2->Value();
    g.bGrpNum3 = chkGrpNum3->Value();
    // A fixed number is used only when its box is ticked and the value is positive, but the value
    // is stored either way.
    c.bUsaFissa1 = chkFissa1->Value() && readWhole(txtFissa1->text()) > 0;
    // readWhole is used throughout the snapshot, while cmdElabora_Action's clamp and the painter
    // read the same fields with readNumber.
    c.iFissaNum1 = readWhole(txtFissa1->text());
    c.bUsaFissa2 = chkFissa2->Value() && readWhole(txtFissa2->text()) > 0;
    c.iFissaNum2 = readWhole(txtFissa2->text());
    c.bUsaSomme = chkSomme->Value();
    c.iSommaMin = readWhole(txtSommaMin->text());
    c.iSommaMax = readWhole(txtSommaMax->text());
    c.bUsaPariDispari = chkPariDispari->Value();
    c.bUsaPariDisp06 = chkPariDisp06->Value();
    c.bUsaPariDisp15 = chkPariDisp15->Value();
    c.bUsaPariDisp24 = chkPariDisp24->Value();
    c.bUsaPariDisp33 = chkPariDisp33->Value();
    c.bUsaPariDisp42 = chkPariDisp42->Value();
    c.bUsaPariDisp51 = chkPariDisp51->Value();
    c.bUsaPariDisp60 = chkPariDisp60->Value();
    c.bUsaDistMin = chkDistanzaMin->Value();
    c.bUsaDistMax = chkDistanzaMax->Value();
    c.iDistanzaMin = sldDistanzaMin->value();
    c.iDistanzaMax = sldDistanzaMax->value();
    struct RangeFields
    {
        bool* used;
        qint64* min;
        qint64* max;
    };
    // fields[k] is paired with ranges()[k], so both must list the eleven ranges in the same order.
    // The loop indexes fields by the size of ranges(), which must not exceed eleven.
    const RangeFields fields[] = {
        { &c.bGrp01_15, &c.iGrp01_15_Min, &c.iGrp01_15_Max }, { &c.bGrp16_30, &c.iGrp16_30_Min, &c.iGrp16_30_Max },
        { &c.bGrp31_45, &c.iGrp31_45_Min, &c.iGrp31_45_Max }, { &c.bGrp46_60, &c.iGrp46_60_Min, &c.iGrp46_60_Max },
        { &c.bGrp61_75, &c.iGrp61_75_Min, &c.iGrp61_75_Max }, { &c.bGrp76_90, &c.iGrp76_90_Min, &c.iGrp76_90_Max },
        { &c.bGrp01_30, &c.iGrp01_30_Min, &c.iGrp01_30_Max }, { &c.bGrp31_60, &c.iGrp31_60_Min, &c.iGrp31_60_Max },
        { &c.bGrp61_90, &c.iGrp61_90_Min, &c.iGrp61_90_Max }, { &c.bGrp01_45, &c.iGrp01_45_Min, &c.iGrp01_45_Max },
        { &c.bGrp46_90, &c.iGrp46_90_Min, &c.iGrp46_90_Max },
    };
    const std::vector<RangeCondition> boxes = ranges();
    for (size_t k = 0; k < boxes.size(); ++k) {
        *fields[k].used = boxes[k].box->Value();
        *fields[k].min = readWhole(boxes[k].min->text());
        *fields[k].max = readWhole(boxes[k].max->text());
    }
    // Only the group flags are taken here; the group numbers and limits already live in
    // m_state.groups.
    c.bGemelli = chkGemelli->Value();
    c.iGemelliMin = readWhole(txtGemelliMin->text());
    c.iGemelliMax = readWhole(txtGemelliMax->text());
}
