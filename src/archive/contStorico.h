#pragma once

#include "PageColours.h"

#include <QWidget>

class CustButton;
class FormAnchors;
class MainWindowLinks;

/// The draw-archive page of the main window.
class contStorico final : public QWidget, public PageColours
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(contStorico)
public:
    explicit contStorico(QWidget* parent = nullptr);
    MainWindowLinks* ParentWindow = nullptr;

    /// Reloads the page's grids from the archive.
    void RefreshData();
    /// Opens the synchronisation window over the main window.
    void cmdAggiornaEstrazioni_Action();

    CustButton* cmdAggiornaEstrazioni = nullptr;

private:
    FormAnchors* m_anchors = nullptr;
};
