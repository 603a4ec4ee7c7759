// "Crea sistema da qui...": the selected system restored on the builder page through the builder's
// own controls, so that its handlers keep fields, captions and the dirty flag in step.

#include "contSistemiSalvati.h"

#include "CustButton.h"
#include "DebugLog.h"
#include "FieldValues.h"
#include "ListGrid.h"
#include "MainWindowLinks.h"
#include "Numbers90.h"
#include "TextField.h"
#include "contCheckBox.h"
#include "contCreaSistema.h"
#include "mFunz.h"
#include "userDB.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>

namespace {

const QString kTitle = QStringLiteral("Crea sistema da qui...");

/// The column's numbers, when all are within 1..90.
bool wholeColumn(const ClsColonna& c)
{
    for (qint64 n : { c.Num1, c.Num2, c.Num3, c.Num4, c.Num5, c.Num6 }) {
        if (n < 1 || n > 90)
            return false;
    }
    return true;
}

/// Writes a stored number into a field whole, for the field's handler to guard: the field's length
/// limit would cut a damaged 1200 to 120, another valid value. Every field the load writes is
/// guarded to a text its limit holds.
void writeNumber(TextField* field, qint64 value)
{
    const QString text = QString::number(value);
    const int limit = field->maxLength();
    if (text.size() > limit)
        field->setMaxLength(static_cast<int>(text.size()));
    field->setText(text);
    field->setMaxLength(limit);
}

/// A box ticked or not, and when ticked its two fields set to the stored values.
void restoreBoxWithFields(contCheckBox* box, bool on, TextField* min, qint64 minValue, TextField* max, qint64 maxValue)
{
    box->setValue(on);
    if (!on)
        return;
    writeNumber(min, minValue);
    writeNumber(max, maxValue);
}

/// A fixed number: the box, then the field; a number of 0 or less unticks the box, as typing it
/// does (the field is silent when its text does not change).
void restoreFixed(contCheckBox* box, bool on, TextField* field, qint64 number)
{
    box->setValue(on);
    if (!on)
        return;
    writeNumber(field, number);
    if (box->Value() && fieldvalues::readNumber(field->text()) <= 0) {
        field->setText(QStringLiteral("0"));
        box->setValue(false);
    }
}

} // namespace

