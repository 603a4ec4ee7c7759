// Saving and reloading a saved system of 600,000 columns.

#include "DebugLog.h"
#include "Schema.h"
#include "userDB.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

std::vector<ClsColonna> columns(int count)
{
    std::vector<ClsColonna> list;
    list.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i)
        list.push_back({ i % 85 + 1, i, i % 85 + 2, i % 85 + 3, i % 85 + 4, i % 85 + 5, i % 85 + 6 });
    return list;
}

struct UserDatabase
{
    UserDatabase()
    {
        path = dir.filePath(QStringLiteral("UserData.s3db"));
        schema::createUserDatabase(path);
        userDB::uDB = std::make_unique<DbSQLite>();
        userDB::uDB->setDatabaseFile(path);
        userDB::uDB->Connect();
    }
    ~UserDatabase() { userDB::uDB.reset(); }
    QTemporaryDir dir;
    QString path;
};

void BM_SaveSystem(benchmark::State& state)
{
    const std::vector<ClsColonna> list = columns(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        UserDatabase db;
        state.ResumeTiming();
        benchmark::DoNotOptimize(userDB::SaveSystem(SS01_SISTEMI {}, list));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveSystem)->Arg(600000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadSystem(benchmark::State& state)
{
    UserDatabase db;
    const qint64 id = userDB::SaveSystem(SS01_SISTEMI {}, columns(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const std::vector<ClsColonna> loaded = userDB::GetColonne_SS02(id);
        benchmark::DoNotOptimize(loaded.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadSystem)->Arg(600000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    DebugLog::setSink([](const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
