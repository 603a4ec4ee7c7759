/*
 * Writes the results of a synchronisation into the archive through the mDB helpers and record sets
 * on the caller's connection. Each public function first binds the connection to the calling
 * thread. The writing functions open a DbTransaction and return false at the first failed step
 * without committing. storeNewDraw refuses a draw already stored, then inserts the draw, prize and
 * information rows. It then reads the rankings and builds the statistics row from them, updates
 * the overall and yearly totals, the number counters and the delay rows, and finally writes the
 * position, all before one commit. Every helper reports a failure through `problem`, using
 * failure's text.
 */
#include "SyncStore.h"

#include "DbSQLite.h"
#include "DebugLog.h"
#include "RecordSet.h"
#include "SyncFigures.h"
#include "mDB_Stats.h"

#include <bitset>

namespace syncstore {

namespace {

/// What a failed statement left on the connection, for the log line that ends the run.
QString failure(DbSQLite& db, const QString& what)
{
    // The log text is "step - error code - message", with the connection's last error code and its
    // trimmed message.
    return what + QStringLiteral(" - ") + QString::number(db.ErrorCode()) + QStringLiteral(" - ")
        + db.ErrorMessage().trimmed();
}

/// Sets a field of a row read for editing; a field the row does not have is the step's failure,
/// never a change silently lost.
bool setField(RecordSet& rs, const QString& column, const QVariant& value, const QString& what, QString& problem)
{
    // Always edits row 0: every record set edited here is a single keyed row.
    if (rs.setValue(0, column, value))
        return true;
    problem = what + QStringLiteral(" - manca la colonna ") + column;
    return false;
}

/// Positions of every number in a ranking of the numbers with a counter (0 for the others).
std::array<qint64, 91> ranking(const RecordSetPtr& rs)
{
    // Each number's position is its 1-based row in the ranking, so the first row gives 1. A number
    // absent from the ranking or a null record set leaves 0. Numbers outside 0..90 are skipped.
    std::array<qint64, 91> positions {};
    if (!rs)
        return positions;
    for (int row = 0; row < rs->RecordCount(); ++row) {
        const qint64 n = rs->int64(row, QStringLiteral("ST03_NUMBER"));
        if (n >= 0 && n <= 90)
            positions[static_cast<size_t>(n)] = row + 1;
    }
    return positions;
}

/// Adds the draw to a totals row, created with only its key when missing, then recomputes its
/// sum and distance figures.
bool addToTotals(
    DbSQLite& db, const std::array<qint64, 27>& figures, const QString& prefix, qint64 anno, QString& problem)
{
    // The ST01_ prefix selects the single overall row; any other prefix selects the year's ST02
    // row. A missing row is inserted and read again. The second check catches an insert that still
    // leaves no readable row.
    const bool overall = prefix == QLatin1String("ST01_");
    const auto read = [&] { return overall ? mDB::GetRs_ST01() : mDB::GetRs_ST02(anno); };
    RecordSetPtr rs = read();
    if (!rs || rs->RecordCount() == 0) {
        if (!(overall ? mDB::Insert_ST01() : mDB::Insert_ST02(anno))) {
            problem = failure(db, prefix + QStringLiteral("totali"));
            return false;
        }
        rs = read();
    }
    if (!rs || rs->RecordCount() == 0) {
        problem = failure(db, prefix + QStringLiteral("totali"));
        return false;
    }
    const std::array<qint64, syncfigures::kTotalsCount> added = syncfigures::totalsAdded(figures);
    // Each totals column named by prefix plus suffix is raised by the matching figure from
    // totalsAdded. The first missing column stops the step before any update is written.
    for (size_t c = 0; c < added.size(); ++c) {
        const QString column = prefix + QString::fromLatin1(syncfigures::kTotalsSuffixes[c]);
        if (!setField(*rs, column, rs->int64(0, column) + added[c], prefix + QStringLiteral("totali"), problem))
            return false;
    }
    if (!db.UpdateRecord(*rs, 0) || !(overall ? mDB::Update_ST01_SOMME() : mDB::Update_ST02_SOMME(anno))) {
        problem = failure(db, prefix + QStringLiteral("totali"));
        return false;
    }
    return true;
}

/// Counts the draw for a number, overall (anno 0) or in its year.
bool countNumber(DbSQLite& db, const DrawRecord& draw, qint64 n, bool yearly, QString& problem)
{
    // The ST03 row is keyed by the number alone, and the ST04 row by the draw's year and the
    // number. A missing row is created with a count of 0 and then raised to 1 below.
    const QString prefix = yearly ? QStringLiteral("ST04_") : QStringLiteral("ST03_");
    const auto read = [&] { return yearly ? mDB::GetRs_ST04(draw.year, n) : mDB::GetRs_ST03(n); };
    RecordSetPtr rs = read();
    if (!rs || rs->RecordCount() == 0) {
        if (!(yearly ? mDB::Insert_ST04(draw.year, n, 0) : mDB::Insert_ST03(n, 0))) {
            problem = failure(db, prefix + QStringLiteral("contatori"));
            return false;
        }
        rs = read();
    }
    if (!rs || rs->RecordCount() == 0) {
        problem = failure(db, prefix + QStringLiteral("contatori"));
        return false;
    }
    const QString what = prefix + QStringLiteral("contatori");
    // The short-circuit stops at the first missing column, so problem names that column and the
    // row is not updated.
    if (!setField(*rs, prefix + QStringLiteral("COUNT"), rs->int64(0, prefix + QStringLiteral("COUNT")) + 1, what,
                  problem)
        || !setField(*rs, prefix + QStringLiteral("LAST"), draw.date.date(), what, problem)
        || !setField(*rs, prefix + QStringLiteral("LAST_ANNO"), draw.year, what, problem)
        || !setField(*rs, prefix + QStringLiteral("LAST_CONCORSO"), draw.drawNumber, what, problem))
        return false;
    if (!db.UpdateRecord(*rs, 0)) {
        problem = failure(db, prefix + QStringLiteral("contatori"));
        return false;
    }
    return true;
}

/// The delay rows of the draw: one backward scan over the draws stored before it.
bool writeDelays(DbSQLite& db, const DrawRecord& draw, QString& problem)
{
    // Draws strictly older than this one come newest first. That includes every draw of earlier
    // years and the earlier draws of the same year.
    auto older = db.prepare(
        QStringLiteral("select ES01_NUM1, ES01_NUM2, ES01_NUM3, ES01_NUM4, ES01_NUM5, ES01_NUM6 from ES01_ESTRAZIONI "
                       "where ES01_ANNO < ?1 or (ES01_ANNO = ?1 and ES01_CONCORSO < ?2) "
                       "order by ES01_ANNO desc, ES01_CONCORSO desc"));
    if (!older) {
        problem = failure(db, QStringLiteral("ST05_NUM_RITARDI"));
        return false;
    }
    // Only as far back as the oldest of the drawn numbers' previous appearances.
    std::bitset<91> unmet;
    // Each drawn number starts unmet; the scan clears a number when it meets that number in an
    // older draw. For example, if every drawn number appeared within the last three draws, only
    // three rows are read.
    for (qint64 n : draw.numbers) {
        if (n >= 1 && n <= 90)
            unmet.set(static_cast<size_t>(n));
    }
    std::vector<syncfigures::Numbers> rows;
    // The scan stops when every drawn number has been met or the older draws run out. A number
    // never drawn before therefore makes it read the whole history.
    for (bool more = unmet.any() && older->query({ draw.year, draw.drawNumber }); more && unmet.any();
         more = older->next()) {
        syncfigures::Numbers row {};
        for (int k = 0; k < 6; ++k) {
            row[static_cast<size_t>(k)] = older->columnInt64(k);
            if (row[static_cast<size_t>(k)] >= 1 && row[static_cast<size_t>(k)] <= 90)
                unmet.reset(static_cast<size_t>(row[static_cast<size_t>(k)]));
        }
        rows.push_back(row);
    }
    auto insert = db.prepare(QStringLiteral("insert into ST05_NUM_RITARDI (ST05_NUMBER, ST05_RITARDO) values (?, ?)"));
    if (!insert) {
        problem = failure(db, QStringLiteral("ST05_NUM_RITARDI"));
        return false;
    }
    // delayRows turns the drawn numbers and the rows read, newest first, into the rows appended to
    // ST05_NUM_RITARDI.
    for (const syncfigures::DelayRow& delay : syncfigures::delayRows(draw.numbers, rows)) {
        if (!insert->execute({ delay.number, delay.delay })) {
            problem = failure(db, QStringLiteral("ST05_NUM_RITARDI"));
            return false;
        }
    }
    return true;
}

/// Makes a position the stored one, on the caller's connection and transaction.
bool writePosition(DbSQLite& db, const Position& to, QString& problem)
{
    // Edits the existing position row; only when there is none is a row inserted.
    const QString what = QStringLiteral("UP01_SYNC");
    const RecordSetPtr position = mDB::GetRs_UP01();
    if (position && position->RecordCount() > 0) {
        if (!setField(*position, QStringLiteral("UP01_LAST_ANNO"), to.anno, what, problem)
            || !setField(*position, QStringLiteral("UP01_LAST_CONCORSO"), to.concorso, what, problem))
            return false;
        if (!db.UpdateRecord(*position, 0)) {
            problem = failure(db, what);
            return false;
        }
    } else if (!mDB::Insert_UP01(to.anno, to.concorso)) {
        problem = failure(db, what);
        return false;
    }
    return true;
}

} // namespace

Position readPosition(DbSQLite& db)
{
    // Binds the connection to this thread for the function's duration; each public function here
    // starts this way.
    const mDB::ThreadConnection use(db);
    Position position;
    if (const RecordSetPtr rs = mDB::GetRs_UP01(); rs && rs->RecordCount() > 0)
        position
            = { rs->int64(0, QStringLiteral("UP01_LAST_ANNO")), rs->int64(0, QStringLiteral("UP01_LAST_CONCORSO")) };
    // A missing row and a stored (0, 0) both come out as the default position, which is then
    // stored.
    if (position == Position {}) {
        position = { 2011, 0 };
        mDB::Insert_UP01(2011, 0);
    }
    return position;
}

std::optional<QDate> storedDrawDate(DbSQLite& db, const Position& position)
{
    const mDB::ThreadConnection use(db);
    const RecordSetPtr rs = mDB::GetRs_ESXX(position.anno, position.concorso);
    if (!rs || rs->RecordCount() == 0)
        return std::nullopt;
    const std::optional<QDateTime> date = rs->date(0, QStringLiteral("ES01_DATA"));
    // A null date and an invalid date both give none, just as a missing row does.
    if (!date || !date->date().isValid())
        return std::nullopt;
    return date->date();
}

bool updateLastDraw(DbSQLite& db, const DrawRecord& draw, QString& problem)
{
    // Only the prize and information rows change. The statistics, counters, delays and position
    // stay as they are, so rewriting a draw counts nothing twice.
    const mDB::ThreadConnection use(db);
    DbTransaction transaction(db);
    if (!transaction.isActive()) {
        problem = failure(db, QStringLiteral("transazione"));
        return false;
    }
    if (!mDB::Update_ES02(draw.year, draw.drawNumber, draw.date, draw.prizes)) {
        problem = failure(db, QStringLiteral("ES02_MONTEPREMI"));
        return false;
    }
    if (!mDB::Update_ES03(draw.year, draw.drawNumber, draw.date, draw.totalWinners, draw.totalAmount, draw.youtube)) {
        problem = failure(db, QStringLiteral("ES03_INFO"));
        return false;
    }
    if (!transaction.commit()) {
        problem = failure(db, QStringLiteral("commit"));
        return false;
    }
    return true;
}

bool storeNewDraw(DbSQLite& db, const DrawRecord& draw, QString& problem)
{
    const mDB::ThreadConnection use(db);
    // The duplicate check runs before the transaction opens, so a refused draw leaves nothing open
    // and nothing written.
    if (const RecordSetPtr stored = mDB::GetRs_ESXX(draw.year, draw.drawNumber); stored && stored->RecordCount() > 0) {
        problem = QStringLiteral("l'estrazione %1 del %2 è già nell'archivio").arg(draw.drawNumber).arg(draw.year);
        return false;
    }
    DbTransaction transaction(db);
    if (!transaction.isActive()) {
        problem = failure(db, QStringLiteral("transazione"));
        return false;
    }
    const std::optional<QDateTime> date = draw.date;
    const std::array<qint64, 6>& n = draw.numbers;
    if (!mDB::Insert_ES01(draw.year, draw.drawNumber, date, n[0], n[1], n[2], n[3], n[4], n[5], draw.jolly,
                          draw.superStar)) {
        problem = failure(db, QStringLiteral("ES01_ESTRAZIONI"));
        return false;
    }
    if (!mDB::Insert_ES02(draw.year, draw.drawNumber, date, draw.prizes)) {
        problem = failure(db, QStringLiteral("ES02_MONTEPREMI"));
        return false;
    }
    if (!mDB::Insert_ES03(draw.year, draw.drawNumber, date, draw.totalWinners, draw.totalAmount, draw.youtube)) {
        problem = failure(db, QStringLiteral("ES03_INFO"));
        return false;
    }

    // The ranks as they stood before this draw is counted.
    // Each reading is checked on its own: a later reading that succeeds clears the connection's error.
    const RecordSetPtr late = mDB::GetRs_ST03_Ritardatari(999);
    // A null record set without a connection error counts as an empty ranking, and ranking then
    // gives every number 0.
    if (!late && db.Error()) {
        problem = failure(db, QStringLiteral("classifiche"));
        return false;
    }
    const RecordSetPtr frequent = mDB::GetRs_ST03_Frequenti(999);
    if (!frequent && db.Error()) {
        problem = failure(db, QStringLiteral("classifiche"));
        return false;
    }
    const std::array<qint64, 91> latePositions = ranking(late);
    const std::array<qint64, 91> frequentPositions = ranking(frequent);
    const syncfigures::DrawFigures figures = syncfigures::drawFigures(n);
    // The row has 39 columns: the 27 figures, then two ranks for each drawn number. The k-th
    // number's late rank goes to column 27+2k and its frequent rank to 28+2k, so the first number
    // uses 27 and 28 and the sixth uses 37 and 38.
    std::array<qint64, 39> row {};
    std::copy(figures.begin(), figures.end(), row.begin());
    for (size_t k = 0; k < 6; ++k) {
        // A number outside 0..90 reads slot 0 instead of indexing past the arrays.
        const size_t index = n[k] >= 0 && n[k] <= 90 ? static_cast<size_t>(n[k]) : 0;
        row[27 + 2 * k] = latePositions[index];
        row[28 + 2 * k] = frequentPositions[index];
    }
    if (!mDB::Insert_ES04(draw.year, draw.drawNumber, date, row)) {
        problem = failure(db, QStringLiteral("ES04_STATS"));
        return false;
    }
    // The same figures go to the overall row and to the draw's year row.
    if (!addToTotals(db, figures, QStringLiteral("ST01_"), draw.year, problem)
        || !addToTotals(db, figures, QStringLiteral("ST02_"), draw.year, problem))
        return false;
    // The overall pass over the six numbers runs first, then the yearly pass, so twelve counter
    // rows are touched.
    for (bool yearly : { false, true }) {
        for (qint64 number : n) {
            if (!countNumber(db, draw, number, yearly, problem))
                return false;
        }
    }
    if (!writeDelays(db, draw, problem))
        return false;

    // The position is written last, so it names the draw only when every row before it was written
    // in the same transaction.
    if (!writePosition(db, { draw.year, draw.drawNumber }, problem))
        return false;
    if (!transaction.commit()) {
        problem = failure(db, QStringLiteral("commit"));
        return false;
    }
    return true;
}

std::optional<StoredDraw> storedDraw(DbSQLite& db, const Position& position)
{
    const mDB::ThreadConnection use(db);
    const RecordSetPtr rs = mDB::GetRs_ESXX(position.anno, position.concorso);
    if (!rs || rs->RecordCount() == 0)
        return std::nullopt;
    StoredDraw draw;
    // A null date leaves an invalid QDate; the numbers are still read.
    if (const std::optional<QDateTime> date = rs->date(0, QStringLiteral("ES01_DATA")))
        draw.date = date->date();
    for (int k = 0; k < 6; ++k)
        draw.numbers[static_cast<size_t>(k)] = rs->int64(0, QStringLiteral("ES01_NUM%1").arg(k + 1));
    draw.jolly = rs->int64(0, QStringLiteral("ES01_NUMJ"));
    draw.superStar = rs->int64(0, QStringLiteral("ES01_NUMSS"));
    return draw;
}

bool advancePosition(DbSQLite& db, const Position& position, QString& problem)
{
    // Changes only the position row; no draw row is read or checked here.
    const mDB::ThreadConnection use(db);
    DbTransaction transaction(db);
    if (!transaction.isActive()) {
        problem = failure(db, QStringLiteral("transazione"));
        return false;
    }
    if (!writePosition(db, position, problem))
        return false;
    if (!transaction.commit()) {
        problem = failure(db, QStringLiteral("commit"));
        return false;
    }
    return true;
}

} // namespace syncstore
