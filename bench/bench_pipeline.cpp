// A whole run as the builder makes one, without widgets: matrix, integral, conditioned and reduced
// stages one after the other, for several counts of numbers, guarantees and condition sets. Prints
// one line per case; at 24 numbers or fewer it also times the column-by-column covering scan on
// the same conditioned list.

#include "BenchRuns.h"
#include "ColumnList.h"
#include "ConditionFilter.h"
#include "Reduced.h"
#include "Stages.h"
#include "WorkerJob.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>

namespace {

using benchruns::seededRandom;
using benchruns::selectionOf;
using benchruns::typicalConditions;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void runCase(qint64 n, int g, bool typical)
{
    const std::vector<qint64> selection = selectionOf(n);
    const pipeline::ConditionFilter filter(typical ? typicalConditions() : ConditionSnapshot {}, UserGroups {});
    // The page's reduction item of the guarantee g.
    const qint64 garanziaIndex = 6 - g;
    WorkerJob job;
    ColumnList matrix(0);
    ColumnList integral(1);
    ColumnList conditioned(1);
    ColumnList reduced(1);
    std::vector<qint64> shuffled;

    const Clock::time_point start = Clock::now();
    pipeline::buildMatrice(n, matrix, job);
    pipeline::buildIntegrali(matrix, selection, seededRandom(5), shuffled, integral, job);
    pipeline::buildCondizionate(integral, filter, conditioned, job);
    // Conditions make a conditioned selection, which gets no seeds.
    pipeline::buildRidotte(conditioned, garanziaIndex, typical, shuffled, n, reduced, job);
    const double ms = millisecondsSince(start);

    std::printf("pipeline n=%lld G=%d conditions=%s matrix=%zu integral=%zu conditioned=%zu reduced=%zu ms=%.1f",
                static_cast<long long>(n), g, typical ? "typical" : "none", matrix.size(), integral.size(),
                conditioned.size(), reduced.size(), ms);
    if (n <= 24) {
        ColumnList literal(1);
        const Clock::time_point literalStart = Clock::now();
        if (!typical)
            pipeline::laySeeds(shuffled, n, g, literal);
        pipeline::coverLiteral(conditioned, g, literal, job);
        const double literalMs = millisecondsSince(literalStart);
        ColumnList fast(1);
        const Clock::time_point fastStart = Clock::now();
        pipeline::buildRidotte(conditioned, garanziaIndex, typical, shuffled, n, fast, job);
        const double fastMs = millisecondsSince(fastStart);
        std::printf(" reduced_ms=%.2f literal_ms=%.1f%s", fastMs, literalMs,
                    literal.size() == fast.size() ? "" : " MISMATCH");
    }
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main()
{
    struct Case
    {
        qint64 n;
        int g;
    };
    const Case cases[] { { 20, 2 }, { 20, 3 }, { 20, 4 }, { 20, 5 }, { 24, 2 }, { 24, 3 }, { 24, 4 },
                         { 24, 5 }, { 30, 2 }, { 30, 3 }, { 30, 4 }, { 30, 5 }, { 40, 5 }, { 50, 5 } };
    for (const Case& c : cases) {
        for (const bool typical : { false, true })
            runCase(c.n, c.g, typical);
    }
    return 0;
}
