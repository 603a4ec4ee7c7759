// Reading a large table into a record set, and writing rows through one prepared statement:
// the two shapes every archive and saved-system path builds on.

#include "DbSQLite.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Creates table C and then inserts the rows through one prepared statement inside one transaction,
// committed once at the end. N1 stays within 1..90: for example, i = 95 gives 95 % 90 + 1 = 6.
void fill(DbSQLite& db, int rows)
{
    db.SQLExecute(QStringLiteral("create table C (ID integer primary key, N1, N2, N3, N4, N5, N6)"));
    DbTransaction transaction(db);
    const auto insert = db.prepare(QStringLiteral("insert into C values (?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < rows; ++i)
        insert->execute({ i, i % 90 + 1, 2, 3, 4, 5, 6 });
    transaction.commit();
}

// The database is built and filled once, outside the timed loop. Each iteration therefore times
// only the select of every row of C into a record set, and items processed counts those rows.
void BM_SelectIntoRecordSet(benchmark::State& state)
{
    QTemporaryDir dir;
    DbSQLite db;
    db.setDatabaseFile(dir.filePath(QStringLiteral("bench.s3db")));
    db.CreateDatabaseFile();
    fill(db, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const RecordSetPtr rs = db.SQLSelect(QStringLiteral("select * from C"));
        benchmark::DoNotOptimize(rs->RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SelectIntoRecordSet)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Each iteration makes a new directory and database file, so the create table in fill always meets
// an empty database. File creation is timed along with the inserts.
void BM_InsertInOneTransaction(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        DbSQLite db;
        db.setDatabaseFile(dir.filePath(QStringLiteral("bench.s3db")));
        db.CreateDatabaseFile();
        fill(db, static_cast<int>(state.range(0)));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InsertInOneTransaction)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
