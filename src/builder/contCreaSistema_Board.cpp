// The number board: the grid's changes, the nine board commands and the counters.

#include "contCreaSistema.h"

#include "CustButton.h"
#include "Numbers90.h"
#include "mFunz.h"

#include <QLabel>

#include <array>

namespace {

constexpr qint64 kSelected = 1;
constexpr qint64 kFree = 0;
constexpr qint64 kDisabled = -1;

} // namespace

void contCreaSistema::connectBoard()
{
    connect(oNumeri, &Numbers90::Action, this, &contCreaSistema::oNumeri_Action);
    connect(cmdAzzera, &CustButton::Action, this, &contCreaSistema::cmdAzzera_Action);
    connect(cmdSelTutti, &CustButton::Action, this, &contCreaSistema::cmdSelTutti_Action);
    connect(cmdSelAbilitati, &CustButton::Action, this, &contCreaSistema::cmdSelTutti_Action);
    connect(cmdDeselAbilitati, &CustButton::Action, this, &contCreaSistema::cmdDeselAbilitati_Action);
    connect(cmdInvertiSel, &CustButton::Action, this, &contCreaSistema::cmdInvertiSel_Action);
    connect(cmdAbilitaTutti, &CustButton::Action, this, &contCreaSistema::cmdAbilitaTutti_Action);
    connect(cmdDisabSel, &CustButton::Action, this, &contCreaSistema::cmdDisabSel_Action);
    connect(cmdSelGemelli, &CustButton::Action, this, &contCreaSistema::cmdSelGemelli_Action);
    connect(cmdNumeriCasuali, &CustButton::Action, this, &contCreaSistema::cmdNumeriCasuali_Action);
}

void contCreaSistema::oNumeri_Action()
{
    // The grid has stored the new state already.
    AggiornaLabel();
    m_state.bSistemaDaRiElaborare = true;
}

void contCreaSistema::applyToBoard(const std::function<void(qint64 number, qint64 state)>& rule)
{
    m_state.bSistemaDaRiElaborare = true;
    for (qint64 n = 1; n <= 90; ++n)
        rule(n, oNumeri->Numeri[static_cast<size_t>(n)]);
    AggiornaLabel();
}

void contCreaSistema::cmdAzzera_Action()
{
    applyToBoard([this](qint64 n, qint64) { oNumeri->AbilitaNumero(n); });
}

void contCreaSistema::cmdSelTutti_Action()
{
    applyToBoard([this](qint64 n, qint64 state) {
        if (state != kDisabled)
            oNumeri->SelezionaNumero(n);
    });
}

void contCreaSistema::cmdDeselAbilitati_Action()
{
    applyToBoard([this](qint64 n, qint64 state) {
        if (state != kDisabled)
            oNumeri->DeselezionaNumero(n);
    });
}

void contCreaSistema::cmdInvertiSel_Action()
{
    applyToBoard([this](qint64 n, qint64 state) {
        if (state == kSelected)
            oNumeri->DeselezionaNumero(n);
        else if (state == kFree)
            oNumeri->SelezionaNumero(n);
    });
}

void contCreaSistema::cmdAbilitaTutti_Action()
{
    applyToBoard([this](qint64 n, qint64 state) {
        if (state == kDisabled)
            oNumeri->DeselezionaNumero(n);
    });
}

void contCreaSistema::cmdDisabSel_Action()
{
    applyToBoard([this](qint64 n, qint64 state) {
        if (state == kSelected)
            oNumeri->DisabilitaNumero(n);
    });
}

void contCreaSistema::cmdSelGemelli_Action()
{
    applyToBoard([this](qint64 n, qint64 state) {
        if (n % 11 == 0 && n < 90 && state != kDisabled)
            oNumeri->SelezionaNumero(n);
    });
}

void contCreaSistema::cmdNumeriCasuali_Action()
{
    std::array<qint64, 1000> drawn {};
    for (qint64& n : drawn)
        n = mFunz::RandomNumber(1, 90);
    const qint64 shuffles = mFunz::RandomNumber(1, 99);
    for (qint64 s = 0; s < shuffles; ++s) {
        for (size_t i = drawn.size() - 1; i > 0; --i)
            std::swap(drawn[i], drawn[static_cast<size_t>(mFunz::RandomNumber(0, static_cast<qint64>(i)))]);
    }
    // Elements 1 to 30 are the pick; a disabled number is never selected.
    for (size_t k = 1; k <= 30; ++k) {
        if (oNumeri->Numeri[static_cast<size_t>(drawn[k])] != kDisabled)
            oNumeri->SelezionaNumero(drawn[k]);
    }
    m_state.bSistemaDaRiElaborare = true;
    AggiornaLabel();
}
