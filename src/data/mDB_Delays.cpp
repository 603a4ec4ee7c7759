// Delay history, current delay, the delay forecast and the likeable numbers.

#include "mDB.h"
#include "mDB_Internal.h"

#include <algorithm>

namespace mDB {

using detail::Statement;

namespace {

/// The draws stored after a number's latest appearance (ST03_LAST_ANNO, ST03_LAST_CONCORSO of
/// the row in scope), across any number of years; NULL for a number never drawn or an empty
/// archive.
const QStringList kCurrentDelay = {
    QStringLiteral("Case when ST03_LAST_ANNO is null or ST03_LAST_CONCORSO is null"),
    QStringLiteral("or not exists (Select 1 from ES01_ESTRAZIONI)"),
    QStringLiteral("Then null"),
    QStringLiteral("Else (Select count(*) from ES01_ESTRAZIONI as D"),
    QStringLiteral("where (D.ES01_ANNO, D.ES01_CONCORSO) > (ST03_LAST_ANNO, ST03_LAST_CONCORSO))"),
    QStringLiteral("End"),
};

// Decimal text of the number, spliced straight into the SQL text; a negative value keeps its minus
// sign.
QString numberText(qint64 number)
{
    return QString::number(number);
}

} // namespace

// Every stored delay row of every number, with no ordering clause, so the row order is the
// engine's.
RecordSetPtr GetRs_ST05()
{
    Statement sql;
    sql << QStringLiteral("select *") << QStringLiteral("from ST05_NUM_RITARDI") << QString();
    return detail::runReader(sql);
}

// The delay rows of one number, earliest stored first by ST05_ID.
RecordSetPtr GetRs_ST05(qint64 number)
{
    Statement sql;
    sql << QStringLiteral("select *") << QStringLiteral("from ST05_NUM_RITARDI")
        << QStringLiteral("where ST05_NUMBER = ") + numberText(number) + QStringLiteral(" order by ST05_ID asc");
    return detail::runReader(sql);
}

// How many delay rows the number has; count() always yields one row, so a number with no rows
// reads 0.
qint64 GetRs_ST05_TotUscite(qint64 number)
{
    Statement sql;
    sql << QStringLiteral("select count(ST05_NUMBER) as TOTUSCITE") << QStringLiteral("from ST05_NUM_RITARDI")
        << QStringLiteral("where ST05_NUMBER = ") + numberText(number);
    return detail::runScalar(sql, QStringLiteral("TOTUSCITE"));
}

// The largest delay recorded for the number: its rows are sorted from the highest delay down and
// only the first is read.
qint64 GetRs_ST05_MaxValore(qint64 number)
{
    Statement sql;
    sql << QStringLiteral("select ST05_RITARDO") << QStringLiteral("from ST05_NUM_RITARDI")
        << QStringLiteral("where ST05_NUMBER = ") + numberText(number) << QStringLiteral("order by ST05_RITARDO desc")
        << QStringLiteral("limit 1;");
    return detail::runScalar(sql, QStringLiteral("ST05_RITARDO"));
}

// Average of the number's delays that reach the threshold, e.g. delays 3, 8 and 12 with threshold
// 5 average 8 and 12 into 10. The group by yields no row at all when no delay reaches the
// threshold, and the average comes back through runScalar as a qint64.
qint64 GetRs_ST05_ValoreMedio(qint64 number, qint64 threshold)
{
    Statement sql;
    sql << QStringLiteral("select avg(ST05_RITARDO) as VALMEDIO") << QStringLiteral("from ST05_NUM_RITARDI")
        << QStringLiteral("where ST05_NUMBER = ") + numberText(number)
        << QStringLiteral("and ST05_RITARDO >= ") + numberText(threshold) << QStringLiteral("group by ST05_NUMBER;");
    return detail::runScalar(sql, QStringLiteral("VALMEDIO"));
}

// Current delay of one number, worked out from its ST03_NUMBERS row through kCurrentDelay: if its
// latest appearance is year Y, contest 50, and the archive also holds Y/51, Y/52 and Y+1/1, the
// count of later draws is 3.
qint64 GetRs_ST05_RitardoAttuale(qint64 number)
{
    Statement sql;
    sql << QString() << QStringLiteral("Select ST03_NUMBER As NUMERO,");
    for (const QString& line : kCurrentDelay)
        sql << line;
    sql << QStringLiteral("As RIT_ATTUALE") << QStringLiteral("from ST03_NUMBERS")
        << QStringLiteral("where ST03_NUMBER = ") + numberText(number) << QStringLiteral(";");
    return detail::runScalar(sql, QStringLiteral("RIT_ATTUALE"));
}

// One row per ST03_NUMBERS entry with its appearance count, largest and average delay, a ROTTURA
// column fixed at 0, and its current delay; each figure is a subquery on that number, so a number
// with no ST05 rows gets a null largest and average delay.
RecordSetPtr GetRsPronosticoRitardi(PronosticoFiltro filtro, PronosticoOrdine ordine)
{
    Statement sql;
    sql << QStringLiteral("select TMAIN.ST03_NUMBER as NUMERO")
        << QStringLiteral(", (Select T1.ST03_COUNT from ST03_NUMBERS As T1 where T1.ST03_NUMBER = TMAIN.ST03_NUMBER) "
                          "As NUM_USCITE")
        << QStringLiteral(", (Select ST05_RITARDO from ST05_NUM_RITARDI where ST05_NUMBER = TMAIN.ST03_NUMBER order "
                          "by ST05_RITARDO desc limit 1) As RIT_MASSIMO")
        << QStringLiteral(", (Select cast(avg(ST05_RITARDO) As Integer) from ST05_NUM_RITARDI where ST05_NUMBER = "
                          "TMAIN.ST03_NUMBER group by ST05_NUMBER) As RIT_MEDIO")
        << QStringLiteral(", 0 As ROTTURA");
    // Only the first line of the shared expression takes the comma that continues the select list;
    // the other lines are copied as they are.
    for (int i = 0; i < kCurrentDelay.size(); ++i)
        sql << (i == 0 ? QStringLiteral(",") : QString()) + kCurrentDelay[i];
    sql << QStringLiteral("As RIT_ATTUALE") << QStringLiteral("from ST03_NUMBERS As TMAIN");

    // The filters test select-list aliases, and a comparison with null is never true, so numbers
    // with a null current delay, or with no delay history under the medium and maximum filters,
    // drop out. As ROTTURA is 0, AttualeDaRottura keeps each number whose current delay is not
    // null.
    switch (filtro) {
    case PronosticoFiltro::Tutti:
        break;
    case PronosticoFiltro::AttualeDaRottura:
        sql << QStringLiteral("where RIT_ATTUALE >= ROTTURA");
        break;
    case PronosticoFiltro::AttualeDaMedio:
        sql << QStringLiteral("where RIT_ATTUALE >= RIT_MEDIO");
        break;
    case PronosticoFiltro::AttualeDaMassimo:
        sql << QStringLiteral("where RIT_ATTUALE >= RIT_MASSIMO");
        break;
    }
    // Equal keys go by number, so the same archive always lists the same way.
    switch (ordine) {
    // No ordering clause, so rows come in whatever order the engine yields.
    case PronosticoOrdine::Nessuno:
        break;
    case PronosticoOrdine::Numero:
        sql << QStringLiteral("order by NUMERO asc");
        break;
    case PronosticoOrdine::NumUscite:
        sql << QStringLiteral("order by NUM_USCITE desc, NUMERO asc");
        break;
    case PronosticoOrdine::RitMassimo:
        sql << QStringLiteral("order by RIT_MASSIMO desc, NUMERO asc");
        break;
    case PronosticoOrdine::RitMedio:
        sql << QStringLiteral("order by RIT_MEDIO desc, NUMERO asc");
        break;
    case PronosticoOrdine::RitAttuale:
        sql << QStringLiteral("order by RIT_ATTUALE desc, NUMERO asc");
        break;
    }
    return detail::runReader(sql);
}

// For each draw holding the number, tallies the six numbers of the draw after it. Slots 1 to 5 of
// the result get the five most frequent followers, slot 6 gets the sum of their tallies, and slot
// 0 stays 0.
std::array<qint64, 7> GetNumeriSimpatici(qint64 number)
{
    const QString n = numberText(number);
    Statement sql;
    // The draw that follows each draw holding the number, by year and contest (not by the order
    // the rows were stored in); the newest draw has none and counts nothing.
    sql << QStringLiteral("select NEXT1 as NUM1, NEXT2 as NUM2, NEXT3 as NUM3")
        << QStringLiteral(", NEXT4 as NUM4, NEXT5 as NUM5, NEXT6 as NUM6")
        << QStringLiteral("from (select ES01_NUM1, ES01_NUM2, ES01_NUM3, ES01_NUM4, ES01_NUM5, ES01_NUM6")
        << QStringLiteral(", lead(ES01_ANNO) over W as NEXT_ANNO")
        << QStringLiteral(", lead(ES01_NUM1) over W as NEXT1, lead(ES01_NUM2) over W as NEXT2")
        << QStringLiteral(", lead(ES01_NUM3) over W as NEXT3, lead(ES01_NUM4) over W as NEXT4")
        << QStringLiteral(", lead(ES01_NUM5) over W as NEXT5, lead(ES01_NUM6) over W as NEXT6")
        << QStringLiteral("from ES01_ESTRAZIONI")
        << QStringLiteral("window W as (order by ES01_ANNO, ES01_CONCORSO)) as TMAIN")
        << QStringLiteral("where NEXT_ANNO is not null") << QStringLiteral("and (TMAIN.ES01_NUM1 = ") + n;
    // Positions 2 to 6 join the first test by or inside the bracket, so a draw holding the number
    // in any position is kept.
    for (int k = 2; k <= 6; ++k)
        sql << QStringLiteral("or TMAIN.ES01_NUM%1 = ").arg(k) + n;
    sql << QStringLiteral(")");

    // Indexed by the number itself, 1 to 90; slot 0 is never counted, and values outside that
    // range are skipped.
    std::array<qint64, 91> tally {};
    if (const RecordSetPtr rows = detail::runReader(sql)) {
        for (int row = 0; row < rows->RecordCount(); ++row) {
            for (int k = 1; k <= 6; ++k) {
                const qint64 value = rows->int64(row, QStringLiteral("NUM%1").arg(k));
                if (value >= 1 && value <= 90)
                    ++tally[static_cast<size_t>(value)];
            }
        }
    }

    std::array<qint64, 7> result {};
    // Each pass takes the highest tally not yet picked. The strict > keeps the lowest number on
    // ties and never picks a zero tally: with 7 and 12 at 5 and 40 at 3, the picks run 7, 12, 40,
    // and slots with no counted follower left stay 0.
    for (int pick = 1; pick <= 5; ++pick) {
        qint64 best = 0;
        for (qint64 candidate = 1; candidate <= 90; ++candidate) {
            // Only the slots from 1 up to the current pick are searched, so slot 0 and the slots
            // still unfilled do not block a candidate.
            const bool taken = std::find(result.begin() + 1, result.begin() + pick, candidate) != result.begin() + pick;
            if (!taken && tally[static_cast<size_t>(candidate)] > best) {
                best = tally[static_cast<size_t>(candidate)];
                result[static_cast<size_t>(pick)] = candidate;
            }
        }
    }
    // An unfilled slot holds 0, whose tally is 0, so it adds nothing; with the tallies above, the
    // sum begins 5 + 5 + 3.
    for (int pick = 1; pick <= 5; ++pick)
        result[6] += tally[static_cast<size_t>(result[static_cast<size_t>(pick)])];
    return result;
}

} // namespace mDB
