// The pair and triple frequency queries on a synthetic archive of 3,000 draws, beside the same
// statements over lookup tables without their key index, where every draw is tested against every
// key through up to twenty concatenations.

#include "DebugLog.h"
#include "Schema.h"
#include "SyntheticArchive.h"
#include "mDB.h"
#include "mDB_Internal.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Archive
{
    QTemporaryDir dir;
    QString path;
    DbSQLite db;
};

/// One archive per draw count, built once for the whole run.
Archive& archive(int draws)
{
    static std::map<int, std::unique_ptr<Archive>> archives;
    auto& slot = archives[draws];
    if (!slot) {
        slot = std::make_unique<Archive>();
        slot->path = slot->dir.filePath(QStringLiteral("Tirvana.s3db"));
        schema::createDrawDatabase(slot->path);
        slot->db.setDatabaseFile(slot->path);
        slot->db.Connect();
        synthetic::writeArchive(slot->db, synthetic::randomDraws(draws, 2026));
        // The same keys in tables without an index.
        slot->db.SQLExecute(QStringLiteral("create table PLAIN_DOPPIE as select TB02_NUMS from TB02_STATS_DOPPIE;"
                                           "create table PLAIN_TRIPLE as select TB03_NUMS from TB03_STATS_TRIPLE;"));
    }
    return *slot;
}

void BM_FrequencyQuery(benchmark::State& state, mDB::FrequencyKind kind)
{
    Archive& a = archive(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const mDB::FrequencyResult result = mDB::StatsFrequency(a.db, kind);
        benchmark::DoNotOptimize(result.rows);
    }
}

void BM_WithoutKeyIndex(benchmark::State& state, const char* table, const char* key, int size)
{
    Archive& a = archive(static_cast<int>(state.range(0)));
    const QString sql = mDB::detail::frequencyStatement(QString::fromLatin1(table), QString::fromLatin1(key), size);
    for (auto _ : state) {
        const RecordSetPtr rows = a.db.SQLSelect(sql);
        benchmark::DoNotOptimize(rows);
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_FrequencyQuery, Ambi, mDB::FrequencyKind::Ambi)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrequencyQuery, Terni, mDB::FrequencyKind::Terni)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrequencyQuery, Gemelli3, mDB::FrequencyKind::Gemelli3)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WithoutKeyIndex, Ambi, "PLAIN_DOPPIE", "TB02_NUMS", 2)
    ->Arg(3000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// Without the index the triple statement grows with draws x 117,480 keys: measured on 30 draws,
// its time on 3,000 draws is about a hundred times as long.
BENCHMARK_CAPTURE(BM_WithoutKeyIndex, Terni, "PLAIN_TRIPLE", "TB03_NUMS", 3)
    ->Arg(30)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    DebugLog::setSink([](const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
