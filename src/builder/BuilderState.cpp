/*
 * Puts the three user groups back off, empty, with limits 0 and 1.
 */
#include "BuilderState.h"

void UserGroups::reset()
{
    bGrpNum1 = bGrpNum2 = bGrpNum3 = false;
    GrpNum1Min = 0;
    GrpNum1Max = 1;
    GrpNum2Min = 0;
    GrpNum2Max = 1;
    GrpNum3Min = 0;
    GrpNum3Max = 1;
    GrpNums1.clear();
    GrpNums2.clear();
    GrpNums3.clear();
}
