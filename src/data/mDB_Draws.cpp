// Writers and readers of the draw tables: ES01_ESTRAZIONI, ES02_MONTEPREMI, ES03_INFO, ES04_STATS.

#include "mDB.h"
#include "mDB_Internal.h"

namespace mDB {

using detail::Statement;

namespace {

/// ", " followed by the value: the line of every value after the first.
QString next(const QString& value)
{
    return QStringLiteral(", ") + value;
}

} // namespace

// Adds one draw. The values follow the column list, so the loop must keep the order 1 to 6, then
// J, then SS.
bool Insert_ES01(qint64 anno,
                 qint64 concorso,
                 const std::optional<QDateTime>& data,
                 qint64 num1,
                 qint64 num2,
                 qint64 num3,
                 qint64 num4,
                 qint64 num5,
                 qint64 num6,
                 qint64 numJ,
                 qint64 numSS)
{
    Statement sql;
    sql << QStringLiteral("insert into ES01_ESTRAZIONI") << QStringLiteral("(ES01_ANNO, ES01_CONCORSO, ES01_DATA")
        << QStringLiteral(", ES01_NUM1, ES01_NUM2, ES01_NUM3, ES01_NUM4, ES01_NUM5, ES01_NUM6")
        << QStringLiteral(", ES01_NUMJ, ES01_NUMSS") << QStringLiteral(") values (")
        << QStringLiteral("  ") + SqlInteger(anno) << next(SqlInteger(concorso)) << next(SqlDateFormat(data));
    for (const qint64 value : { num1, num2, num3, num4, num5, num6, numJ, numSS })
        sql << next(SqlInteger(value));
    sql << QStringLiteral(");");
    return detail::runWriter(sql, QStringLiteral("INSERT INTO ES01_ESTRAZIONI"));
}

// Adds the info row of a draw; the amount is written with 2 decimals and the text goes through
// SqlString.
bool Insert_ES03(qint64 anno,
                 qint64 concorso,
                 const std::optional<QDateTime>& data,
                 qint64 numTotWin,
                 double impTotWin,
                 const QString& youtube)
{
    Statement sql;
    sql << QStringLiteral("insert into ES03_INFO") << QStringLiteral("(ES03_ANNO, ES03_CONCORSO, ES03_DATA")
        << QStringLiteral(", ES03_NUMTOTWIN") << QStringLiteral(", ES03_IMPTOTWIN") << QStringLiteral(", ES03_YOUTUBE")
        << QStringLiteral(") values (") << QStringLiteral("  ") + SqlInteger(anno) << next(SqlInteger(concorso))
        << next(SqlDateFormat(data)) << next(SqlInteger(numTotWin)) << next(SqlDecimal(impTotWin, 2))
        << next(SqlString(youtube)) << QStringLiteral(");");
    return detail::runWriter(sql, QStringLiteral("INSERT INTO ES03_INFO"));
}

// Rewrites the count, amount and text of the info row keyed by year and contest. The date argument
// is unused, and a key with no row matches nothing.
bool Update_ES03(qint64 anno,
                 qint64 concorso,
                 const std::optional<QDateTime>&,
                 qint64 numTotWin,
                 double impTotWin,
                 const QString& youtube)
{
    Statement sql;
    sql << QStringLiteral("update ES03_INFO") << QStringLiteral("set ES03_NUMTOTWIN = ") + SqlInteger(numTotWin)
        << QStringLiteral(", ES03_IMPTOTWIN = ") + SqlDecimal(impTotWin, 2)
        << QStringLiteral(", ES03_YOUTUBE = ") + SqlString(youtube)
        << QStringLiteral("where ES03_ANNO = ") + SqlInteger(anno)
        << QStringLiteral("and ES03_CONCORSO = ") + SqlInteger(concorso) << QStringLiteral(";");
    return detail::runWriter(sql, QStringLiteral("UPDATE ES03_INFO"));
}

// Adds the prize row of a draw. The column list names 14 winner-count and quota pairs, tiers 2, 3,
// 4, 5, 6 and 5P, then 0SS to 6SS and 5PSS, so prizes.tiers must yield that many pairs in that
// order for each value to land in its column.
bool Insert_ES02(qint64 anno, qint64 concorso, const std::optional<QDateTime>& data, const PrizeTable& prizes)
{
    Statement sql;
    sql << QStringLiteral("insert into ES02_MONTEPREMI") << QStringLiteral("(ES02_ANNO, ES02_CONCORSO, ES02_DATA")
        << QStringLiteral(", ES02_MONTEPREMIO, ES02_JACKPOT")
        << QStringLiteral(", ES02_NUMWIN_2, ES02_QUOTA_2, ES02_NUMWIN_3, ES02_QUOTA_3, ES02_NUMWIN_4, ES02_QUOTA_4")
        << QStringLiteral(", ES02_NUMWIN_5, ES02_QUOTA_5, ES02_NUMWIN_6, ES02_QUOTA_6, ES02_NUMWIN_5P, ES02_QUOTA_5P")
        << QStringLiteral(
               ", ES02_NUMWIN_0SS, ES02_QUOTA_0SS, ES02_NUMWIN_1SS, ES02_QUOTA_1SS, ES02_NUMWIN_2SS, ES02_QUOTA_2SS")
        << QStringLiteral(
               ", ES02_NUMWIN_3SS, ES02_QUOTA_3SS, ES02_NUMWIN_4SS, ES02_QUOTA_4SS, ES02_NUMWIN_5SS, ES02_QUOTA_5SS")
        << QStringLiteral(", ES02_NUMWIN_6SS, ES02_QUOTA_6SS, ES02_NUMWIN_5PSS, ES02_QUOTA_5PSS")
        << QStringLiteral(") values (") << QStringLiteral("  ") + SqlInteger(anno) << next(SqlInteger(concorso))
        << next(SqlDateFormat(data)) << next(SqlDecimal(prizes.montepremio, 2)) << next(SqlDecimal(prizes.jackpot, 2));
    // Each tier adds its winner count and then its quota, matching the pairs in the column list.
    for (const PrizeTier& tier : prizes.tiers)
        sql << next(SqlInteger(tier.numWin)) << next(SqlDecimal(tier.quota, 2));
    sql << QStringLiteral(");");
    return detail::runWriter(sql, QStringLiteral("INSERT INTO ES02_MONTEPREMI"));
}

// Rewrites the prize row keyed by year and contest. The date argument is unused, and the key
// columns are not changed.
bool Update_ES02(qint64 anno, qint64 concorso, const std::optional<QDateTime>&, const PrizeTable& prizes)
{
    Statement sql;
    sql << QStringLiteral("update ES02_MONTEPREMI")
        << QStringLiteral("set ES02_MONTEPREMIO = ") + SqlDecimal(prizes.montepremio, 2)
        << QStringLiteral(", ES02_JACKPOT = ") + SqlDecimal(prizes.jackpot, 2);
    // Column names come from kPrizeTiers and values from prizes.tiers at the same index, so the
    // two must line up, and tiers must hold at least as many entries.
    for (size_t i = 0; i < kPrizeTiers.size(); ++i) {
        const QString suffix = QString::fromLatin1(kPrizeTiers[i]);
        sql << QStringLiteral(", ES02_NUMWIN_") + suffix + QStringLiteral(" = ") + SqlInteger(prizes.tiers[i].numWin)
            << QStringLiteral(", ES02_QUOTA_") + suffix + QStringLiteral(" = ") + SqlDecimal(prizes.tiers[i].quota, 2);
    }
    sql << QStringLiteral("where ES02_ANNO = ") + SqlInteger(anno)
        << QStringLiteral("and ES02_CONCORSO = ") + SqlInteger(concorso) << QStringLiteral(";");
    return detail::runWriter(sql, QStringLiteral("UPDATE ES02_MONTEPREMI"));
}

// Adds the stats row of a draw. The 39 figures go in column order: 9 groups of ten, 6 of fifteen,
// 3 of thirty and 2 of forty-five; then even, odd, consecutive and sum; then 3 distances and 6
// pairs of position delay and frequency.
bool Insert_ES04(qint64 anno,
                 qint64 concorso,
                 const std::optional<QDateTime>& data,
                 const std::array<qint64, 39>& figures)
{
    Statement sql;
    sql << QStringLiteral("insert into ES04_STATS") << QStringLiteral("(")
        << QStringLiteral("  ES04_ANNO, ES04_CONCORSO, ES04_DATA")
        << QStringLiteral(", ES04_01_10, ES04_11_20, ES04_21_30, ES04_31_40, ES04_41_50, ES04_51_60, ES04_61_70, "
                          "ES04_71_80, ES04_81_90")
        << QStringLiteral(", ES04_01_15, ES04_16_30, ES04_31_45, ES04_46_60, ES04_61_75, ES04_76_90")
        << QStringLiteral(", ES04_01_30, ES04_31_60, ES04_61_90") << QStringLiteral(", ES04_01_45, ES04_46_90")
        << QStringLiteral(", ES04_PARI, ES04_DISPARI, ES04_CONSECUTIVI, ES04_SOMMA")
        << QStringLiteral(", ES04_DIST_MIN,  ES04_DIST_MAX, ES04_DIST_MED")
        << QStringLiteral(", ES04_NUM1_RIT_POS, ES04_NUM1_FREQ_POS")
        << QStringLiteral(", ES04_NUM2_RIT_POS, ES04_NUM2_FREQ_POS")
        << QStringLiteral(", ES04_NUM3_RIT_POS, ES04_NUM3_FREQ_POS")
        << QStringLiteral(", ES04_NUM4_RIT_POS, ES04_NUM4_FREQ_POS")
        << QStringLiteral(", ES04_NUM5_RIT_POS, ES04_NUM5_FREQ_POS")
        << QStringLiteral(", ES04_NUM6_RIT_POS, ES04_NUM6_FREQ_POS") << QStringLiteral(") values (")
        << QStringLiteral("  ") + SqlInteger(anno) << next(SqlInteger(concorso)) << next(SqlDateFormat(data));
    for (const qint64 value : figures)
        sql << next(SqlInteger(value));
    sql << QStringLiteral(");");
    return detail::runWriter(sql, QStringLiteral("INSERT INTO ES04_STATS"));
}

// ---- Readers ---------------------------------------------------------------------------------

namespace {

// Each draw with its prize, info and stats rows matched on year and contest. The left outer joins
// keep a draw that lacks any of them, with nulls in those columns, and callers append where, order
// and limit lines.
Statement joinedDraws()
{
    Statement sql;
    sql << QStringLiteral("select *") << QStringLiteral("from ES01_ESTRAZIONI")
        << QStringLiteral("Left outer Join ES02_MONTEPREMI") << QStringLiteral("on ES02_ANNO = ES01_ANNO")
        << QStringLiteral("And ES02_CONCORSO = ES01_CONCORSO") << QStringLiteral("Left outer Join ES03_INFO")
        << QStringLiteral("on ES03_ANNO = ES01_ANNO") << QStringLiteral("And ES03_CONCORSO = ES01_CONCORSO")
        << QStringLiteral("Left outer Join ES04_STATS") << QStringLiteral("on ES04_ANNO = ES01_ANNO")
        << QStringLiteral("And ES04_CONCORSO = ES01_CONCORSO");
    return sql;
}

} // namespace

// Newest draws first; a limit of 0 adds no limit clause, so every draw is returned.
RecordSetPtr GetRs_ESXX(qint64 limit)
{
    Statement sql = joinedDraws();
    sql << QStringLiteral("order by ES01_ANNO desc, ES01_CONCORSO desc");
    if (limit != 0)
        sql << QStringLiteral("limit ") + QString::number(limit) + QStringLiteral(";");
    return detail::runReader(sql);
}

// The single draw with this year and contest, together with its joined rows.
RecordSetPtr GetRs_ESXX(qint64 anno, qint64 concorso)
{
    Statement sql = joinedDraws();
    sql << QStringLiteral("where ES01_ANNO = ") + SqlInteger(anno)
        << QStringLiteral("and ES01_CONCORSO = ") + SqlInteger(concorso) << QStringLiteral("limit 1;");
    return detail::runReader(sql);
}

// The draws of one year ordered by contest, newest first when descending is set.
RecordSetPtr GetRs_ESXX_Anno(qint64 anno, bool descending)
{
    Statement sql = joinedDraws();
    sql << QStringLiteral("where ES01_ANNO = ") + SqlInteger(anno)
        << (descending ? QStringLiteral("order by ES01_CONCORSO desc") : QStringLiteral("order by ES01_CONCORSO asc"))
        << QStringLiteral(";");
    return detail::runReader(sql);
}

// The bare draw rows; NewestFirst sorts them by year and contest descending, and any other order
// leaves the engine's order.
RecordSetPtr GetRs_ES01(ES01Order order)
{
    Statement sql;
    sql << QStringLiteral("select *") << QStringLiteral("from ES01_ESTRAZIONI");
    if (order == ES01Order::NewestFirst)
        sql << QStringLiteral("order by ES01_ANNO desc, ES01_CONCORSO desc");
    return detail::runReader(sql, QStringLiteral("mDB.GetRs_ES01 - "));
}

} // namespace mDB
