/*
 * Wraps one SQLite connection for the program's databases. The run routine compiles and steps
 * every statement in a text in turn and returns the rows of the last statement that has columns,
 * while PreparedStatement keeps one compiled statement for repeated binding and stepping. The last
 * error is kept per thread, and every call clears or sets it. Transactions nest through a depth
 * counter: the outermost level uses BEGIN/COMMIT and inner levels use numbered savepoints. The
 * maintenance routines open the connection only when it is closed and close it again afterwards.
 */
#include "DbSQLite.h"

#include "AppVersion.h"
#include "DebugLog.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace {

// The wait for a locked file when no deadline is set: SQLite retries for up to 5 seconds before it
// reports SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 5000;
// The alias given to rowid by SelectForEdit. When run is asked for row ids, a first column with
// this name is taken out of the visible columns.
const QString kRowIdColumn = QStringLiteral("tvn_rowid__");

const QString kNulRefused = QStringLiteral("l'istruzione contiene il carattere U+0000, che non si può usare");

/// Waits a little while the deadline has not passed; SQLite then tries the locked file again.
int waitUntilDeadline(void* deadline, int)
{
    // Returning 0 makes SQLite give up with SQLITE_BUSY, and returning 1 makes it retry. The sleep
    // is capped at 20 ms: with 7 ms left it sleeps 7 ms. A deadline that never expires reports -1
    // and is retried every 20 ms.
    const qint64 left = static_cast<const QDeadlineTimer*>(deadline)->remainingTime();
    if (left == 0)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(left < 0 || left > 20 ? 20 : left));
    return 1;
}

QVariant columnValue(sqlite3_stmt* statement, int column)
{
    // Maps the value's storage class to a QVariant, and SQL NULL becomes an invalid QVariant. Text
    // and blobs are copied with their byte length, so embedded zero bytes survive. The statement
    // must be positioned on a row.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                          sqlite3_column_bytes(statement, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    default:
        return {};
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// PreparedStatement

PreparedStatement::PreparedStatement(DbSQLite& db, sqlite3_stmt* statement)
    : m_db(db)
    , m_statement(statement)
{ }

PreparedStatement::~PreparedStatement()
{
    // The statement comes from a successful prepare, so the handle is always present.
    sqlite3_finalize(m_statement);
}

bool PreparedStatement::bindAll(const QVariantList& values)
{
    // A reset is needed before rebinding a statement that was left partway through its rows.
    // Clearing the old bindings first means bindValues sets every parameter afresh.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    return m_db.bindValues(m_statement, values);
}

bool PreparedStatement::execute(const QVariantList& values)
{
    if (!bindAll(values))
        return false;
    // Steps past every row and discards them, so an UPDATE or INSERT that also returns rows still
    // runs to completion.
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(m_statement);
    // Resets whether the statement succeeded or failed, so the next execute or query starts from
    // the beginning.
    sqlite3_reset(m_statement);
    if (rc != SQLITE_DONE) {
        m_db.setErrorFromDb(rc);
        return false;
    }
    m_db.clearError();
    return true;
}

bool PreparedStatement::query(const QVariantList& values)
{
    if (!bindAll(values))
        return false;
    // Binds the values and moves to the first row. A true result means a row is ready for the
    // column readers, and next() then moves on to the following rows.
    return next();
}

bool PreparedStatement::next()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) {
        m_db.clearError();
        return true;
    }
    // Both the end of the rows and an error reset the statement, so it can be bound and run again.
    // A false result tells these two apart only through the connection's last error.
    if (rc == SQLITE_DONE)
        m_db.clearError();
    else
        m_db.setErrorFromDb(rc);
    sqlite3_reset(m_statement);
    return false;
}

qint64 PreparedStatement::columnInt64(int column) const
{
    return RecordSet::toInt64(columnValue(m_statement, column));
}

QString PreparedStatement::columnText(int column) const
{
    return RecordSet::toText(columnValue(m_statement, column));
}