void contSistemiSalvati::CaricaSistemaInCreaSistemi()
{
    contCreaSistema* builder = ParentWindow ? ParentWindow->creaSistema() : nullptr;
    if (!builder) {
        TIRVANA_LOG(QStringLiteral("contSistemiSalvati.CaricaSistemaInCreaSistemi - builder page not attached"));
        return;
    }
    // The running stages fill the very lists the load would replace.
    if (builder->isRunning()) {
        mFunz::ShowDialog(kTitle, QStringLiteral("Il sistema non è stato caricato."),
                          QStringLiteral("È in corso un'elaborazione: attendi che finisca o fermala, poi riprova."),
                          false);
        return;
    }
    const QVariantMap system = selectedSystem();
    if (system.isEmpty()) {
        builder->cmdAzzera->Push();
        builder->cmdAzzeraCondizioni->Push();
        return;
    }
    // A damaged system is refused whole, before anything on the builder changes.
    const savedsystems::ParsedHeader parsed = savedsystems::parseHeader(system);
    if (!parsed.header) {
        mFunz::ShowDialog(kTitle, QStringLiteral("Il sistema salvato è danneggiato e non si può caricare."),
                          parsed.problem, false);
        return;
    }
    const savedsystems::SavedHeader& h = *parsed.header;
    // The page already holds the columns of the selected system, unless its read failed or the
    // stored columns have changed since; reading a large system again costs much of the load.
    std::vector<ClsColonna> read;
    const std::vector<ClsColonna>* held = nullptr;
    if (holdsColumnsOf(h.id) && userDB::CountColonne_SS02(h.id) == static_cast<qint64>(m_ridotte.size())) {
        held = &m_ridotte;
    } else if (userDB::GetColonne_SS02(h.id, read)) {
        held = &read;
    } else {
        mFunz::ShowDialog(kTitle, QStringLiteral("Il sistema non è stato caricato."),
                          QStringLiteral("Le colonne del sistema non si possono leggere dal database dei sistemi."),
                          false);
        return;
    }
    const std::vector<ClsColonna>& columns = *held;
    for (const ClsColonna& c : columns) {
        if (!wholeColumn(c)) {
            mFunz::ShowDialog(kTitle, QStringLiteral("Il sistema salvato è danneggiato e non si può caricare."),
                              QStringLiteral("La colonna %1 contiene un numero fuori da 1-90.").arg(c.ID), false);
            return;
        }
    }

    builder->cmdAzzera->Push();
    builder->cmdAzzeraCondizioni->Push();
    for (qint64 n : h.numbers)
        builder->oNumeri->SelezionaNumero(n);
    builder->cboRiduzione->setCurrentIndex(static_cast<int>(h.guaranteeIndex));

    restoreBoxWithFields(builder->chkSomme, h.sumOn, builder->txtSommaMin, h.sumMin, builder->txtSommaMax, h.sumMax);
    builder->chkPariDispari->setValue(h.evenOddOn);
    if (h.evenOddOn) {
        contCheckBox* const splits[]
            = { builder->chkPariDisp06, builder->chkPariDisp15, builder->chkPariDisp24, builder->chkPariDisp33,
                builder->chkPariDisp42, builder->chkPariDisp51, builder->chkPariDisp60 };
        for (size_t k = 0; k < std::size(splits); ++k)
            splits[k]->setValue(h.evenOdd[k]);
    }
    // A gap outside a slider's range ends at the nearer end of it.
    builder->chkDistanzaMin->setValue(h.gapMinOn);
    if (h.gapMinOn)
        builder->sldDistanzaMin->setValue(static_cast<int>(std::clamp<qint64>(h.gapMin, -1, 1000)));
    builder->chkDistanzaMax->setValue(h.gapMaxOn);
    if (h.gapMaxOn)
        builder->sldDistanzaMax->setValue(static_cast<int>(std::clamp<qint64>(h.gapMax, -1, 1000)));

    const struct
    {
        contCheckBox* box;
        TextField* min;
        TextField* max;
    } ranges[] = {
        { builder->chkGrp_01_15, builder->txtGrp01_15_Min, builder->txtGrp01_15_Max },
        { builder->chkGrp_16_30, builder->txtGrp16_30_Min, builder->txtGrp16_30_Max },
        { builder->chkGrp_31_45, builder->txtGrp31_45_Min, builder->txtGrp31_45_Max },
        { builder->chkGrp_46_60, builder->txtGrp46_60_Min, builder->txtGrp46_60_Max },
        { builder->chkGrp_61_75, builder->txtGrp61_75_Min, builder->txtGrp61_75_Max },
        { builder->chkGrp_76_90, builder->txtGrp76_90_Min, builder->txtGrp76_90_Max },
        { builder->chkGrp_01_30, builder->txtGrp01_30_Min, builder->txtGrp01_30_Max },
        { builder->chkGrp_31_60, builder->txtGrp31_60_Min, builder->txtGrp31_60_Max },
        { builder->chkGrp_61_90, builder->txtGrp61_90_Min, builder->txtGrp61_90_Max },
        { builder->chkGrp_01_45, builder->txtGrp01_45_Min, builder->txtGrp01_45_Max },
        { builder->chkGrp_46_90, builder->txtGrp46_90_Min, builder->txtGrp46_90_Max },
    };
    for (size_t k = 0; k < std::size(ranges); ++k) {
        const savedsystems::RangeSetting& r = h.ranges[k];
        restoreBoxWithFields(ranges[k].box, r.on, ranges[k].min, r.min, ranges[k].max, r.max);
    }

    restoreBoxWithFields(builder->chkGemelli, h.twinsOn, builder->txtGemelliMin, h.twinsMin, builder->txtGemelliMax,
                         h.twinsMax);
    restoreFixed(builder->chkFissa1, h.fixed1On, builder->txtFissa1, h.fixed1);
    restoreFixed(builder->chkFissa2, h.fixed2On, builder->txtFissa2, h.fixed2);
    contCheckBox* const groupBoxes[] = { builder->chkGrpNum1, builder->chkGrpNum2, builder->chkGrpNum3 };
    for (int k = 0; k < 3; ++k) {
        const savedsystems::GroupSetting& g = h.groups[static_cast<size_t>(k)];
        groupBoxes[k]->setValue(g.on);
        builder->setUserGroup(k + 1, g.on, g.min, g.max, g.numbers);
    }

    builder->AggiornaLabel();
    builder->RimuoviRidotte();
    builder->grdSistema->removeAllRows();
    builder->appendSavedColumns(columns);
    // The counters show the loaded system, not the last run.
    builder->showLoadedSystemCounts(static_cast<qint64>(columns.size()));
    builder->cmdVisualRidotto->Push();
    if (CustTabButton* tab = ParentWindow->creaSistemaButton())
        tab->Push();
}
