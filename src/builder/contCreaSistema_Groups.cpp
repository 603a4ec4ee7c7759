// The user number groups: the group buttons open the number-group dialog.

#include "contCreaSistema.h"

#include "CustButton.h"

void contCreaSistema::connectGroups()
{
    connect(cmdGrpNum1, &CustButton::Action, this, &contCreaSistema::cmdGrpNum1_Action);
    connect(cmdGrpNum2, &CustButton::Action, this, &contCreaSistema::cmdGrpNum2_Action);
    connect(cmdGrpNum3, &CustButton::Action, this, &contCreaSistema::cmdGrpNum3_Action);
}

void contCreaSistema::cmdGrpNum1_Action()
{
    chooseGroupNumbers(1);
}

void contCreaSistema::cmdGrpNum2_Action()
{
    chooseGroupNumbers(2);
}

void contCreaSistema::cmdGrpNum3_Action()
{
    chooseGroupNumbers(3);
}

void contCreaSistema::chooseGroupNumbers(int)
{
    m_state.bSistemaDaRiElaborare = true;
}
