#include "contCreaSistema.h"

#include "CustButton.h"

contCreaSistema::contCreaSistema(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cntCreaSist"));
    cmdAzzeraCondizioni = new CustButton(this);
    cmdAzzeraCondizioni->setObjectName(QStringLiteral("cmdAzzeraCondizioni"));
    cmdAzzeraCondizioni->setCaption(QStringLiteral("Azzera condizioni"));
    cmdAzzeraCondizioni->hide();
    AzzeraCondizioni();
    connect(cmdAzzeraCondizioni, &CustButton::Action, this, &contCreaSistema::cmdAzzeraCondizioni_Action);
}

void contCreaSistema::cmdAzzeraCondizioni_Action()
{
    bSistemaDaRiElaborare = true;
    AzzeraCondizioni();
}

void contCreaSistema::AzzeraCondizioni()
{
    bGrpNum1 = bGrpNum2 = bGrpNum3 = false;
    GrpNum1Min = GrpNum2Min = GrpNum3Min = 0;
    GrpNum1Max = GrpNum2Max = GrpNum3Max = 1;
}
