#pragma once

#include "ColumnList.h"
#include "UserRecords.h"

#include <QtGlobal>

#include <array>
#include <vector>

/// The user number groups of the builder: the only store of the groups, filled by the group
/// dialog or by loading a saved system; the conditioned stage reads them.
struct UserGroups
{
    bool bGrpNum1 = false;
    bool bGrpNum2 = false;
    bool bGrpNum3 = false;
    std::vector<qint64> GrpNums1;
    std::vector<qint64> GrpNums2;
    std::vector<qint64> GrpNums3;
    qint64 GrpNum1Min = 0;
    qint64 GrpNum1Max = 1;
    qint64 GrpNum2Min = 0;
    qint64 GrpNum2Max = 1;
    qint64 GrpNum3Min = 0;
    qint64 GrpNum3Max = 1;

    /// Every group off and empty, with the limits 0 and 1.
    void reset();
};

/// The copy of the condition controls that a run takes when its conditioned stage starts; the
/// stage's worker reads only this, never the controls.
struct ConditionSnapshot
{
    bool bUsaSomme = false;
    qint64 iSommaMin = 0;
    qint64 iSommaMax = 0;
    bool bUsaPariDispari = false;
    bool bUsaPariDisp06 = false;
    bool bUsaPariDisp15 = false;
    bool bUsaPariDisp24 = false;
    bool bUsaPariDisp33 = false;
    bool bUsaPariDisp42 = false;
    bool bUsaPariDisp51 = false;
    bool bUsaPariDisp60 = false;
    bool bUsaDistMin = false;
    qint64 iDistanzaMin = 0;
    bool bUsaDistMax = false;
    qint64 iDistanzaMax = 0;
    bool bGrp01_15 = false;
    bool bGrp16_30 = false;
    bool bGrp31_45 = false;
    bool bGrp46_60 = false;
    bool bGrp61_75 = false;
    bool bGrp76_90 = false;
    bool bGrp01_30 = false;
    bool bGrp31_60 = false;
    bool bGrp61_90 = false;
    bool bGrp01_45 = false;
    bool bGrp46_90 = false;
    qint64 iGrp01_15_Min = 0;
    qint64 iGrp01_15_Max = 0;
    qint64 iGrp16_30_Min = 0;
    qint64 iGrp16_30_Max = 0;
    qint64 iGrp31_45_Min = 0;
    qint64 iGrp31_45_Max = 0;
    qint64 iGrp46_60_Min = 0;
    qint64 iGrp46_60_Max = 0;
    qint64 iGrp61_75_Min = 0;
    qint64 iGrp61_75_Max = 0;
    qint64 iGrp76_90_Min = 0;
    qint64 iGrp76_90_Max = 0;
    qint64 iGrp01_30_Min = 0;
    qint64 iGrp01_30_Max = 0;
    qint64 iGrp31_60_Min = 0;
    qint64 iGrp31_60_Max = 0;
    qint64 iGrp61_90_Min = 0;
    qint64 iGrp61_90_Max = 0;
    qint64 iGrp01_45_Min = 0;
    qint64 iGrp01_45_Max = 0;
    qint64 iGrp46_90_Min = 0;
    qint64 iGrp46_90_Max = 0;
    bool bGemelli = false;
    qint64 iGemelliMin = 0;
    qint64 iGemelliMax = 0;
    bool bUsaFissa1 = false;
    qint64 iFissaNum1 = 0;
    bool bUsaFissa2 = false;
    qint64 iFissaNum2 = 0;
};

/// The builder's state apart from its controls: the column lists of a run, the flags and
/// counters of its stages, the condition snapshot and the user groups. The page owns one.
struct BuilderState
{
    /// Set by every change of selection or condition; while false a run keeps the matrix,
    /// integral and conditioned lists of the last run and recomputes only the reduced list.
    bool bSistemaDaRiElaborare = false;
    /// Counts every change of selection or condition, so that the end of a run can tell whether
    /// anything changed while it ran.
    qint64 changeCount = 0;
    /// The stop flag of a run.
    bool bFerma = false;

    /// The matrix (positions, identifiers from 0), the integral, conditioned and reduced systems
    /// (identifiers from 1), six bytes a column.
    ColumnList Matrice { 0 };
    ColumnList Integrali { 1 };
    ColumnList Condizionate { 1 };
    ColumnList Ridotte { 1 };
    /// The selected numbers in shuffled order, element 0 being 0.
    std::vector<qint64> NumeriMescolati;

    bool bFineElabMatrice = false;
    bool bFineElabIntegrali = false;
    bool bFineElabCondizionate = false;
    bool bFineElabRidotte = false;
    /// The reduced list is whole: a run got to its end (a stopped run leaves it partial).
    bool bRidotteComplete = false;
    qint64 iTotRowIntegrali = 0;
    qint64 iCurrIntegr = 0;
    qint64 iTotRowCondizionati = 0;
    qint64 iCurrCond = 0;
    qint64 iCurrRid = 0;
    qint64 iTotRowRidotti = 0;
    /// The reduction chosen when the reduced stage started (item of the reduction pop-up).
    qint64 iGaranziaRidotto = 0;
    /// Start time of the running stage, in microseconds.
    double dbTimeElabIni = 0;
    /// Whether a condition (the user groups aside) was active when the run started.
    bool bIsCondizionato = false;

    ConditionSnapshot conditions;
    UserGroups groups;
};
