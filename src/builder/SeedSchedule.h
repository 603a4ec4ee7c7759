#pragma once

#include <QtGlobal>

#include <array>
#include <vector>

namespace pipeline {

/// Six positions of the shuffled selection, counted from 1, in the order the schedule lists them.
using SeedPositions = std::array<int, 6>;

/// The fixed seed columns that the reduced stage lays before its covering pass when the selection
/// carries no condition, for n selected numbers and the guarantee g (0, 2, 3, 4 or 5), in the
/// order they are laid. Disjoint runs of six (1-6, 7-12, ... up to 67-72, each once n reaches its
/// last position); for g = 3 also the last six positions at n = 15-17, 21-23 and 27-29 and the
/// nine-column pair block over positions 1-18 (n >= 18); for g = 2 the 18-column grid blocks over
/// positions 1-36, 19-54 and 37-72 (n >= 36, 54, 72). No position beyond min(n, 72) is used.
/// Below six numbers there is no seed.
std::vector<SeedPositions> seedSchedule(qint64 n, int g);

} // namespace pipeline
