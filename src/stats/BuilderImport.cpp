/*
 * Carries numbers read from statistics grids into the system builder. rowValues and allValues
 * collect whole cell values from a grid, and toBuilder selects those values on the builder's
 * board, then refreshes its counters and marks it changed once per call.
 */
#include "BuilderImport.h"

#include "DebugLog.h"
#include "ListGrid.h"
#include "MainWindowLinks.h"
#include "Numbers90.h"
#include "StatsCells.h"
#include "contCreaSistema.h"
#include "mFunz.h"

namespace statsimport {

bool toBuilder(MainWindowLinks* links, const std::vector<qint64>& numbers, const QString& title)
{
    contCreaSistema* builder = links ? links->creaSistema() : nullptr;
    if (!builder) {
        TIRVANA_LOG(QStringLiteral("statsimport.toBuilder - builder page not attached"));
        return false;
    }
    // A running generation reads the selection it took at its start; a change now would be lost.
    if (builder->isRunning()) {
        mFunz::ShowDialog(title, QStringLiteral("I numeri non sono stati importati nel sistema."),
                          QStringLiteral("È in corso un'elaborazione: attendi che finisca o fermala, poi riprova."),
                          false);
        return false;
    }
    for (qint64 n : numbers) {
        // Values outside 1..90 stop here, so the board is only ever asked to select a real number.
        if (n >= 1 && n <= 90)
            builder->oNumeri->SelezionaNumero(n);
    }
    // The counters and the changed mark are updated once after the loop, not once per number.
    builder->AggiornaLabel();
    builder->markChanged();
    return true;
}

std::vector<qint64> rowValues(const ListGrid& grid, int row, const std::vector<int>& columns)
{
    std::vector<qint64> values;
    if (row < 0 || row >= grid.RowCount())
        return values;
    for (int column : columns)
        values.push_back(statscells::wholeValue(grid.Cell(row, column)));
    return values;
}

std::vector<qint64> allValues(const ListGrid& grid, const std::vector<int>& columns)
{
    std::vector<qint64> values;
    for (int row = 0; row < grid.RowCount(); ++row) {
        // Every row here is inside the grid, so each row adds one value per column in row order;
        // for example, 3 rows by 2 columns give 6 values.
        const std::vector<qint64> more = rowValues(grid, row, columns);
        values.insert(values.end(), more.begin(), more.end());
    }
    return values;
}

} // namespace statsimport
