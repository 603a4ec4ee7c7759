#pragma once

#include "PageColours.h"

#include <QWidget>

class CustButton;
class MainWindowLinks;

/// The system builder page of the main window.
class contCreaSistema final : public QWidget, public PageColours
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(contCreaSistema)
public:
    explicit contCreaSistema(QWidget* parent = nullptr);

    MainWindowLinks* ParentWindow = nullptr;
    /// Set by every change of selection or condition; the next run recomputes every stage.
    bool bSistemaDaRiElaborare = false;
    qint64 GrpNum1Min = 0;
    qint64 GrpNum1Max = 0;
    qint64 GrpNum2Min = 0;
    qint64 GrpNum2Max = 1;
    qint64 GrpNum3Min = 0;
    qint64 GrpNum3Max = 1;
    bool bGrpNum1 = false;
    bool bGrpNum2 = false;
    bool bGrpNum3 = false;

    CustButton* cmdAzzeraCondizioni = nullptr;

    /// Puts every condition back in its default state.
    void AzzeraCondizioni();

private slots:
    void cmdAzzeraCondizioni_Action();
};
