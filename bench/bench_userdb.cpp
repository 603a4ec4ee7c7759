// Saving and reloading a saved system of 600,000 columns.

#include "DebugLog.h"
#include "Schema.h"
#include "userDB.h"

#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Each column's second number is its own index, so all count rows differ; i = 86 gives { 2, 86, 3,
// 4, 5, 6, 7 }.
std::vector<ClsColonna> columns(int count)
{
    std::vector<ClsColonna> list;
    list.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i)
        list.push_back({ i % 85 + 1, i, i % 85 + 2, i % 85 + 3, i % 85 + 4, i % 85 + 5, i % 85 + 6 });
    return list;
}

// Creates an empty user database in a temporary folder and installs it as the shared userDB::uDB;
// the destructor body drops that connection before the member dir removes the folder.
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

/// Saves the system with the log silenced (range 1 = 0) or through the program's own logging
/// path (range 1 = 1), which in a release build is off unless QT_LOGGING_RULES turns it on.
void BM_SaveSystem(benchmark::State& state)
{
    const bool realLog = state.range(1) == 1;
    // Range 1 = 0 turns the debug category off; range 1 = 1 sets no rule, so the category follows
    // its default and any environment rules.
    QLoggingCategory::setFilterRules(realLog ? QString() : QStringLiteral("tirvana.debug=false"));
    state.SetLabel(realLog ? (DebugLog::enabled() ? "real log path (on)" : "real log path (off)") : "log silenced");
    const std::vector<ClsColonna> list = columns(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new database for each pass makes every save land in an empty file, and keeps its
        // creation outside the measured time.
        state.PauseTiming();
        UserDatabase db;
        state.ResumeTiming();
        benchmark::DoNotOptimize(userDB::SaveSystem(SS01_SISTEMI {}, list));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Clears the rules so that later benchmarks do not inherit the silenced category.
    QLoggingCategory::setFilterRules(QString());
}
BENCHMARK(BM_SaveSystem)->Args({ 600000, 0 })->Args({ 600000, 1 })->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadSystem(benchmark::State& state)
{
    UserDatabase db;
    // The system is saved once outside the loop, and every pass reads back the same id.
    const qint64 id = userDB::SaveSystem(SS01_SISTEMI {}, columns(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // A fresh vector on each pass makes every read start from an empty list.
        std::vector<ClsColonna> loaded;
        userDB::GetColonne_SS02(id, loaded);
        benchmark::DoNotOptimize(loaded.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadSystem)->Arg(600000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
