#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// One six-number column of a system. ID is its ordinal in its list (from 1 in reduced and
/// saved systems). A small value type: lists of hundreds of thousands are stored contiguously.
struct ClsColonna
{
    qint64 Num1 = 0;
    qint64 ID = 0;
    qint64 Num2 = 0;
    qint64 Num3 = 0;
    qint64 Num4 = 0;
    qint64 Num5 = 0;
    qint64 Num6 = 0;

    friend bool operator==(const ClsColonna&, const ClsColonna&) = default;
};

/// One row of SS02_COLONNE: a column of a saved system.
struct SS02_COLONNE
{
    qint64 SS02_ID = -1;
    qint64 SS02_ID_SS01 = -1;
    qint64 SS02_NUM1 = 0;
    qint64 SS02_NUM2 = 0;
    qint64 SS02_NUM3 = 0;
    qint64 SS02_NUM4 = 0;
    qint64 SS02_NUM5 = 0;
    qint64 SS02_NUM6 = 0;
    qint64 SS02_NCOL = 0;
};

/// The header of a saved system: how it was built, every condition of the builder with its
/// values (flags are 1 or 0). ConCondizioni is not stored: true when a condition box was ticked.
struct SS01_SISTEMI
{
    qint64 SS01_ID = 0;
    std::optional<QDateTime> SS01_DATA;
    QString SS01_NOME;
    qint64 SS01_TOT_NUMERI = 0;
    QString SS01_NUMERI;
    qint64 SS01_IDX_GARANZIA = -1;
    qint64 SS01_GARANZIA_DEL = 0;
    qint64 SS01_GARANZIA_CON = 0;
    qint64 SS01_TOT_COLONNE = 0;
    qint64 SS01_SOMMA_MIN_MAX = 0;
    qint64 SS01_SOMMA_MIN_VAL = 0;
    qint64 SS01_SOMMA_MAX_VAL = 0;
    qint64 SS01_PARI_DISP = 0;
    qint64 SS01_PARI_DISP_06 = 0;
    qint64 SS01_PARI_DISP_15 = 0;
    qint64 SS01_PARI_DISP_24 = 0;
    qint64 SS01_PARI_DISP_33 = 0;
    qint64 SS01_PARI_DISP_42 = 0;
    qint64 SS01_PARI_DISP_51 = 0;
    qint64 SS01_PARI_DISP_60 = 0;
    qint64 SS01_DISTANZA_MIN = 0;
    qint64 SS01_DISTANZA_MIN_VAL = 0;
    qint64 SS01_DISTANZA_MAX = 0;
    qint64 SS01_DISTANZA_MAX_VAL = 0;
    qint64 SS01_GRP_01_15 = 0, SS01_GRP_01_15_MIN = 0, SS01_GRP_01_15_MAX = 0;
    qint64 SS01_GRP_16_30 = 0, SS01_GRP_16_30_MIN = 0, SS01_GRP_16_30_MAX = 0;
    qint64 SS01_GRP_31_45 = 0, SS01_GRP_31_45_MIN = 0, SS01_GRP_31_45_MAX = 0;
    qint64 SS01_GRP_46_60 = 0, SS01_GRP_46_60_MIN = 0, SS01_GRP_46_60_MAX = 0;
    qint64 SS01_GRP_61_75 = 0, SS01_GRP_61_75_MIN = 0, SS01_GRP_61_75_MAX = 0;
    qint64 SS01_GRP_76_90 = 0, SS01_GRP_76_90_MIN = 0, SS01_GRP_76_90_MAX = 0;
    qint64 SS01_GRP_01_30 = 0, SS01_GRP_01_30_MIN = 0, SS01_GRP_01_30_MAX = 0;
    qint64 SS01_GRP_31_60 = 0, SS01_GRP_31_60_MIN = 0, SS01_GRP_31_60_MAX = 0;
    qint64 SS01_GRP_61_90 = 0, SS01_GRP_61_90_MIN = 0, SS01_GRP_61_90_MAX = 0;
    qint64 SS01_GRP_01_45 = 0, SS01_GRP_01_45_MIN = 0, SS01_GRP_01_45_MAX = 0;
    qint64 SS01_GRP_46_90 = 0, SS01_GRP_46_90_MIN = 0, SS01_GRP_46_90_MAX = 0;
    qint64 SS01_GEMELLI = 0;
    qint64 SS01_GEMELLI_MIN = 0;
    qint64 SS01_GEMELLI_MAX = 0;
    qint64 SS01_FISSA1 = 0;
    qint64 SS01_FISSA1_NUM = 0;
    qint64 SS01_FISSA2 = 0;
    qint64 SS01_FISSA2_NUM = 0;
    qint64 SS01_GRUPPO1 = 0, SS01_GRUPPO1_MIN = 0, SS01_GRUPPO1_MAX = 0;
    QString SS01_GRUPPO1_NUMS;
    qint64 SS01_GRUPPO2 = 0, SS01_GRUPPO2_MIN = 0, SS01_GRUPPO2_MAX = 0;
    QString SS01_GRUPPO2_NUMS;
    qint64 SS01_GRUPPO3 = 0, SS01_GRUPPO3_MIN = 0, SS01_GRUPPO3_MAX = 0;
    QString SS01_GRUPPO3_NUMS;
    bool ConCondizioni = false;
};

/// A selection algorithm's header.
struct AL01_ALGORITMI
{
    qint64 AL01_ID = 0;
    std::optional<QDateTime> AL01_DATA;
    QString AL01_NOME;
    QString AL01_DESCR;
};

/// One rule of an algorithm: what to do (AL02_COMANDO) with the numbers a source (AL02_TIPO)
/// yields over a range (AL02_DAL..AL02_AL); rules run in ascending AL02_POS.
struct AL02_REGOLE
{
    qint64 AL02_ID = 0;
    qint64 AL02_AL = 0;
    qint64 AL02_TIPO = 0;
    qint64 AL02_DAL = 0;
    qint64 AL02_COMANDO = 0;
    double AL02_POS = 0.0;
    qint64 AL02_ID_AL01 = 0;
};

/// The play-slip calibration: two scale corrections and fifteen lengths in millimetres.
struct IM01_IMP_STAMPANTE
{
    qint64 IM01_ID = 0;
    double IM01_ZOOMY = 0.0;
    double IM01_SCHED_LARGHEZZA = 0.0;
    double IM01_MARC_INI_Y = 0.0;
    double IM01_MARC_INI_X = 0.0;
    double IM01_SCHED_ALTEZZA = 0.0;
    double IM01_OFFSET_LEFT = 0.0;
    double IM01_OFFSET_TOP = 0.0;
    double IM01_COL_LARGHEZZA = 0.0;
    double IM01_COL_ALTEZZA = 0.0;
    double IM01_COL_INI_Y = 0.0;
    double IM01_COL_INI_X = 0.0;
    double IM01_COL_DIST_Y = 0.0;
    double IM01_MARC_LARGHEZZA = 0.0;
    double IM01_MARC_DIST_X = 0.0;
    double IM01_MARC_DIST_Y = 0.0;
    double IM01_MARC_ALTEZZA = 0.0;
    double IM01_ZOOMX = 0.0;
};
