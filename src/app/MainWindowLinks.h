#pragma once

#include <QColor>

#include <vector>

class QWidget;
class contCreaSistema;
class contStorico;
class contSistemiSalvati;
class contAlgoritmi;
class contImpStampante;
class CustTabButton;
struct ClsColonna;

/// What the pages and windows reach of the main window through their ParentWindow.
class MainWindowLinks
{
public:
    virtual ~MainWindowLinks() = default;
    virtual QWidget* windowWidget() = 0;
    virtual QColor mainColour() const = 0;
    virtual contStorico* storico() const = 0;
    virtual contCreaSistema* creaSistema() const = 0;
    virtual contSistemiSalvati* sistemiSalvati() const = 0;
    virtual contAlgoritmi* algoritmi() const = 0;
    virtual contImpStampante* impStampante() const = 0;
    /// The builder's page button; its Push shows the builder page.
    virtual CustTabButton* creaSistemaButton() const = 0;
    virtual void RefreshMontepremio() = 0;
    /// Reloads the saved-systems list and selects the system `id` (the first one for 0).
    virtual void RefreshSistemiSalvati(qint64 id) = 0;
    /// Reloads the draw-archive page.
    virtual void RefreshStorico() = 0;
    virtual void RefreshDicGiocaOnline() = 0;
    virtual void VisualizzaPopupNuovaVersione(const QString& version) = 0;
    /// Shows the columns in the on-line play window (made when none is open) with the page's
    /// divider and row colours, and brings the window to the front.
    virtual void GiocaOnline(const std::vector<ClsColonna>& columns,
                             const QColor& divider,
                             const QColor& rowBack,
                             const QColor& rowBackAlt)
        = 0;
};
