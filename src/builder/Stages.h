#pragma once

#include "ColumnList.h"
#include "ConditionFilter.h"

#include <QtGlobal>

#include <functional>
#include <vector>

class WorkerJob;

/// The bodies of the first three stages of a run ("Elabora sistema"). Each runs on its stage's
/// worker thread and touches no widget: it reads its inputs, appends to its own list, polls
/// `job.stopRequested()` once per column and returns true when it got to the end, false when it
/// was stopped (the list then keeps the columns appended so far, each one whole).
namespace pipeline {

/// A whole number drawn uniformly in [min, max], both included (as mFunz::RandomNumber).
using RandomNumber = std::function<qint64(qint64, qint64)>;

/// C(n, 6): how many columns the matrix of n numbers holds (0 for n below 6).
qint64 countColumns(qint64 n);

/// The matrix: every combination of six of the positions 1..n (6 <= n <= 90), ascending in each
/// column, in ascending lexicographic order (the last position grows fastest). The first column,
/// 1 2 3 4 5 6, is appended before the first poll of the stop. Logs "thrMatrice".
bool buildMatrice(qint64 n, ColumnList& matrice, WorkerJob& job);

/// Shuffles a selection list (element 0 is 0, then the selected numbers) in place a drawn number
/// of times, k = random(1, 99), logged as "iRndNumber: k". Each shuffle is a uniform one of the
/// whole list, element 0 included, with its draws from `random`. When a number ends up at
/// element 0, it is also written over the first 0 of the list, so elements 1..n hold each
/// selected number once; element 0 keeps that number.
std::vector<qint64> MescolaNumeriSelezionati(std::vector<qint64> numbers, const RandomNumber& random);

/// The integral system. Logs "thrIntegrali", shuffles `selection` (element 0 is 0, then the n
/// numbers of the matrix's selection) into `numeriMescolati`, then for each matrix column, in
/// order, appends the numbers at its six positions of the shuffled list, ascending. Progress is
/// the 1-based index of the matrix column being mapped, which is also its integral identifier.
bool buildIntegrali(const ColumnList& matrice,
                    const std::vector<qint64>& selection,
                    const RandomNumber& random,
                    std::vector<qint64>& numeriMescolati,
                    ColumnList& integrali,
                    WorkerJob& job);

/// The conditioned system: logs "thrCondizionate" and appends, in order, every integral column
/// that passes `filter`. Progress is the number of integral columns taken up, counted before
/// each column's tests.
bool buildCondizionate(const ColumnList& integrali,
                       const ConditionFilter& filter,
                       ColumnList& condizionate,
                       WorkerJob& job);

} // namespace pipeline
