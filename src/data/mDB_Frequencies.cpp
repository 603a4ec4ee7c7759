// Pair, triple and twin frequencies.
//
// Each query pairs every draw with the keys of its lookup table and keeps a key when one of the
// texts formed from the draw's columns in increasing position (the numbers joined by "-"), or
// for a single twin one column itself, equals it. SQLite turns the alternatives into look-ups in
// the key column's index, so a query costs a few index searches per draw rather than a pass
// over every key.

#include "mDB.h"

#include "DebugLog.h"
#include "mDB_Internal.h"

namespace mDB {

using detail::Statement;

namespace {

struct FrequencySource
{
    const char* table;
    const char* key;
    int size; // numbers per key
    const char* logPrefix;
};

FrequencySource sourceOf(FrequencyKind kind)
{
    switch (kind) {
    case FrequencyKind::Ambi:
        return { "TB02_STATS_DOPPIE", "TB02_NUMS", 2, "mDB.GetRs_StatsFreqAmbi - " };
    case FrequencyKind::Terni:
        return { "TB03_STATS_TRIPLE", "TB03_NUMS", 3, "mDB.GetRs_StatsFreqTerni - " };
    case FrequencyKind::Gemelli1:
        return { "TB06_STATS_GEMELLI_1", "TB06_NUMS", 1, "mDB.GetRs_StatsFreqGemelli1 - " };
    case FrequencyKind::Gemelli2:
        return { "TB07_STATS_GEMELLI_2", "TB07_NUMS", 2, "mDB.GetRs_StatsFreqGemelli2 - " };
    case FrequencyKind::Gemelli3:
        break;
    }
    return { "TB08_STATS_GEMELLI_3", "TB08_NUMS", 3, "mDB.GetRs_StatsFreqGemelli3 - " };
}

} // namespace

namespace detail {

QString frequencyStatement(const QString& table, const QString& key, int size)
{
    // The terms: the columns of every choice of `size` positions out of 1..6, in increasing order.
    QStringList terms;
    const auto column = [](int p) { return QStringLiteral("ES01_NUM%1").arg(p); };
    const QString joint = QStringLiteral(" || '-' || ");
    for (int i = 1; i <= 6; ++i) {
        if (size == 1)
            terms << column(i);
        for (int j = i + 1; j <= 6 && size > 1; ++j) {
            if (size == 2)
                terms << column(i) + joint + column(j);
            for (int k = j + 1; k <= 6 && size == 3; ++k)
                terms << column(i) + joint + column(j) + joint + column(k);
        }
    }
    Statement sql;
    sql << QStringLiteral("select %1 as Assieme, count(%1) as TotVolte").arg(key) << QString()
        << QStringLiteral("from ES01_ESTRAZIONI") << QString() << QStringLiteral("inner join ") + table << QString();
    for (int t = 0; t < terms.size(); ++t)
        sql << (t == 0 ? QStringLiteral("where ") : QStringLiteral("or ")) + terms[t] + QStringLiteral(" = ") + key;
    // Equal counts keep the keys' own order (numbers ascending), whatever the engine's sort does.
    sql << QString() << QStringLiteral("group by ") + key << QString()
        << QStringLiteral("order by 2 desc, min(%1.rowid) asc").arg(table);
    return sql.text();
}

} // namespace detail

FrequencyResult StatsFrequency(DbSQLite& connection, FrequencyKind kind)
{
    const FrequencySource source = sourceOf(kind);
    FrequencyResult result;
    result.rows = connection.SQLSelect(
        detail::frequencyStatement(QString::fromLatin1(source.table), QString::fromLatin1(source.key), source.size));
    if (!result.rows) {
        TIRVANA_LOG(QString::fromLatin1(source.logPrefix) + QString::number(connection.ErrorCode())
                    + QStringLiteral(" - ") + connection.ErrorMessage());
        result.status = FrequencyResult::Status::Failed;
        return result;
    }
    if (result.rows->RecordCount() < 1) {
        result.rows.reset();
        result.status = FrequencyResult::Status::NoRows;
        return result;
    }
    result.status = FrequencyResult::Status::Rows;
    return result;
}

FrequencyResult StatsFrequency(const QString& databaseFile, FrequencyKind kind)
{
    DbSQLite connection;
    connection.setDatabaseFile(databaseFile);
    if (!connection.Connect(true)) {
        TIRVANA_LOG(QString::fromLatin1(sourceOf(kind).logPrefix) + QString::number(connection.ErrorCode())
                    + QStringLiteral(" - ") + connection.ErrorMessage());
        return {};
    }
    return StatsFrequency(connection, kind);
}

RecordSetPtr GetRs_StatsFreqAmbi()
{
    return StatsFrequency(detail::connection(), FrequencyKind::Ambi).rows;
}

RecordSetPtr GetRs_StatsFreqTerni()
{
    return StatsFrequency(detail::connection(), FrequencyKind::Terni).rows;
}

RecordSetPtr GetRs_StatsFreqGemelli1()
{
    return StatsFrequency(detail::connection(), FrequencyKind::Gemelli1).rows;
}

RecordSetPtr GetRs_StatsFreqGemelli2()
{
    return StatsFrequency(detail::connection(), FrequencyKind::Gemelli2).rows;
}

RecordSetPtr GetRs_StatsFreqGemelli3()
{
    return StatsFrequency(detail::connection(), FrequencyKind::Gemelli3).rows;
}

} // namespace mDB
