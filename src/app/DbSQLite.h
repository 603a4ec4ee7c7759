#pragma once

#include "RecordSet.h"

#include <QDeadlineTimer>
#include <QString>
#include <QVariantList>

#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// The error state of one database operation.
struct DbError
{
    bool error = false;
    int code = 0;
    QString message;
};

/// A record for DbSQLite::InsertRecord: column names with their values, in order.
using DatabaseRecord = std::vector<std::pair<QString, QVariant>>;

class DbSQLite;

/// A statement prepared once and run many times with new bound values (for example every
/// column of a saved system). Belongs to the thread of its connection.
class PreparedStatement
{
public:
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    /// Binds the values (positions from 1) and runs the statement to its end, for writes.
    bool execute(const QVariantList& values);
    /// Binds the values and steps to the first row; then next() moves on. False at the end or on error.
    bool query(const QVariantList& values);
    bool next();
    qint64 columnInt64(int column) const;
    QString columnText(int column) const;
    bool columnIsNull(int column) const;

private:
    friend class DbSQLite;
    PreparedStatement(DbSQLite& db, sqlite3_stmt* statement);
    bool bindAll(const QVariantList& values);
    DbSQLite& m_db;
    sqlite3_stmt* m_statement = nullptr;
};

/// A connection to one SQLite file, with the three path and version texts the program keeps
/// on it. Statements are run as text (several may stand in one text) or with bound values;
/// selects come back as materialised record sets. The error state of the last operation is
/// kept for each thread that uses the connection and is also returned with each result.
///
/// Transactions nest: the outermost BEGIN starts a transaction, inner ones are savepoints.
/// Commit() completes a write made outside any explicit transaction and is harmless otherwise,
/// so writers that commit after each statement can be wrapped whole in one DbTransaction.
class DbSQLite
{
public:
    DbSQLite();
    ~DbSQLite();
    DbSQLite(const DbSQLite&) = delete;
    DbSQLite& operator=(const DbSQLite&) = delete;

    QString pathDb;
    QString currVersionDB;
    QString pathDbUser;

    /// The file the connection opens.
    void setDatabaseFile(const QString& nativePath) { m_file = nativePath; }
    const QString& databaseFile() const { return m_file; }

    /// Opens the file, which must exist. A read-only connection suits worker threads.
    bool Connect(bool readOnly = false);
    /// Creates the file when missing and opens it (seed tool and tests).
    bool CreateDatabaseFile();
    void Close();
    bool isConnected() const { return m_db != nullptr; }
    /// True when the open file reads as a database: a file of another kind opens all the same,
    /// and only its catalogue tells (the error state says why not).
    bool isReadable();

    /// While a deadline is set, a statement that finds the file locked by another connection
    /// waits only until that deadline, however many statements share it (the start-up bounds
    /// its whole wait this way). Without one each statement waits up to five seconds.
    void setBusyDeadline(const QDeadlineTimer& deadline);
    void clearBusyDeadline();

    /// Runs one or more statements and returns the rows of the last one that has columns;
    /// nullptr on error. A text holding U+0000 is refused whole before anything of it runs: no
    /// statement can carry that character (the value formatters turn what SQL text cannot carry
    /// into it, so that such a statement fails instead of running in part).
    RecordSetPtr SQLSelect(const QString& sql);
    /// Runs one or more statements; false on error.
    bool SQLExecute(const QString& sql);
    /// Completes a pending write outside an explicit transaction; harmless otherwise.
    bool Commit();

    /// The same with bound values (positions from 1); text from outside goes in this way.
    RecordSetPtr select(const QString& sql, const QVariantList& values);
    bool execute(const QString& sql, const QVariantList& values);
    std::unique_ptr<PreparedStatement> prepare(const QString& sql);

    /// Inserts one record into a table through bound values.
    bool InsertRecord(const QString& table, const DatabaseRecord& record);
    /// The rowid of the last successful insert on this connection.
    qint64 lastInsertRowId() const;
    /// Rows changed by the last write.
    int changes() const;

    /// Selects every column of a table's rows (tail: where/order clause with ? values) so that
    /// rows can be edited and written back by their rowid.
    RecordSetPtr SelectForEdit(const QString& table, const QString& tail = {}, const QVariantList& values = {});
    /// Writes the changed columns of one row back; true also when nothing changed.
    bool UpdateRecord(RecordSet& records, int row);

    bool BeginTransaction();
    bool CommitTransaction();
    bool RollbackTransaction();
    int transactionDepth() const { return m_depth; }

    /// The error state of this thread's last operation on the connection.
    bool Error() const { return lastError().error; }
    int ErrorCode() const { return lastError().code; }
    QString ErrorMessage() const { return lastError().message; }
    DbError lastError() const;

    // Maintenance operations. Each opens the connection when it is closed and closes it again
    // afterwards; an open connection stays open. They show nothing: a failure is logged and left
    // in the error state for the caller, who tells the player where one must be told.
    bool CheckFiledExtist(const QString& table, const QString& column);
    bool CreateField(const QString& table, const QString& column, const QString& type, bool flag, qint64 size);
    qint64
    CreateFieldIfNotExists(const QString& table, const QString& column, const QString& type, bool flag, qint64 size);
    bool CreateTableSetting();
    QString GetDatabaseVersion();
    bool UpdateDatabaseVersion();

    /// True for a plain SQL identifier (letters, digits, underscore; not starting with a digit).
    static bool isIdentifier(const QString& name);

    sqlite3* handle() const { return m_db; }

private:
    friend class PreparedStatement;
    bool open(int flags);
    void setError(int code, const QString& message);
    void setErrorFromDb(int code);
    void clearError();
    bool bindValues(sqlite3_stmt* statement, const QVariantList& values);
    RecordSetPtr run(const QString& sql, const QVariantList* values, std::vector<qint64>* rowIds);
    bool openForMaintenance(const QString& routine, bool& openedHere);
    void logFailure(const QString& routine) const;
    void applyBusyWait();
    void endMaintenance(bool openedHere);

    sqlite3* m_db = nullptr;
    QString m_file;
    int m_depth = 0;
    std::optional<QDeadlineTimer> m_busyDeadline;
    mutable std::mutex m_errorMutex;
    std::unordered_map<std::thread::id, DbError> m_errors;
};

/// Rolls back unless commit() is reached: wrap a group of writes that must land together.
class DbTransaction
{
public:
    explicit DbTransaction(DbSQLite& db);
    ~DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    /// False when the transaction could not be started.
    bool isActive() const { return m_active; }
    bool commit();
    void rollback();

private:
    DbSQLite& m_db;
    bool m_active = false;
};
