// Late and frequent rankings of ST03_NUMBERS and the picks from recent draws.

#include "mDB.h"
#include "mDB_Internal.h"

#include <algorithm>
#include <set>

namespace mDB {

using detail::Statement;

namespace {

/// The limit line of a window of positions first..last (from 1), or nothing when the window is
/// empty. A first position below 1 counts from the first row.
std::optional<QString> windowLimit(qint64 first, qint64 last)
{
    // Both ends are counted from 1 and included: first 3 and last 5 give count 3. A last end
    // before the first gives zero or less, and then no limit line is made.
    const qint64 count = last - first + 1;
    if (count <= 0)
        return std::nullopt;
    // SQLite's "limit offset, count" skips offset rows, so position 3 becomes offset 2. For first
    // 3 and last 5 this gives "limit 2, 3 ;", rows three to five.
    const qint64 offset = std::max<qint64>(first - 1, 0);
    return QStringLiteral("limit ") + QString::number(offset) + QStringLiteral(", ") + QString::number(count)
        + QStringLiteral(" ;");
}

// Ties are broken by number, so the order is stable. The whole-table readers, the windows and
// numbersAtRecentRanks all share these two strings, so a rank means the same row in each of them.
const QString kLateOrder = QStringLiteral("order by ST03_LAST Asc, ST03_NUMBER Asc");
const QString kFrequentOrder = QStringLiteral("order by ST03_COUNT desc, ST03_NUMBER Asc");

// A rowLimit of 0 or below ends the statement without a limit and returns the whole table. A null
// set signals a failed read.
RecordSetPtr ranking(const QString& columns, const QString& order, qint64 rowLimit)
{
    Statement sql;
    sql << QStringLiteral("select ") + columns << QStringLiteral("from ST03_NUMBERS") << order
        << (rowLimit > 0 ? QStringLiteral("limit ") + QString::number(rowLimit) + QStringLiteral(";")
                         : QStringLiteral(";"));
    return detail::runReader(sql);
}

NumberList rankingWindow(const QString& order, qint64 first, qint64 last)
{
    const std::optional<QString> limit = windowLimit(first, last);
    // An empty window returns an empty list without querying the database.
    if (!limit)
        return {};
    Statement sql;
    // The column is aliased NUMERO because that is the name passed to runList to collect.
    sql << QStringLiteral("select ST03_NUMBER as NUMERO") << QStringLiteral("from ST03_NUMBERS") << order << *limit;
    return detail::runList(sql, QStringLiteral("NUMERO"));
}

/// The numbers that now stand at the ranks the numbers of recent draws held when drawn.
NumberList numbersAtRecentRanks(const char* rankColumn, bool frequency, qint64 first, qint64 last)
{
    const std::optional<QString> limit = windowLimit(first, last);
    if (!limit)
        return {};
    Statement sql;
    sql << QStringLiteral("select *") << QStringLiteral("from ES04_STATS")
        << QStringLiteral("order by ES04_ANNO desc, ES04_CONCORSO desc") << *limit;
    // Draws come newest first, so position 1 of the window is the latest draw. A failed read
    // yields an empty list.
    const RecordSetPtr window = detail::runReader(sql);
    if (!window)
        return {};
    // A set drops repeated ranks: if two draws both held frequency rank 4, rank 4 still selects
    // one number. Column names join k and the tag, so k 2 with FREQ reads ES04_NUM2_FREQ_POS.
    std::set<qint64> ranks;
    for (int row = 0; row < window->RecordCount(); ++row) {
        for (int k = 1; k <= 6; ++k)
            ranks.insert(window->int64(row, QStringLiteral("ES04_NUM%1_%2_POS").arg(k).arg(QLatin1String(rankColumn))));
    }
    // The whole ranking (limit 0) is read in the same order as the windows. Row r holds rank r +
    // 1, so the output follows the ranking's order and names each number at most once.
    const RecordSetPtr order = frequency ? GetRs_ST03_Frequenti(0) : GetRs_ST03_Ritardatari(0);
    NumberList numbers;
    if (!order)
        return numbers;
    for (int row = 0; row < order->RecordCount(); ++row) {
        if (ranks.count(row + 1) != 0)
            numbers.push_back(order->int64(row, QStringLiteral("ST03_NUMBER")));
    }
    return numbers;
}

} // namespace

RecordSetPtr GetRs_ST03_Ritardatari(qint64 rowLimit)
{
    return ranking(QStringLiteral("ST03_NUMBER, ST03_LAST"), kLateOrder, rowLimit);
}

RecordSetPtr GetRs_ST03_Frequenti(qint64 rowLimit)
{
    return ranking(QStringLiteral("ST03_NUMBER, ST03_COUNT"), kFrequentOrder, rowLimit);
}

NumberList GetRs_ST03_RitardatariDaA(qint64 first, qint64 last)
{
    return rankingWindow(kLateOrder, first, last);
}

NumberList GetRs_ST03_FrequentiDaA(qint64 first, qint64 last)
{
    return rankingWindow(kFrequentOrder, first, last);
}

NumberList GetRs_UltimeEstrazioniDaA(qint64 first, qint64 last)
{
    const std::optional<QString> limit = windowLimit(first, last);
    if (!limit)
        return {};
    Statement sql;
    sql << QStringLiteral("select *") << QStringLiteral("from ES01_ESTRAZIONI")
        << QStringLiteral("order by ES01_ANNO desc, ES01_CONCORSO desc") << *limit;
    NumberList numbers;
    // Six entries per draw, with repeats kept: a window of two draws gives twelve numbers. A
    // failed read leaves the list empty.
    if (const RecordSetPtr draws = detail::runReader(sql)) {
        for (int row = 0; row < draws->RecordCount(); ++row) {
            for (int k = 1; k <= 6; ++k)
                numbers.push_back(draws->int64(row, QStringLiteral("ES01_NUM%1").arg(k)));
        }
    }
    return numbers;
}

NumberList GetRs_UltimeEstrazioniPosFrequenzaDaA(qint64 first, qint64 last)
{
    // FREQ names the rank columns of ES04_STATS, and true picks the frequency ranking to read the
    // numbers from.
    return numbersAtRecentRanks("FREQ", true, first, last);
}

NumberList GetRs_UltimeEstrazioniPosRitardoDaA(qint64 first, qint64 last)
{
    return numbersAtRecentRanks("RIT", false, first, last);
}

} // namespace mDB
