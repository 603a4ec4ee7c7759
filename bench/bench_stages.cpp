// The first three stages of a run (matrix, integral, conditioned) at 30, 40 and 50 numbers, and
// how long each takes to return once asked to stop.

#include "BenchRuns.h"
#include "ColumnList.h"
#include "ConditionFilter.h"
#include "Stages.h"
#include "WorkerJob.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <unistd.h>

namespace {

using benchruns::seededRandom;
using benchruns::selectionOf;
using benchruns::typicalConditions;

using Clock = std::chrono::steady_clock;

/// The matrix and integral system of n numbers, built once per n.
struct Inputs
{
    explicit Inputs(qint64 n)
        : selection(selectionOf(n))
    {
        WorkerJob job;
        pipeline::buildMatrice(n, matrix, job);
        pipeline::buildIntegrali(matrix, selection, seededRandom(7), shuffled, integral, job);
    }
    std::vector<qint64> selection;
    std::vector<qint64> shuffled;
    ColumnList matrix { 0 };
    ColumnList integral { 1 };
};

const Inputs& inputsFor(qint64 n)
{
    static std::map<qint64, std::unique_ptr<Inputs>> cache;
    auto& inputs = cache[n];
    if (!inputs)
        inputs = std::make_unique<Inputs>(n);
    return *inputs;
}

std::int64_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t total = 0;
    std::int64_t resident = 0;
    statm >> total >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void perColumn(benchmark::State& state, std::size_t columns)
{
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(columns));
    // Seconds per column (shown as "12.3n" for 12.3 ns).
    state.counters["per_column"] = benchmark::Counter(static_cast<double>(state.iterations() * columns),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Matrix(benchmark::State& state)
{
    const qint64 n = state.range(0);
    ColumnList matrix(0);
    WorkerJob job;
    // The growth of the resident memory over the first build of each size in the process; later
    // builds reuse memory the allocator kept. Run one size alone for a figure unaffected by others.
    static std::map<qint64, double> bytesPerColumn;
    for (auto _ : state) {
        state.PauseTiming();
        matrix.clear();
        const std::int64_t before = residentBytes();
        state.ResumeTiming();
        pipeline::buildMatrice(n, matrix, job);
        state.PauseTiming();
        if (!bytesPerColumn.contains(n))
            bytesPerColumn[n] = static_cast<double>(residentBytes() - before) / static_cast<double>(matrix.size());
        state.ResumeTiming();
    }
    perColumn(state, matrix.size());
    state.counters["bytes/column"] = bytesPerColumn[n];
}
BENCHMARK(BM_Matrix)->Arg(30)->Arg(40)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_Integral(benchmark::State& state)
{
    const Inputs& inputs = inputsFor(state.range(0));
    ColumnList integral(1);
    std::vector<qint64> shuffled;
    WorkerJob job;
    const pipeline::RandomNumber random = seededRandom(11);
    for (auto _ : state) {
        state.PauseTiming();
        integral.clear();
        state.ResumeTiming();
        pipeline::buildIntegrali(inputs.matrix, inputs.selection, random, shuffled, integral, job);
    }
    perColumn(state, integral.size());
}
BENCHMARK(BM_Integral)->Arg(30)->Arg(40)->Arg(50)->Unit(benchmark::kMillisecond);

/// range(1): 0 no condition, 1 the typical set.
void BM_Conditioned(benchmark::State& state)
{
    const Inputs& inputs = inputsFor(state.range(0));
    const bool typical = state.range(1) == 1;
    const pipeline::ConditionFilter filter(typical ? typicalConditions() : ConditionSnapshot {}, UserGroups {});
    state.SetLabel(typical ? "even/odd 2-4, sum 100-400, 1-30 holds 1-3" : "no condition");
    ColumnList conditioned(1);
    WorkerJob job;
    for (auto _ : state) {
        state.PauseTiming();
        conditioned.clear();
        state.ResumeTiming();
        pipeline::buildCondizionate(inputs.integral, filter, conditioned, job);
    }
    perColumn(state, inputs.integral.size());
    state.counters["kept"] = static_cast<double>(conditioned.size());
}
BENCHMARK(BM_Conditioned)->ArgsProduct({ { 30, 40, 50 }, { 0, 1 } })->Unit(benchmark::kMillisecond);

/// A whole recomputing run as the page makes one: three new lists, so the memory is new as well.
/// per_column is the run's time over the matrix's columns: the three stages together.
void BM_Run(benchmark::State& state)
{
    const qint64 n = state.range(0);
    const std::vector<qint64> selection = selectionOf(n);
    const pipeline::ConditionFilter filter(typicalConditions(), UserGroups {});
    WorkerJob job;
    std::size_t columns = 0;
    for (auto _ : state) {
        ColumnList matrix(0);
        ColumnList integral(1);
        ColumnList conditioned(1);
        std::vector<qint64> shuffled;
        pipeline::buildMatrice(n, matrix, job);
        pipeline::buildIntegrali(matrix, selection, seededRandom(5), shuffled, integral, job);
        pipeline::buildCondizionate(integral, filter, conditioned, job);
        columns = matrix.size();
        state.PauseTiming();
        // The lists go away untimed.
        matrix.clear();
        integral.clear();
        conditioned.clear();
        state.ResumeTiming();
    }
    perColumn(state, columns);
}
BENCHMARK(BM_Run)->Arg(30)->Arg(40)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The time from requestStop() to the body's return, at 50 numbers, once the body has made a
/// million columns. range(0): 0 matrix, 1 integral, 2 conditioned.
void BM_StopLatency(benchmark::State& state)
{
    const Inputs& inputs = inputsFor(50);
    const pipeline::ConditionFilter filter(typicalConditions(), UserGroups {});
    const char* names[] = { "matrix", "integral", "conditioned" };
    state.SetLabel(names[state.range(0)]);
    ColumnList output(1);
    std::vector<qint64> shuffled;
    double worst = 0;
    for (auto _ : state) {
        output.clear();
        WorkerJob job;
        Clock::time_point returned;
        job.start([&](WorkerJob& worker) {
            switch (state.range(0)) {
            case 0:
                pipeline::buildMatrice(50, output, worker);
                break;
            case 1:
                pipeline::buildIntegrali(inputs.matrix, inputs.selection, seededRandom(3), shuffled, output, worker);
                break;
            default:
                pipeline::buildCondizionate(inputs.integral, filter, output, worker);
                break;
            }
            returned = Clock::now();
        });
        while (output.size() < 1000000)
            std::this_thread::yield();
        const Clock::time_point asked = Clock::now();
        job.requestStop();
        job.join();
        const double seconds = std::chrono::duration<double>(returned - asked).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_us"] = worst * 1e6;
}
BENCHMARK(BM_StopLatency)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
