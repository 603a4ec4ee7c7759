#pragma once

#include "MainWindowLinks.h"

/// A main window that has nothing and does nothing: tests and benchmarks override only what the
/// code they drive reaches.
class NullWindowLinks : public MainWindowLinks
{
public:
    QWidget* windowWidget() override { return nullptr; }
    // A fixed colour rather than a default QColor, so code that styles itself from the main colour
    // gets a valid value.
    QColor mainColour() const override { return QColor(0x4E, 0x9F, 0x43); }
    contStorico* storico() const override { return nullptr; }
    contCreaSistema* creaSistema() const override { return nullptr; }
    contSistemiSalvati* sistemiSalvati() const override { return nullptr; }
    contAlgoritmi* algoritmi() const override { return nullptr; }
    contImpStampante* impStampante() const override { return nullptr; }
    CustTabButton* creaSistemaButton() const override { return nullptr; }
    void RefreshMontepremio() override { }
    void RefreshSistemiSalvati(qint64) override { }
    void RefreshStorico() override { }
    void RefreshDicGiocaOnline() override { }
    void VisualizzaPopupNuovaVersione(const QString&) override { }
    void GiocaOnline(const std::vector<ClsColonna>&, const QColor&, const QColor&, const QColor&) override { }
};
