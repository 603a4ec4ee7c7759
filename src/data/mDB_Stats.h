#pragma once

// The statistics queries of the draw database: rankings, picks, distributions, averages,
// frequencies, delays, monthly appearances and likeable numbers. Part of the mDB module.

#include "DbSQLite.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace mDB {

/// Numbers returned by the list readers, element 0 first; empty (never absent) on failure.
using NumberList = std::vector<qint64>;

// ---- Rankings (ST03_NUMBERS) ------------------------------------------------------------------
// Late ranking: by date of the latest draw, oldest first (a number never dated first).
// Frequency ranking: by number of draws, most first. Ties go by number, ascending.

/// ST03_NUMBER, ST03_LAST of the first rowLimit numbers of the late ranking; all when rowLimit <= 0.
RecordSetPtr GetRs_ST03_Ritardatari(qint64 rowLimit);
/// ST03_NUMBER, ST03_COUNT of the first rowLimit numbers of the frequency ranking; all when <= 0.
RecordSetPtr GetRs_ST03_Frequenti(qint64 rowLimit);
/// The numbers at ranks first..last (from 1, both included) of the late ranking. A first rank
/// below 1 counts from 1; a last rank before the first gives the empty list.
NumberList GetRs_ST03_RitardatariDaA(qint64 first, qint64 last);
/// The same for the frequency ranking.
NumberList GetRs_ST03_FrequentiDaA(qint64 first, qint64 last);

// ---- Picks from recent draws (position 1 = newest) --------------------------------------------

/// The six numbers of each draw at positions first..last, newest first, in column order.
NumberList GetRs_UltimeEstrazioniDaA(qint64 first, qint64 last);
/// The distinct numbers that now hold the frequency ranks the numbers of those draws held when
/// drawn, in frequency-ranking order.
NumberList GetRs_UltimeEstrazioniPosFrequenzaDaA(qint64 first, qint64 last);
/// The same with the late ranking.
NumberList GetRs_UltimeEstrazioniPosRitardoDaA(qint64 first, qint64 last);

// ---- Range groups, sums, even/odd, distances, prizes, months -------------------------------

/// Every combination of 15-range counts with the number of draws (VOLTE), most frequent first.
RecordSetPtr GetRs_Gruppi15();
/// One row GRP1..GRP6: each range's count summed over all draws.
RecordSetPtr GetRs_Gruppi15Tot();
RecordSetPtr GetRs_Gruppi30();
RecordSetPtr GetRs_Gruppi30Tot();
RecordSetPtr GetRs_Gruppi45();
RecordSetPtr GetRs_Gruppi45Tot();

/// Rows TIPO "Max", "Media", "Min.", in that order, with VALORE: largest, average and smallest draw sum.
RecordSetPtr GetRs_MediaSomme();
/// Rows tipo "Dispari", "Pari", in that order, with VALORE: average count of odd and even numbers per draw.
RecordSetPtr GetRs_PariDispari();
/// Rows TIPO "Max", "Media", "Min.", in that order, with VALORE: average largest, middle and smallest distance.
RecordSetPtr GetRs_Distanze();

/// One row MEDIA_QUOTA_2 .. MEDIA_QUOTA_5P: average non-zero prize per winner of each tier.
RecordSetPtr GetRs_MediaVincite();

/// ANNO, MESE ("01".."12"), TOTALI: draws of each month of a year that held the number.
RecordSetPtr GetRs_ESXX_SumAnnoMesi(qint64 anno, qint64 number);

// ---- Pair, triple and twin frequencies ----------------------------------------------------------

/// Which combinations a frequency query counts.
enum class FrequencyKind
{
    Ambi, ///< pairs (TB02_STATS_DOPPIE)
    Terni, ///< triples (TB03_STATS_TRIPLE)
    Gemelli1, ///< single twins (TB06_STATS_GEMELLI_1)
    Gemelli2, ///< pairs of twins (TB07_STATS_GEMELLI_2)
    Gemelli3 ///< triples of twins (TB08_STATS_GEMELLI_3)
};

/// What a frequency query gave: rows, no rows, or a failure.
struct FrequencyResult
{
    enum class Status
    {
        Rows,
        NoRows,
        Failed
    };
    Status status = Status::Failed;
    /// Assieme (the key) and TotVolte (draws that held it), most frequent first; set with Rows.
    RecordSetPtr rows;
};

/// Runs a frequency query on the given connection (a worker's own). Logs a failure with the
/// query's name in front.
FrequencyResult StatsFrequency(DbSQLite& connection, FrequencyKind kind);
/// Opens a read-only connection of its own to the draw-database file, runs the query and
/// closes it: the form for worker threads.
FrequencyResult StatsFrequency(const QString& databaseFile, FrequencyKind kind);

RecordSetPtr GetRs_StatsFreqAmbi();
RecordSetPtr GetRs_StatsFreqTerni();
RecordSetPtr GetRs_StatsFreqGemelli1();
RecordSetPtr GetRs_StatsFreqGemelli2();
RecordSetPtr GetRs_StatsFreqGemelli3();

// ---- Delays ------------------------------------------------------------------------------------

/// Every delay row (ST05_ID, ST05_NUMBER, ST05_RITARDO).
RecordSetPtr GetRs_ST05();
/// The delay rows of one number in the order they were recorded.
RecordSetPtr GetRs_ST05(qint64 number);
/// How many delays the number has recorded.
qint64 GetRs_ST05_TotUscite(qint64 number);
/// The number's longest delay; 0 without delays.
qint64 GetRs_ST05_MaxValore(qint64 number);
/// The whole part of the average of the number's delays at or above the threshold; 0 without.
qint64 GetRs_ST05_ValoreMedio(qint64 number, qint64 threshold);
/// The draws stored since the number last came out; 0 for a number never drawn.
qint64 GetRs_ST05_RitardoAttuale(qint64 number);

/// The rows the delay forecast keeps.
enum class PronosticoFiltro
{
    Tutti, ///< every number
    AttualeDaRottura, ///< RIT_ATTUALE >= ROTTURA
    AttualeDaMedio, ///< RIT_ATTUALE >= RIT_MEDIO
    AttualeDaMassimo ///< RIT_ATTUALE >= RIT_MASSIMO
};
/// The order of the delay forecast.
enum class PronosticoOrdine
{
    Nessuno,
    Numero, ///< NUMERO asc
    NumUscite, ///< NUM_USCITE desc
    RitMassimo, ///< RIT_MASSIMO desc
    RitMedio, ///< RIT_MEDIO desc
    RitAttuale ///< RIT_ATTUALE desc
};
/// NUMERO, NUM_USCITE, RIT_MASSIMO, RIT_MEDIO, ROTTURA (0), RIT_ATTUALE for every number drawn.
RecordSetPtr GetRsPronosticoRitardi(PronosticoFiltro filtro, PronosticoOrdine ordine);

/// The five numbers most often drawn in the draw that followed (by year and contest) a draw that
/// held the number: element 0 is 0, elements 1..5 the numbers (most frequent first, ties by number; 0 where
/// none), element 6 the sum of their counts.
std::array<qint64, 7> GetNumeriSimpatici(qint64 number);

} // namespace mDB
