#pragma once

#include "DbSQLite.h"
#include "TB01_GIOCAONLINE.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <vector>

/// The draw database "Tirvana.s3db": its connection, the SQL value formatters, and the writers
/// and readers of the draw, statistics, synchronisation, betting-site and version tables.
///
/// Writers return true when their statement ran and was committed; on a database error they
/// write "code - message" to the debug log and return false. Record-set readers return the rows,
/// or nullptr both on an error (logged) and when nothing matches (not logged). Every routine
/// works on mDB::DB; while it holds no open connection each one logs its error and returns its
/// neutral result.
namespace mDB {

/// The draw-database connection, created and opened by the main window.
extern std::unique_ptr<DbSQLite> DB;

/// While one lives, the routines of this module called on its thread use `connection` instead of
/// DB: a worker thread that writes the archive does so on a connection of its own.
class ThreadConnection final
{
public:
    explicit ThreadConnection(DbSQLite& connection);
    ~ThreadConnection();
    ThreadConnection(const ThreadConnection&) = delete;
    ThreadConnection& operator=(const ThreadConnection&) = delete;

private:
    DbSQLite* m_previous;
};

// ---- SQL value formatters ---------------------------------------------------------------------

/// Plain decimal digits, with a minus sign when negative.
QString SqlInteger(qint64 n);
/// x with n decimals (n below 0 counts as 0, at most 37), a point as decimal mark, no grouping.
/// A value SQL text cannot carry (NaN, infinity) gives U+0000, which the connection refuses, so a
/// statement holding it fails whole instead of storing a wrong value.
QString SqlDecimal(double x, qint64 n);
/// A quoted SQL string literal, single quotes doubled. A text holding U+0000 keeps it, so the
/// connection refuses the statement.
QString SqlString(const QString& s);
/// '2024-03-05', or NULL without quotes when there is no date.
QString SqlDateFormat(const std::optional<QDateTime>& d);
/// '2024-03-05 20:00:00', or NULL without quotes.
QString SqlDateTimeFormat(const std::optional<QDateTime>& d);

// ---- Display formatters ------------------------------------------------------------------------

/// x for display: digits grouped in threes by "." and n decimals after "," (n below 0 counts as 0),
/// Italian whatever the process's locale ("1.234.567,89"). Every number shown with separators goes
/// through it.
QString FormatNumber(double x, qint64 n);
/// A field's date as dd/MM/yyyy; empty for NULL or no date.
QString ItalianLongDate(const QVariant& field);
/// A field's date as dd/MM/yy; empty for NULL or no date.
QString ItalianShortDate(const QVariant& field);
/// A field's text, trimmed; empty for NULL.
QString StringValueUTF8(const QVariant& field);

// ---- Draws, prizes, information, statistics row ---------------------------------------------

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
                 qint64 numSS);

bool Insert_ES03(qint64 anno,
                 qint64 concorso,
                 const std::optional<QDateTime>& data,
                 qint64 numTotWin,
                 double impTotWin,
                 const QString& youtube);
/// Rewrites winners, amount and video text of a draw's row; the date is not used.
bool Update_ES03(qint64 anno,
                 qint64 concorso,
                 const std::optional<QDateTime>& data,
                 qint64 numTotWin,
                 double impTotWin,
                 const QString& youtube);

/// Winners and prize per winner of one tier.
struct PrizeTier
{
    qint64 numWin = 0;
    double quota = 0.0;
};

/// The suffixes of the fourteen tiers, in column order: ES02_NUMWIN_<suffix>, ES02_QUOTA_<suffix>.
inline constexpr std::array<const char*, 14> kPrizeTiers
    = { "2", "3", "4", "5", "6", "5P", "0SS", "1SS", "2SS", "3SS", "4SS", "5SS", "6SS", "5PSS" };

/// A draw's prize table: pool, jackpot and the fourteen tiers in kPrizeTiers order.
struct PrizeTable
{
    double montepremio = 0.0;
    double jackpot = 0.0;
    std::array<PrizeTier, 14> tiers {};
};

bool Insert_ES02(qint64 anno, qint64 concorso, const std::optional<QDateTime>& data, const PrizeTable& prizes);
/// Rewrites pool, jackpot and tiers of a draw's row; the date is not used.
bool Update_ES02(qint64 anno, qint64 concorso, const std::optional<QDateTime>& data, const PrizeTable& prizes);

