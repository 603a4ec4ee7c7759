#pragma once

#include "ColumnList.h"

#include <QtGlobal>

#include <array>
#include <vector>

class WorkerJob;

/// The body of the fourth stage of a run: the reduced system, built from the conditioned columns
/// for the guarantee chosen in cboRiduzione. Like the other stage bodies (Stages.h) it touches no
/// widget, polls the stop once per candidate and returns false when stopped, keeping the whole
/// columns appended so far.
namespace pipeline {

/// The guarantee of cboRiduzione's item `index`: 6, 5, 4, 3, 2 for the items 0 to 4, and 0 for
/// any other index (a guarantee that any kept column meets for every candidate).
int guaranteeForIndex(qint64 index);

/// Appends a column of six numbers (1..90, in any order) to `ridotte`, numbers ascending; its
/// identifier is the one after the last column's.
void AddColToRidotto(ColumnList& ridotte, std::array<qint64, 6> numbers);

/// Appends the seed columns of seedSchedule(n, g) to `ridotte`, in order, each holding the
/// numbers at its positions of `numeriMescolati` (element 0 unused, 1..n the shuffled selection).
void laySeeds(const std::vector<qint64>& numeriMescolati, qint64 n, int g, ColumnList& ridotte);

/// The greedy covering pass with guarantee g (0 or 2..6): takes up the columns of `condizionate`
/// (six distinct numbers each, ascending) in order and appends to `ridotte` each one that shares
/// fewer than g numbers with every column already in `ridotte` (the seeds included). With g = 6
/// every column is kept; with g = 0 a column is kept only while `ridotte` is empty. Progress is
/// the 1-based index of the candidate, set before it is judged after the stop test.
///
/// It keeps the set of g-subsets of the kept columns, so a candidate is judged by looking up its
/// C(6, g) subsets instead of comparing it with each kept column; the result is the one the
/// column-by-column scan of coverLiteral() gives. `selection` (element 0 unused) names the
/// numbers the columns are expected to hold, which keeps that set small; other numbers are still
/// handled.
bool coverCandidates(
    const ColumnList& condizionate, int g, const std::vector<qint64>& selection, ColumnList& ridotte, WorkerJob& job);

/// The same pass as coverCandidates() by the plain scan: each candidate is compared with the kept
/// columns from the first until one shares at least g numbers with it. Quadratic; kept as the
/// reference the fast pass is measured and checked against.
bool coverLiteral(const ColumnList& condizionate, int g, ColumnList& ridotte, WorkerJob& job);

/// The reduced system. Logs "thrRidotte", sets the progress to 0, lays the seeds (laySeeds) when
/// the selection is not conditioned and the guarantee of `garanziaIndex` is below 6, with no stop
/// test among them, then runs the covering pass over `condizionate`. `ridotte` starts empty.
bool buildRidotte(const ColumnList& condizionate,
                  qint64 garanziaIndex,
                  bool isCondizionato,
                  const std::vector<qint64>& numeriMescolati,
                  qint64 n,
                  ColumnList& ridotte,
                  WorkerJob& job);

} // namespace pipeline