bool PreparedStatement::columnIsNull(int column) const
{
    // Checks the storage class directly, because the QVariant conversions may turn NULL into 0 or
    // an empty text.
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

// ---------------------------------------------------------------------------------------------
// DbSQLite: connection and error state

DbSQLite::DbSQLite() = default;

DbSQLite::~DbSQLite()
{
    Close();
}

bool DbSQLite::open(int flags)
{
    // Any previous handle is closed first, which rolls back its open transaction and resets the
    // depth.
    Close();
    if (m_file.isEmpty()) {
        setError(SQLITE_CANTOPEN, QStringLiteral("nessun file di database indicato"));
        return false;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(m_file.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open may still return a handle that holds the message. That handle is closed
        // here, and a null handle makes sqlite3_close a no-op.
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        setError(rc, message);
        return false;
    }
    // Turns extended result codes off, so error codes and comparisons such as SQLITE_BUSY use the
    // primary codes only.
    sqlite3_extended_result_codes(db, 0);
    m_db = db;
    // The busy wait belongs to the handle, so it has to be installed again on each new connection.
    applyBusyWait();
    m_depth = 0;
    clearError();
    return true;
}

bool DbSQLite::Connect(bool readOnly)
{
    return open(readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
}

bool DbSQLite::CreateDatabaseFile()
{
    return open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

bool DbSQLite::isReadable()
{
    // Reading the schema fails on a file that is not a database. A readable but empty database
    // still returns one row.
    return SQLSelect(QStringLiteral("select count(*) from sqlite_master")) != nullptr;
}

void DbSQLite::setBusyDeadline(const QDeadlineTimer& deadline)
{
    // The handler receives a pointer into m_busyDeadline itself. A later deadline assigned to the
    // same member is seen without reinstalling the handler.
    m_busyDeadline = deadline;
    applyBusyWait();
}

void DbSQLite::clearBusyDeadline()
{
    m_busyDeadline.reset();
    applyBusyWait();
}

void DbSQLite::applyBusyWait()
{
    if (!m_db)
        return;
    // sqlite3_busy_timeout replaces any busy handler installed earlier, so clearing the deadline
    // really switches back to the fixed 5-second wait.
    if (m_busyDeadline)
        sqlite3_busy_handler(m_db, waitUntilDeadline, &*m_busyDeadline);
    else
        sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
}

void DbSQLite::Close()
{
    if (!m_db)
        return;
    // Rolls back both a transaction counted by m_depth and one begun with raw SQL, which shows up
    // as autocommit being off.
    if (m_depth > 0 || !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    // sqlite3_close_v2 postpones the real close until any PreparedStatement still alive has been
    // finalized.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_depth = 0;
}

DbError DbSQLite::lastError() const
{
    // Errors are keyed by thread, so each thread sees only the result of its own last call. A
    // thread with no entry gets a default DbError, meaning no error.
    std::lock_guard lock(m_errorMutex);
    const auto it = m_errors.find(std::this_thread::get_id());
    return it == m_errors.end() ? DbError {} : it->second;
}

void DbSQLite::setError(int code, const QString& message)
{
    std::lock_guard lock(m_errorMutex);
    m_errors[std::this_thread::get_id()] = DbError { true, code, message };
}

void DbSQLite::setErrorFromDb(int code)
{
    setError(code, m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(code)));
}

void DbSQLite::clearError()
{
    std::lock_guard lock(m_errorMutex);
    m_errors[std::this_thread::get_id()] = DbError {};
}

// ---------------------------------------------------------------------------------------------
// Statements

bool DbSQLite::bindValues(sqlite3_stmt* statement, const QVariantList& values)
{
    // The number of values must match the parameters exactly. Three values for "where a = ? and b
    // = ?" fail with SQLITE_RANGE and "3 valori per 2 parametri".
    if (values.size() != sqlite3_bind_parameter_count(statement)) {
        setError(SQLITE_RANGE,
                 QStringLiteral("%1 valori per %2 parametri")
                     .arg(values.size())
                     .arg(sqlite3_bind_parameter_count(statement)));
        return false;
    }
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        // SQLite numbers its parameters from 1.
        const int position = i + 1;
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(statement, position);
        } else {
            switch (v.typeId()) {
            // Every integer-like type, bool included, is bound as a 64-bit integer through
            // toLongLong, so true is stored as 1.
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Long:
            case QMetaType::Short:
                rc = sqlite3_bind_int64(statement, position, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(statement, position, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite copy the data, which is needed because the local
                // buffer dies at the end of this block.
                rc = sqlite3_bind_blob(statement, position, bytes.constData(), static_cast<int>(bytes.size()),
                                       SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDate:
                // Dates are stored as ISO text, yyyy-MM-dd. Date-times use a space separator and
                // whole seconds, with no time zone.
                rc = sqlite3_bind_text(statement, position, v.toDate().toString(Qt::ISODate).toUtf8().constData(), -1,
                                       SQLITE_TRANSIENT);
                break;
            case QMetaType::QDateTime:
                rc = sqlite3_bind_text(
                    statement, position,
                    v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8().constData(), -1,
                    SQLITE_TRANSIENT);
                break;
            // Every other type, QString included, is bound as UTF-8 text through toString, with
            // its byte length.
            default: {
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text(statement, position, text.constData(), static_cast<int>(text.size()),
                                       SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) {
            setErrorFromDb(rc);
            return false;
        }
    }
    return true;
}

RecordSetPtr DbSQLite::run(const QString& sql, const QVariantList* values, std::vector<qint64>* rowIds)
{
    if (!m_db) {
        setError(SQLITE_MISUSE, QStringLiteral("database non connesso"));
        return nullptr;
    }
    if (sql.contains(QChar(u'\0'))) {
        setError(SQLITE_ERROR, kNulRefused);
        return nullptr;
    }
    // Each prepare compiles one statement from the UTF-8 text and moves tail past it. The loop
    // ends when the whole text has been consumed.
    const QByteArray text = sql.toUtf8();
    const char* tail = text.constData();
    const char* const end = text.constData() + text.size();
    QStringList columns;
    std::vector<QVariant> cells;
    bool haveRows = false;
    bool bound = false;

    while (tail < end) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(m_db, tail, static_cast<int>(end - tail), &statement, &tail);
        if (rc != SQLITE_OK) {
            setErrorFromDb(rc);
            sqlite3_finalize(statement);
            return nullptr;
        }
        // Blank text or a lone comment compiles to no statement and is skipped.
        if (!statement)
            continue; // blank text or a lone comment
        // The values are bound only to the first real statement, and later statements in the same
        // text run without parameters. In "insert ... values (?); select last_insert_rowid()" the
        // value goes to the insert.
        if (values && !bound) {
            bound = true;
            if (!bindValues(statement, *values)) {
                sqlite3_finalize(statement);
                return nullptr;
            }
        }
        const int columnCount = sqlite3_column_count(statement);
        QStringList names;
        std::vector<QVariant> rows;
        std::vector<qint64> ids;
        // The row ids are split off only when the caller asked for them and the first column
        // carries the reserved alias.
        const bool withRowId
            = rowIds && columnCount > 0 && kRowIdColumn == QString::fromUtf8(sqlite3_column_name(statement, 0));
        for (int c = withRowId ? 1 : 0; c < columnCount; ++c)
            names << QString::fromUtf8(sqlite3_column_name(statement, c));
        // Cells are stored row after row in one flat vector, with the same column order as names.
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            if (withRowId)
                ids.push_back(sqlite3_column_int64(statement, 0));
            for (int c = withRowId ? 1 : 0; c < columnCount; ++c)
                rows.push_back(columnValue(statement, c));
        }
        if (rc != SQLITE_DONE) {
            setErrorFromDb(rc);
            sqlite3_finalize(statement);
            return nullptr;
        }
        sqlite3_finalize(statement);
        // Only statements with columns replace the result, so "select ...; update ..." returns the
        // select's rows. A select that yields zero rows still sets the column names.
        if (columnCount > 0) {
            columns = names;
            cells = std::move(rows);
            if (rowIds)
                *rowIds = std::move(ids);
            haveRows = true;
        }
    }
    clearError();
    // Success with no result columns gives an empty RecordSet rather than nullptr, so callers can
    // tell it apart from failure.
    if (!haveRows)
        return std::make_shared<RecordSet>();
    return std::make_shared<RecordSet>(columns, std::move(cells));
}

RecordSetPtr DbSQLite::SQLSelect(const QString& sql)
{
    return run(sql, nullptr, nullptr);
}

bool DbSQLite::SQLExecute(const QString& sql)
{
    return run(sql, nullptr, nullptr) != nullptr;
}

RecordSetPtr DbSQLite::select(const QString& sql, const QVariantList& values)
{
    return run(sql, &values, nullptr);
}

bool DbSQLite::execute(const QString& sql, const QVariantList& values)
{
    return run(sql, &values, nullptr) != nullptr;
}

// Only the first statement in the text is compiled, because the tail is not requested. Blank text
// yields no statement and is reported as SQLITE_MISUSE.
std::unique_ptr<PreparedStatement> DbSQLite::prepare(const QString& sql)
{
    if (!m_db) {
        setError(SQLITE_MISUSE, QStringLiteral("database non connesso"));
        return nullptr;
    }
    if (sql.contains(QChar(u'\0'))) {
        setError(SQLITE_ERROR, kNulRefused);
        return nullptr;
    }
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &statement, nullptr);
    if (rc != SQLITE_OK || !statement) {
        setErrorFromDb(rc == SQLITE_OK ? SQLITE_MISUSE : rc);
        sqlite3_finalize(statement);
        return nullptr;
    }
    clearError();
    return std::unique_ptr<PreparedStatement>(new PreparedStatement(*this, statement));
}

bool DbSQLite::Commit()
{
    // Commits only a transaction opened outside the BeginTransaction counter, for example a raw
    // "BEGIN" run through SQLExecute. A counted transaction is left for CommitTransaction, and
    // autocommit mode has nothing to commit.
    if (!m_db || m_depth > 0 || sqlite3_get_autocommit(m_db))
        return true;
    const int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        setErrorFromDb(rc);
        return false;
    }
    return true;
}

bool DbSQLite::InsertRecord(const QString& table, const DatabaseRecord& record)
{
    // Table and column names are written into the SQL text, so they must pass isIdentifier. The
    // values travel as parameters.
    if (!isIdentifier(table) || record.empty()) {
        setError(SQLITE_ERROR, QStringLiteral("record non valido per la tabella ") + table);
        return false;
    }
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const auto& [name, value] : record) {
        if (!isIdentifier(name)) {
            setError(SQLITE_ERROR, QStringLiteral("nome di colonna non valido ") + name);
            return false;
        }
        names << name;
        marks << QStringLiteral("?");
        values << value;
    }
    return execute(QStringLiteral("insert into %1 (%2) values (%3)")
                       .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   values);
}

qint64 DbSQLite::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int DbSQLite::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

RecordSetPtr DbSQLite::SelectForEdit(const QString& table, const QString& tail, const QVariantList& values)
{
    if (!isIdentifier(table)) {
        setError(SQLITE_ERROR, QStringLiteral("nome di tabella non valido ") + table);
        return nullptr;
    }
    std::vector<qint64> ids;
    // Builds "select rowid as tvn_rowid__, * from T " followed by the tail, which may hold where
    // or order clauses whose ? marks take the values. The captured rowids let UpdateRecord write
    // each row back.
    const QString sql = QStringLiteral("select rowid as %1, * from %2 %3").arg(kRowIdColumn, table, tail);
    RecordSetPtr records = run(sql, &values, &ids);
    if (records)
        records->setSource(table, std::move(ids));
    return records;
}

bool DbSQLite::UpdateRecord(RecordSet& records, int row)
{
    if (!records.isEditable() || row < 0 || row >= records.RecordCount()) {
        setError(SQLITE_MISUSE, QStringLiteral("la riga non si può riscrivere: non viene da una tabella"));
        return false;
    }
    // Only the columns that were changed are written. When a row has no changes, the call succeeds
    // without running any SQL.
    const QStringList changed = records.changedColumns(row);
    if (changed.isEmpty()) {
        clearError();
        return true;
    }
    QStringList assignments;
    QVariantList values;
    for (const QString& name : changed) {
        assignments << QStringLiteral("%1 = ?").arg(name);
        values << records.value(row, name);
    }
    // The rowid goes last, matching the final ? of the where clause.
    values << records.rowId(row);
    const bool ok = execute(QStringLiteral("update %1 set %2 where rowid = ?")
                                .arg(records.sourceTable(), assignments.join(QStringLiteral(", "))),
                            values);
    // The change marks are cleared only on success, so a failed write can be retried.
    if (ok)
        records.clearChanges(row);
    return ok;
}

// ---------------------------------------------------------------------------------------------
// Transactions

bool DbSQLite::BeginTransaction()
{
    // Three nested calls run BEGIN, SAVEPOINT tvn_sp1 and SAVEPOINT tvn_sp2 in that order, leaving
    // the depth at 3.
    const QString sql = m_depth == 0 ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT tvn_sp%1").arg(m_depth);
    if (!SQLExecute(sql))
        return false;
    ++m_depth;
    return true;
}

bool DbSQLite::CommitTransaction()
{
    if (m_depth <= 0) {
        setError(SQLITE_MISUSE, QStringLiteral("nessuna transazione da confermare"));
        return false;
    }
    // When the outermost COMMIT fails, its error is saved, the whole transaction is rolled back,
    // and the error is restored. The caller then sees why the commit failed rather than the
    // rollback's result.
    if (m_depth == 1) {
        if (!SQLExecute(QStringLiteral("COMMIT"))) {
            const DbError failure = lastError();
            RollbackTransaction();
            setError(failure.code, failure.message);
            return false;
        }
        m_depth = 0;
        return true;
    }
    // An inner commit releases the savepoint named after depth-1: at depth 3 it releases tvn_sp2,
    // and the depth becomes 2.
    if (!SQLExecute(QStringLiteral("RELEASE tvn_sp%1").arg(m_depth - 1)))
        return false;
    --m_depth;
    return true;
}

bool DbSQLite::RollbackTransaction()
{
    if (m_depth <= 0) {
        setError(SQLITE_MISUSE, QStringLiteral("nessuna transazione da annullare"));
        return false;
    }
    // The failure that led here stays the last error, for the caller to report.
    const DbError failure = lastError();
    bool ok = false;
    if (m_depth == 1) {
        ok = SQLExecute(QStringLiteral("ROLLBACK"));
    } else {
        const QString name = QStringLiteral("tvn_sp%1").arg(m_depth - 1);
        // Rolling back to the savepoint keeps it open, so it is released right after. The outer
        // transaction then goes on without it.
        ok = SQLExecute(QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(name));
    }
    // The depth drops even when the SQL fails, so it keeps matching the caller's count of
    // BeginTransaction calls.
    --m_depth;
    // Needed because a successful SQLExecute clears the thread's error.
    if (ok && failure.error)
        setError(failure.code, failure.message);
    return ok;
}

// m_active is false when BEGIN failed. In that case commit returns false and the destructor does
// nothing.
DbTransaction::DbTransaction(DbSQLite& db)
    : m_db(db)
    , m_active(db.BeginTransaction())
{ }

// A transaction that was never committed is rolled back when the object goes out of scope.
DbTransaction::~DbTransaction()
{
    rollback();
}

bool DbTransaction::commit()
{
    if (!m_active)
        return false;
    // Marked inactive before committing, so a failed commit is not rolled back a second time.
    // CommitTransaction has already undone the outermost level.
    m_active = false;
    return m_db.CommitTransaction();
}

void DbTransaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    m_db.RollbackTransaction();
}

// ---------------------------------------------------------------------------------------------
// Maintenance operations

bool DbSQLite::isIdentifier(const QString& name)
{
    // A letter or underscore followed by up to 127 letters, digits or underscores. "ST01_SETTINGS"
    // passes, while "1x" and "a b" fail.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,127}$"));
    return pattern.match(name).hasMatch();
}

void DbSQLite::logFailure(const QString& routine) const
{
    TIRVANA_LOG(QStringLiteral("Routine Error %1 module DB - ").arg(routine) + QString::number(ErrorCode())
                + QStringLiteral(" - ") + ErrorMessage());
}

// An open connection is reused as it is. Otherwise Connect() opens one, and openedHere lets
// endMaintenance close only a connection opened here.
bool DbSQLite::openForMaintenance(const QString& routine, bool& openedHere)
{
    openedHere = false;
    if (isConnected())
        return true;
    if (!Connect()) {
        logFailure(routine);
        return false;
    }
    openedHere = true;
    return true;
}

void DbSQLite::endMaintenance(bool openedHere)
{
    if (openedHere)
        Close();
}

bool DbSQLite::CheckFiledExtist(const QString& table, const QString& column)
{
    bool openedHere = false;
    if (!openForMaintenance(QStringLiteral("CheckFiledExtist"), openedHere))
        return false;
    bool found = false;
    if (!isIdentifier(table)) {
        setError(SQLITE_ERROR, QStringLiteral("nome di tabella non valido ") + table);
    } else {
        const RecordSetPtr records
            = SQLSelect(QStringLiteral(" select *") + QStringLiteral(" from ") + table + QStringLiteral(" limit 1"));
        if (records) {
            for (int c = 0; c < records->FieldCount() && !found; ++c)
                found = records->ColumnName(c).compare(column, Qt::CaseInsensitive) == 0;
        }
    }
    endMaintenance(openedHere);
    return found;
}

bool DbSQLite::CreateField(const QString& table, const QString& column, const QString& type, bool, qint64 size)
{
    bool openedHere = false;
    if (!openForMaintenance(QStringLiteral("CreateField"), openedHere))
        return false;
    // The type is written into the SQL, so it is limited to letters, digits, underscores and
    // spaces. "CHAR" with size 30 becomes "CHAR(30)".
    static const QRegularExpression typePattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_ ]{0,63}$"));
    bool ok = false;
    if (!isIdentifier(table) || !isIdentifier(column) || !typePattern.match(type).hasMatch()) {
        setError(SQLITE_ERROR, QStringLiteral("nome non valido in ALTER TABLE: %1.%2 %3").arg(table, column, type));
    } else {
        QString sql = QStringLiteral(" ALTER TABLE [") + table + QStringLiteral("]") + QStringLiteral(" ADD COLUMN [")
            + column + QStringLiteral("] ") + type;
        if (size > 0)
            sql += QStringLiteral("(") + QString::number(size) + QStringLiteral(")");
        ok = SQLExecute(sql);
    }
    if (!ok) {
        logFailure(QStringLiteral("CreateField"));
    } else {
        Commit();
    }
    endMaintenance(openedHere);
    return ok;
}

qint64 DbSQLite::CreateFieldIfNotExists(
    const QString& table, const QString& column, const QString& type, bool flag, qint64 size)
{
    if (CheckFiledExtist(table, column))
        return 0;
    // Returns 0 when the column exists, 1 when it was added and 2 when adding it failed. A
    // connection failure makes both steps fail, which gives 2.
    return CreateField(table, column, type, flag, size) ? 1 : 2;
}

bool DbSQLite::CreateTableSetting()
{
    bool openedHere = false;
    if (!openForMaintenance(QStringLiteral("CreateTableSetting"), openedHere))
        return false;
    const QString crlf = QStringLiteral("\r\n");
    const QString sql = QStringLiteral("CREATE TABLE [ST01_SETTINGS] (") + crlf
        + QStringLiteral("[ST01_ID] INTEGER PRIMARY KEY NOT NULL,") + crlf
        + QStringLiteral("[ST01_PASSREQ] INTEGER NULL,") + crlf + QStringLiteral("[ST01_PASSUSER] CHAR(30) NULL,")
        + crlf + QStringLiteral("[ST01_PASSUSPASS] CHAR(30) NULL,") + crlf
        + QStringLiteral("[ST01_DBVERSION] CHAR(20) NULL") + crlf + QStringLiteral(")") + crlf;
    if (!SQLExecute(sql)) {
        logFailure(QStringLiteral("CreateTableSetting"));
        endMaintenance(openedHere);
        return false;
    }
    Commit();
    // The program has no login: the user-name and password columns stay NULL.
    InsertRecord(QStringLiteral("ST01_SETTINGS"),
                 { { QStringLiteral("ST01_ID"), QStringLiteral("1") },
                   { QStringLiteral("ST01_PASSREQ"), QStringLiteral("1") },
                   { QStringLiteral("ST01_DBVERSION"), AppVersion::VersioneMaxjMin() } });
    Commit();
    endMaintenance(openedHere);
    return true;
}

QString DbSQLite::GetDatabaseVersion()
{
    bool openedHere = false;
    if (!openForMaintenance(QStringLiteral("GetDatabaseVersion"), openedHere))
        return QStringLiteral("0.0.0");
    QString version = QStringLiteral("0.0.0");
    const QString nl = QStringLiteral("\r\n");
    const RecordSetPtr records
        = SQLSelect(QStringLiteral("select ST01_DBVERSION") + nl + QStringLiteral("from ST01_SETTINGS") + nl
                    + QStringLiteral("where ST01_ID = 1") + nl);
    if (records && records->RecordCount() > 0)
        version = records->text(0, QStringLiteral("ST01_DBVERSION"));
    endMaintenance(openedHere);
    return version;
}

bool DbSQLite::UpdateDatabaseVersion()
{
    bool openedHere = false;
    if (!openForMaintenance(QStringLiteral("UpdateDatabaseVersion"), openedHere))
        return false;
    // Stamps the settings row with the current major.minor version. Commit then ends any
    // transaction left open by raw SQL.
    const bool ok = execute(QStringLiteral("update ST01_SETTINGS\r\nset ST01_DBVERSION = ?\r\nwhere ST01_ID = '1'\r\n"),
                            { AppVersion::VersioneMaxjMin() });
    if (ok)
        Commit();
    endMaintenance(openedHere);
    return ok;
}