/// The 39 figure columns of ES04_STATS after year, draw number and date, in column order.
inline constexpr std::array<const char*, 39> kES04Figures
    = { "ES04_01_10",         "ES04_11_20",         "ES04_21_30",         "ES04_31_40",         "ES04_41_50",
        "ES04_51_60",         "ES04_61_70",         "ES04_71_80",         "ES04_81_90",         "ES04_01_15",
        "ES04_16_30",         "ES04_31_45",         "ES04_46_60",         "ES04_61_75",         "ES04_76_90",
        "ES04_01_30",         "ES04_31_60",         "ES04_61_90",         "ES04_01_45",         "ES04_46_90",
        "ES04_PARI",          "ES04_DISPARI",       "ES04_CONSECUTIVI",   "ES04_SOMMA",         "ES04_DIST_MIN",
        "ES04_DIST_MAX",      "ES04_DIST_MED",      "ES04_NUM1_RIT_POS",  "ES04_NUM1_FREQ_POS", "ES04_NUM2_RIT_POS",
        "ES04_NUM2_FREQ_POS", "ES04_NUM3_RIT_POS",  "ES04_NUM3_FREQ_POS", "ES04_NUM4_RIT_POS",  "ES04_NUM4_FREQ_POS",
        "ES04_NUM5_RIT_POS",  "ES04_NUM5_FREQ_POS", "ES04_NUM6_RIT_POS",  "ES04_NUM6_FREQ_POS" };

bool Insert_ES04(qint64 anno,
                 qint64 concorso,
                 const std::optional<QDateTime>& data,
                 const std::array<qint64, 39>& figures);

// ---- Totals and number counters ---------------------------------------------------------------

bool Insert_ST01();
bool Insert_ST02(qint64 anno);
bool Insert_ST03(qint64 number, qint64 count);
bool Insert_ST04(qint64 anno, qint64 number, qint64 count);
/// Recomputes the six sum and distance figures of the totals row from every statistics row.
bool Update_ST01_SOMME();
/// The same for one year's row, from that year's statistics rows.
bool Update_ST02_SOMME(qint64 anno);
/// The single row, editable (RecordSet::setValue, DbSQLite::UpdateRecord).
RecordSetPtr GetRs_ST01();
RecordSetPtr GetRs_ST02(qint64 anno);
RecordSetPtr GetRs_ST03(qint64 number);
RecordSetPtr GetRs_ST04(qint64 anno, qint64 number);

// ---- Synchronisation position -------------------------------------------------------------------

/// The newest row by year and draw number, editable.
RecordSetPtr GetRs_UP01();
bool Insert_UP01(qint64 anno, qint64 concorso);

// ---- Draw readers -------------------------------------------------------------------------------

/// The newest draws with their prize, information and statistics rows, newest first; every draw
/// when limit is 0.
RecordSetPtr GetRs_ESXX(qint64 limit);
/// One draw with its joined rows.
RecordSetPtr GetRs_ESXX(qint64 anno, qint64 concorso);
/// The draws of a year with their joined rows, by draw number.
RecordSetPtr GetRs_ESXX_Anno(qint64 anno, bool descending);

/// The orders GetRs_ES01 can list the draws in.
enum class ES01Order
{
    Stored, ///< as stored (no clause)
    NewestFirst ///< "order by ES01_ANNO desc, ES01_CONCORSO desc"
};
/// Every row of ES01_ESTRAZIONI alone.
RecordSetPtr GetRs_ES01(ES01Order order);

// ---- Betting sites -------------------------------------------------------------------------------

/// Rewrites the row with the record's code (blanks around it ignored), or inserts one.
bool InsertUpdate_TB01(const TB01_GIOCAONLINE& record);
/// Every betting-site row by ascending identifier.
RecordSetPtr GetRs_TB01();
/// The same rows read into records, by ascending identifier; empty without rows or on an error.
std::vector<std::shared_ptr<TB01_GIOCAONLINE>> GetClass_TB01();

// ---- Prize banner --------------------------------------------------------------------------------

/// The jackpot and the pool of one draw.
struct Montepremi
{
    double jackpot = 0;
    double montepremio = 0;
};
/// The jackpot and pool of the newest draw; none without draws or on an error (logged).
std::optional<Montepremi> GetLastMontepremi();

// ---- Version -------------------------------------------------------------------------------------

/// The version text of the open draw database; empty when it has none. Logs nothing.
QString GetDatabaseVersion();
/// The same on another connection (the reference copy).
QString GetDatabaseVersionIni(DbSQLite& connection);
/// Writes a version text (trimmed) into the draw database.
bool AggiornaVersioneDatabase(const QString& version);

} // namespace mDB

#include "mDB_Stats.h"
