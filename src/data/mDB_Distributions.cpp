// Range groups, sums, even/odd, distances, average prizes and monthly appearances.

#include "mDB.h"
#include "mDB_Internal.h"

namespace mDB {

using detail::Statement;

namespace {

// Pairs each draw with its ES04_STATS row by year and contest; as an inner join, it leaves out
// draws that have no stats row.
const QStringList kPairedDraws
    = { QStringLiteral("from ES01_ESTRAZIONI"), QStringLiteral("inner Join ES04_STATS"),
        QStringLiteral("on ES04_ANNO = ES01_ANNO"), QStringLiteral("and ES04_CONCORSO = ES01_CONCORSO") };

// Counts paired draws per combination of the given columns, most frequent first. The same text
// serves both select and group by, so the two stay matched; for the two halves, a row 4, 2 with
// VOLTE 30 means thirty draws split that way.
RecordSetPtr distribution(const QString& columns)
{
    Statement sql;
    sql << QStringLiteral("select") << columns + QStringLiteral(", count(ES04_ANNO) As VOLTE");
    for (const QString& line : kPairedDraws)
        sql << line;
    sql << QStringLiteral("group by ") + columns << QStringLiteral("order by count(ES04_ANNO) desc")
        << QStringLiteral(";");
    return detail::runReader(sql);
}

// One row of aggregates over every paired draw, since no group by follows; each select line after
// the first must start with its own comma.
RecordSetPtr totals(const QStringList& selectLines)
{
    Statement sql;
    sql << QStringLiteral("select");
    for (const QString& line : selectLines)
        sql << line;
    for (const QString& line : kPairedDraws)
        sql << line;
    return detail::runReader(sql);
}

} // namespace

RecordSetPtr GetRs_Gruppi15()
{
    return distribution(QStringLiteral("ES04_01_15, ES04_16_30, ES04_31_45, ES04_46_60, ES04_61_75, ES04_76_90"));
}

// Totals of each fifteen-number group over all paired draws, as GRP1 to GRP6.
RecordSetPtr GetRs_Gruppi15Tot()
{
    return totals({ QStringLiteral("sum(ES04_01_15) As GRP1, sum(ES04_16_30) As GRP2, sum(ES04_31_45) As GRP3"),
                    QStringLiteral(", sum(ES04_46_60) As GRP4, sum(ES04_61_75) As GRP5, sum(ES04_76_90) As GRP6") });
}

RecordSetPtr GetRs_Gruppi30()
{
    return distribution(QStringLiteral("ES04_01_30, ES04_31_60, ES04_61_90"));
}

RecordSetPtr GetRs_Gruppi30Tot()
{
    return totals({ QStringLiteral("sum(ES04_01_30) as GRP1, sum(ES04_31_60) as GRP2, sum(ES04_61_90) as GRP3") });
}

RecordSetPtr GetRs_Gruppi45()
{
    return distribution(QStringLiteral("ES04_01_45, ES04_46_90"));
}

RecordSetPtr GetRs_Gruppi45Tot()
{
    return totals({ QStringLiteral("sum(ES04_01_45) as GRP1, sum(ES04_46_90) as GRP2") });
}

// Three labelled rows from ST01_TOTAL_STATS. Ordering by the label text gives Max, Media, then
// Min., not the order they are written in.
RecordSetPtr GetRs_MediaSomme()
{
    Statement sql;
    sql << QStringLiteral("select cast('Min.' as char(20)) as TIPO, ST01_SOMMA_MIN as VALORE")
        << QStringLiteral("from ST01_TOTAL_STATS") << QStringLiteral("union")
        << QStringLiteral("Select cast('Max' as char(20)) as TIPO, ST01_SOMMA_MAX as VALORE")
        << QStringLiteral("from ST01_TOTAL_STATS") << QStringLiteral("union")
        << QStringLiteral("Select cast('Media' as char(20)) as TIPO, ST01_SOMMA_MED as VALORE")
        << QStringLiteral("from ST01_TOTAL_STATS") << QStringLiteral("order by TIPO");
    return detail::runReader(sql);
}

// Average count of even numbers per draw, then of odd ones, each in its own union branch: a draw
// of 2, 5, 8, 11, 14, 17 adds 3 to each average.
RecordSetPtr GetRs_PariDispari()
{
    Statement sql;
    // Appends one select branch to sql, which is captured by reference, so the calls and the union
    // line between them must run in this order.
    const auto parity = [&sql](const QString& keyword, const QString& label, const QString& test) {
        sql << keyword + QStringLiteral(" cast('%1' as char(20)) as tipo,").arg(label)
            << QStringLiteral("avg( Case when ES01_NUM1 % 2 %1 Then 1 Else 0 End").arg(test);
        for (int k = 2; k <= 6; ++k)
            sql << QStringLiteral("+ Case when ES01_NUM%1 % 2 %2 Then 1 Else 0 End").arg(k).arg(test);
        sql << QStringLiteral(") As VALORE") << QStringLiteral("from ES01_ESTRAZIONI");
    };
    parity(QStringLiteral("select"), QStringLiteral("Pari"), QStringLiteral("= 0"));
    sql << QStringLiteral("union");
    parity(QStringLiteral("Select"), QStringLiteral("Dispari"), QStringLiteral("<> 0"));
    sql << QStringLiteral("order by tipo");
    return detail::runReader(sql, QStringLiteral("GetRs_PariDispari(): "));
}

// Each distance column averaged over the ST01_TOTAL_STATS rows and rounded to a whole value, with
// the same label ordering as the sums.
RecordSetPtr GetRs_Distanze()
{
    Statement sql;
    sql << QStringLiteral("Select cast('Min.' as char(20)) as TIPO")
        << QStringLiteral(", Round(avg(ST01_DIST_MIN_MED),0) As VALORE") << QStringLiteral("from ST01_TOTAL_STATS")
        << QStringLiteral("union") << QStringLiteral("Select cast('Max' as char(20)) as TIPO")
        << QStringLiteral(", Round(avg(ST01_DIST_MAX_MED),0) As VALORE") << QStringLiteral("from ST01_TOTAL_STATS")
        << QStringLiteral("union") << QStringLiteral("Select cast('Media' as char(20)) as TIPO")
        << QStringLiteral(", Round(avg(ST01_DIST_MED),0) As VALORE") << QStringLiteral("from ST01_TOTAL_STATS")
        << QStringLiteral("order by TIPO");
    return detail::runReader(sql);
}

// Average quota of each prize tier in a single row, counting only the rows where that tier's quota
// is neither null nor zero.
RecordSetPtr GetRs_MediaVincite()
{
    const QStringList tiers { QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                              QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("5P") };
    Statement sql;
    // The first tier is written on its own because it has no leading comma; the loop adds the
    // other tiers, using %1 twice for the expression and the alias.
    sql << QStringLiteral("select round(sum(T1.MEDIA_QUOTA_2),2) as MEDIA_QUOTA_2");
    for (int p = 1; p < tiers.size(); ++p)
        sql << QStringLiteral(", Round(sum(T1.MEDIA_QUOTA_%1),2) As MEDIA_QUOTA_%1").arg(tiers[p]);
    sql << QStringLiteral("from") << QStringLiteral("(")
        << QStringLiteral("Select 0 As MEDIA_QUOTA_2, 0 As MEDIA_QUOTA_3, 0 As MEDIA_QUOTA_4, 0 As MEDIA_QUOTA_5, 0 As "
                          "MEDIA_QUOTA_6, 0 As MEDIA_QUOTA_5P");
    // Each branch averages one tier in its own column and puts 0 in the rest, and the outer sums
    // fold the branches into one row. The seed row of zeros makes a tier with no paid rows sum to
    // 0 instead of null.
    for (int p = 0; p < tiers.size(); ++p) {
        QStringList values;
        for (int q = 0; q < tiers.size(); ++q)
            values << (q == p ? QStringLiteral("avg(ES02_QUOTA_%1)").arg(tiers[p]) : QStringLiteral("0"));
        sql << QStringLiteral("union ") << QStringLiteral("Select ") + values.join(QStringLiteral(", "))
            << QStringLiteral("from ES02_MONTEPREMI")
            << QStringLiteral("where ifnull(ES02_QUOTA_%1,0) <> 0").arg(tiers[p]);
    }
    sql << QStringLiteral(") As T1") << QStringLiteral("limit 1;");
    return detail::runReader(sql);
}

// Per-month count of the year's draws that hold the number; strftime gives months as the text 01
// to 12, and a month without such a draw has no row.
RecordSetPtr GetRs_ESXX_SumAnnoMesi(qint64 anno, qint64 number)
{
    const QString n = SqlInteger(number);
    Statement sql;
    sql << QStringLiteral("select ES01_ANNO as ANNO, strftime('%m', ES01_DATA) as MESE, count(0) as TOTALI")
        << QStringLiteral("from ES01_ESTRAZIONI") << QStringLiteral("where ES01_ANNO = ") + SqlInteger(anno)
        << QStringLiteral("and (ES01_NUM1 = ") + n + QStringLiteral(" or ES01_NUM2 = ") + n
            + QStringLiteral(" or ES01_NUM3 = ") + n + QStringLiteral(" or ES01_NUM4 = ") + n
            + QStringLiteral(" or ES01_NUM5 = ") + n + QStringLiteral(" or ES01_NUM6 = ") + n + QStringLiteral(")")
        << QStringLiteral("group by ES01_ANNO, strftime('%m', ES01_DATA)")
        << QStringLiteral("order by strftime('%m', ES01_DATA) asc") << QStringLiteral(";");
    return detail::runReader(sql);
}

} // namespace mDB
