#pragma once

// What the builder's benchmarks share: a seeded random source, a selection and the typical set of
// conditions.

#include "BuilderState.h"
#include "Stages.h"

#include <memory>
#include <random>
#include <vector>

namespace benchruns {

inline pipeline::RandomNumber seededRandom(unsigned seed)
{
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine](qint64 min, qint64 max) { return std::uniform_int_distribution<qint64>(min, max)(*engine); };
}

/// The selection 0, then n numbers spread over 1..90.
inline std::vector<qint64> selectionOf(qint64 n)
{
    std::vector<qint64> selection { 0 };
    for (qint64 i = 0; i < n; ++i)
        selection.push_back(1 + i * 90 / n);
    return selection;
}

/// Even/odd 2-4, sum 100-400 and one range (1-30 holding 1 to 3 numbers).
inline ConditionSnapshot typicalConditions()
{
    ConditionSnapshot conditions;
    conditions.bUsaPariDispari = true;
    conditions.bUsaPariDisp24 = conditions.bUsaPariDisp33 = conditions.bUsaPariDisp42 = true;
    conditions.bUsaSomme = true;
    conditions.iSommaMin = 100;
    conditions.iSommaMax = 400;
    conditions.bGrp01_30 = true;
    conditions.iGrp01_30_Min = 1;
    conditions.iGrp01_30_Max = 3;
    return conditions;
}

} // namespace benchruns
