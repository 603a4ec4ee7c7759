// The draw-archive page's refresh: the draws, the rankings, the sums, even/odd and distances and
// the range groups, one query per grid; and the rank lookups.

#include "contStorico.h"

#include "FieldValues.h"
#include "ListGrid.h"
#include "mDB.h"
#include "mDB_Stats.h"

using namespace archivegrids;

namespace {

// A null record set and one with no rows are treated alike, so each block stops the refresh the
// same way whether its query failed or found nothing.
bool isEmpty(const RecordSetPtr& records)
{
    return !records || records->RecordCount() == 0;
}

// Centres every column the grid reports at the time of the call; the callers run it after setting
// the widths and headings.
void centreColumns(ListGrid* grid)
{
    for (int column = 0; column < grid->ColumnCount(); ++column)
        grid->setColumnAlignment(column, Qt::AlignCenter);
}

/// Cells of the named columns, each as plain digits.
std::function<QStringList(const RecordSet&, int)> wholeCells(QStringList columns)
{
    // The column names are moved into the closure, so the returned function does not depend on the
    // caller's list; each call reads one row's fields as whole numbers, in the order the names
    // were given.
    return [columns = std::move(columns)](const RecordSet& records, int row) {
        QStringList cells;
        for (const QString& column : columns)
            cells << QString::number(records.int64(row, column));
        return cells;
    };
}

// numbered("GRP", 3) gives GRP1, GRP2, GRP3, counted from 1: the field names the range-group
// totals queries are read with.
QStringList numbered(const char* prefix, int count)
{
    QStringList names;
    for (int k = 1; k <= count; ++k)
        names << QString::fromLatin1(prefix) + QString::number(k);
    return names;
}

} // namespace

// The draw block runs first: when it finds no draws, the refresh ends before the rankings and
// statistics are touched, and those grids keep their previous rows.
void contStorico::RefreshData()
{
    if (!refreshDraws())
        return;
    // The rank refreshes' results are not checked: an empty ranking leaves its grid empty and the
    // refresh goes on to the statistics.
    RefreshRitardatari();
    RefreshFrequenti();

    const QStringList statistics { QStringLiteral("Tipo"), QStringLiteral("Valore") };
    // Wraps a value formatter into a two-cell row: the trimmed TIPO text, then that row's VALORE
    // as the formatter renders it.
    const auto named = [](const std::function<QString(const RecordSet&, int)>& value) {
        return [value](const RecordSet& records, int row) {
            return QStringList { records.text(row, QStringLiteral("TIPO")).trimmed(), value(records, row) };
        };
    };
    const QString twoColumns = QStringLiteral("70,*");
    // The three statistic blocks differ only in their query and in how VALORE is read: the sums as
    // a whole number, the even/odd and distance values as reals passed through FormatNumber.
    if (!fillGrid(grdSomma, twoColumns, statistics, &mDB::GetRs_MediaSomme,
                  named([](const RecordSet& records, int row) {
                      return QString::number(records.int64(row, QStringLiteral("VALORE")));
                  })))
        return;
    if (!fillGrid(grdPariDispari, twoColumns, statistics, &mDB::GetRs_PariDispari,
                  named([](const RecordSet& records, int row) {
                      return mDB::FormatNumber(records.real(row, QStringLiteral("VALORE")), 3);
                  })))
        return;
    if (!fillGrid(grdDistanze, twoColumns, statistics, &mDB::GetRs_Distanze,
                  named([](const RecordSet& records, int row) {
                      return mDB::FormatNumber(records.real(row, QStringLiteral("VALORE")), 0);
                  })))
        return;

    const QStringList ranges15 { QStringLiteral("1-15"),  QStringLiteral("16-30"), QStringLiteral("31-45"),
                                 QStringLiteral("46-60"), QStringLiteral("61-75"), QStringLiteral("76-90") };
    const QStringList ranges30 { QStringLiteral("1-30"), QStringLiteral("31-60"), QStringLiteral("61-90") };
    const QStringList ranges45 { QStringLiteral("1-45"), QStringLiteral("46-90") };
    const QString uscite = QStringLiteral("Uscite");

    const QStringList counts15 { QStringLiteral("ES04_01_15"), QStringLiteral("ES04_16_30"),
                                 QStringLiteral("ES04_31_45"), QStringLiteral("ES04_46_60"),
                                 QStringLiteral("ES04_61_75"), QStringLiteral("ES04_76_90") };
    const QStringList counts30 { QStringLiteral("ES04_01_30"), QStringLiteral("ES04_31_60"),
                                 QStringLiteral("ES04_61_90") };
    const QStringList counts45 { QStringLiteral("ES04_01_45"), QStringLiteral("ES04_46_90") };
    const QString volte = QStringLiteral("VOLTE");

    // Each block pairs a grid with its headings, query and fields. A per-range grid adds an
    // "Uscite" column fed by VOLTE: grdGruppi30 gets four headings and the fields ES04_01_30,
    // ES04_31_60, ES04_61_90, VOLTE. A totals grid has one column per range, read from GRP1..GRPn.
    const struct
    {
        ListGrid* grid;
        QStringList headings;
        RecordSetPtr (*query)();
        QStringList fields;
    } blocks[] = {
        { grdGruppi15, ranges15 + QStringList { uscite }, &mDB::GetRs_Gruppi15, counts15 + QStringList { volte } },
        { grdGruppi15Tot, ranges15, &mDB::GetRs_Gruppi15Tot, numbered("GRP", 6) },
        { grdGruppi30, ranges30 + QStringList { uscite }, &mDB::GetRs_Gruppi30, counts30 + QStringList { volte } },
        { grdGruppi30Tot, ranges30, &mDB::GetRs_Gruppi30Tot, numbered("GRP", 3) },
        { grdGruppi45, ranges45 + QStringList { uscite }, &mDB::GetRs_Gruppi45, counts45 + QStringList { volte } },
        { grdGruppi45Tot, ranges45, &mDB::GetRs_Gruppi45Tot, numbered("GRP", 2) },
    };
    // Blocks run in array order, and the first one that finds nothing ends the refresh, leaving
    // the later grids as they were. The widths come from the grid's column count as it stands
    // before fillGrid sets the new headings.
    for (const auto& block : blocks) {
        if (!fillGrid(block.grid, sharedWidths(block.grid->ColumnCount()), block.headings, block.query,
                      wholeCells(block.fields)))
            return;
    }
    // Reached only when every block, the draws included, found rows.
    emit AfterRefreshData();
}

