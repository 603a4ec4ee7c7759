#pragma once

#include <QString>

#include <vector>

class ListGrid;
class MainWindowLinks;

/// The statistics windows' import into the system builder, one routine for every import button.
namespace statsimport {

/// Sends numbers to the builder page that `links` reaches: each number of 1..90, in the given
/// order, becomes selected on its board whatever its state was (free, disabled or selected);
/// numbers outside 1..90 (a likeable "0") are skipped. Then the board's counters are rewritten
/// once and the builder's next run computes every stage anew. No other number changes, so an
/// import adds to the selection; the statistics window stays as it is.
///
/// While the builder runs a generation nothing changes and the player is told why, in a message
/// titled `title`; without a builder page nothing happens (logged). Returns whether the numbers
/// were sent. An empty list still refreshes the counters and marks the builder changed.
bool toBuilder(MainWindowLinks* links, const std::vector<qint64>& numbers, const QString& title);

/// The whole values of the cells of `row` in `columns`, in that order; empty for a row outside
/// the grid (no row selected).
std::vector<qint64> rowValues(const ListGrid& grid, int row, const std::vector<int>& columns);

/// The same for every row of the grid, row by row.
std::vector<qint64> allValues(const ListGrid& grid, const std::vector<int>& columns);

} // namespace statsimport
