#pragma once

#include "DbSQLite.h"

#include <QDate>

#include <array>
#include <vector>

/// Draw archives for tests and benchmarks: draws, and every row the synchronisation derives from
/// them (prizes, information, statistics row with ranks, totals, counters, delays, position).
namespace synthetic {

struct Draw
{
    int anno = 0;
    int concorso = 0;
    QDate data;
    std::array<int, 6> nums {}; // in stored order
    int jolly = 0;
    int superstar = 0;
};

/// Seeded random draws from 2011 on, `perYear` draws a year numbered from 1, two or three days
/// apart, six distinct numbers in ascending order.
std::vector<Draw> randomDraws(int count, unsigned seed, int perYear = 156);

/// A draw with the given numbers (in that stored order) on the given key and date.
Draw draw(int anno, int concorso, QDate data, std::array<int, 6> nums);

/// The 27 figures of a draw's statistics row before the ranks: range counts, even, odd,
/// consecutive pairs, sum and distances, for the numbers in stored order.
std::array<qint64, 27> drawFigures(const std::array<int, 6>& nums);

/// Appends the draws, in the given order, with every derived row, in one transaction.
/// Returns false when a statement failed.
bool writeArchive(DbSQLite& db, const std::vector<Draw>& draws, unsigned prizeSeed = 7);

} // namespace synthetic