// Clears the grid and sets its widths and headings before querying, so an empty archive leaves an
// empty grid under its headings.
bool contStorico::refreshDraws()
{
    grdEstrazioni->removeAllRows();
    grdEstrazioni->setColumnWidths(drawWidths());
    grdEstrazioni->setHeadings(drawHeadings());
    centreColumns(grdEstrazioni);
    RecordSetPtr records = mDB::GetRs_ESXX(kDrawLimit);
    // With no draws, the page drops its reference to the draw rows and reports failure, so
    // RefreshData stops.
    if (isEmpty(records)) {
        m_draws.reset();
        return false;
    }
    // The record set moves into a DrawRows that the page keeps in m_draws and hands to the grid as
    // its source.
    m_draws = std::make_shared<DrawRows>(std::move(records));
    grdEstrazioni->setSource(m_draws);
    // Selecting the newest draw makes it the program's draw (the handler runs inside the call).
    grdEstrazioni->setSelectedRow(0);
    return true;
}

bool contStorico::fillGrid(ListGrid* grid,
                           const QString& widths,
                           const QStringList& headings,
                           const std::function<RecordSetPtr()>& query,
                           const std::function<QStringList(const RecordSet&, int)>& cells)
{
    // Clearing and re-heading come before the query, so a query that finds nothing leaves the grid
    // empty under the new headings, as the callers expect.
    grid->removeAllRows();
    grid->setColumnWidths(widths);
    grid->setHeadings(headings);
    centreColumns(grid);
    const RecordSetPtr records = query();
    if (isEmpty(records))
        return false;
    for (int row = 0; row < records->RecordCount(); ++row)
        grid->addRow(cells(*records, row), recordDictionary(*records, row));
    // Row 0 is selected only after all rows are added.
    grid->setSelectedRow(0);
    return true;
}

bool contStorico::fillRankGrid(ListGrid* grid,
                               const QString& thirdHeading,
                               RecordSetPtr (*query)(qint64),
                               const char* thirdColumn,
                               bool date,
                               std::vector<qint64>& numbers)
{
    // The vector is cleared first, and the row function appends each row's number, so afterwards
    // it follows the grid row by row, or is empty when the query found nothing.
    numbers.clear();
    const QString third = QString::fromLatin1(thirdColumn);
    return fillGrid(
        grid, QStringLiteral("40,40,*"), { QStringLiteral("Pos."), QStringLiteral("N."), thirdHeading },
        [query] { return query(kRankLimit); },
        [&numbers, third, date](const RecordSet& records, int row) {
            // Every ranking's record carries its number in ST03_NUMBER; only the third column
            // differs.
            const qint64 number = records.int64(row, QStringLiteral("ST03_NUMBER"));
            numbers.push_back(number);
            // The late ranking shows ST03_LAST as a long Italian date; the frequent one shows
            // ST03_COUNT as a whole number.
            const QString last
                = date ? mDB::ItalianLongDate(records.value(row, third)) : QString::number(records.int64(row, third));
            // The rank is row + 1, so the query's record order is the ranking's order: the first
            // record is rank 1.
            return QStringList { rankText(row + 1), QString::number(number), last };
        });
}

void contStorico::RefreshRitardatari()
{
    fillRankGrid(grdRitardatari, QStringLiteral("Data"), &mDB::GetRs_ST03_Ritardatari, "ST03_LAST", true,
                 m_lateNumbers);
}

void contStorico::RefreshFrequenti()
{
    fillRankGrid(grdFrequenti, QStringLiteral("Uscite"), &mDB::GetRs_ST03_Frequenti, "ST03_COUNT", false,
                 m_frequentNumbers);
}

// Reads the grid's cells back rather than querying: column 1 holds the number and column 0 the
// rank text, which is read as a whole number. The scan is linear, and the first matching row wins.
// An empty grid, or a number not listed, gives 0.
qint64 contStorico::lookUpRank(const ListGrid* grid, qint64 number)
{
    for (int row = 0; row < grid->RowCount(); ++row) {
        if (fieldvalues::readWhole(grid->Cell(row, 1)) == number)
            return fieldvalues::readWhole(grid->Cell(row, 0));
    }
    return 0;
}

qint64 contStorico::GetPosRitardo(qint64 number) const
{
    return lookUpRank(grdRitardatari, number);
}

qint64 contStorico::GetPosFrequenza(qint64 number) const
{
    return lookUpRank(grdFrequenti, number);
}
