/*
 * Tests the SQLite connection wrapper against a fresh file in a temporary directory. Each test
 * starts from table T with two rows: row 1 fully filled, and row 2 holding '12abc' with NULL in
 * its other columns. The tests cover reads through materialised record sets, the error state kept
 * for each thread, busy deadlines, bound values, writing edited rows back, nested transaction
 * guards and prepared statements. They also cover maintenance calls, whose failures go to the fake
 * log as single lines, never to dialogs.
 */
#include "DbSQLite.h"
#include "AppVersion.h"
#include "Fakes.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

// If SetUp hits a fatal ASSERT, gtest skips the test body, so every test can rely on the file and
// both rows being there.
class DbSQLiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("test.s3db"));
        db.setDatabaseFile(path);
        ASSERT_TRUE(db.CreateDatabaseFile());
        // Five semicolon-separated statements go through one SQLExecute call, so that call runs
        // every statement in the text, not only the first.
        ASSERT_TRUE(db.SQLExecute(QStringLiteral("create table T (ID integer primary key, NAME text, AMOUNT real, "
                                                 "DAY text, N integer);"
                                                 "insert into T values (1, 'uno', 1.5, '2024-03-05', 7);"
                                                 "insert into T values (2, '12abc', NULL, NULL, NULL);")));
    }

    // Returns -1 when the select fails, so a failure is never mistaken for an empty table; the
    // alias C lets int64 find the column by name.
    int count(const QString& table = QStringLiteral("T"))
    {
        const RecordSetPtr rs = db.SQLSelect(QStringLiteral("select count(*) as C from ") + table);
        return rs ? static_cast<int>(rs->int64(0, QStringLiteral("C"))) : -1;
    }

    // Members are destroyed in reverse order, so db goes before dir and the connection ends before
    // the temporary directory deletes the file.
    QTemporaryDir dir;
    QString path;
    DbSQLite db;
};

TEST_F(DbSQLiteTest, RecordSetsAreMaterialisedWithColumnsFoundRegardlessOfCase)
{
    // The record set holds every row once returned, so RecordCount is known without stepping, and
    // column names are matched ignoring case ("name", "n", "Amount").
    const RecordSetPtr rs = db.SQLSelect(QStringLiteral("select * from T order by ID"));
    ASSERT_TRUE(rs);
    EXPECT_FALSE(db.Error());
    EXPECT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->FieldCount(), 5);
    EXPECT_EQ(rs->ColumnName(1), QStringLiteral("NAME"));
    EXPECT_EQ(rs->text(0, QStringLiteral("name")), QStringLiteral("uno"));
    EXPECT_EQ(rs->int64(0, QStringLiteral("n")), 7);
    EXPECT_DOUBLE_EQ(rs->real(0, QStringLiteral("Amount")), 1.5);
    // The getter decides the conversion, not the stored type: the real 1.5 reads as the text "1.5"
    // and as the integer 1.
    EXPECT_EQ(rs->text(0, QStringLiteral("AMOUNT")), QStringLiteral("1.5"));
    EXPECT_EQ(rs->int64(0, QStringLiteral("AMOUNT")), 1);
    EXPECT_EQ(rs->date(0, QStringLiteral("DAY"))->date(), QDate(2024, 3, 5));
    // NULL reads as SQLite converts it; text converts by its numeric prefix.
    EXPECT_EQ(rs->int64(1, QStringLiteral("N")), 0);
    // A NULL read as text gives a null QString, and read as a date it gives an empty optional
    // rather than an invalid date.
    EXPECT_EQ(rs->text(1, QStringLiteral("N")), QString());
    EXPECT_FALSE(rs->date(1, QStringLiteral("DAY")).has_value());
    EXPECT_TRUE(rs->isNull(1, QStringLiteral("AMOUNT")));
    // '12abc' reads as 12, from its numeric prefix.
    EXPECT_EQ(rs->int64(1, QStringLiteral("NAME")), 12);
    EXPECT_FALSE(rs->hasColumn(QStringLiteral("MISSING")));
    // A column that does not exist reads as 0 instead of failing the call.
    EXPECT_EQ(rs->int64(0, QStringLiteral("MISSING")), 0);

    // A query with no rows still gives a record set, not nullptr, and it keeps the statement's
    // five columns.
    const RecordSetPtr none = db.SQLSelect(QStringLiteral("select * from T where ID = 99"));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->RecordCount(), 0);
    EXPECT_EQ(none->FieldCount(), 5);
}

TEST_F(DbSQLiteTest, AFailedStatementSetsTheErrorStateAndTheNextSuccessClearsIt)
{
    // ErrorCode carries SQLite's result codes: 1 (SQLITE_ERROR) for the missing table, and 19
    // (SQLITE_CONSTRAINT) below for the duplicate ID 1.
    EXPECT_EQ(db.SQLSelect(QStringLiteral("select * from NOPE")), nullptr);
    EXPECT_TRUE(db.Error());
    EXPECT_EQ(db.ErrorCode(), 1);
    EXPECT_TRUE(db.ErrorMessage().contains(QStringLiteral("no such table")));
    EXPECT_FALSE(db.SQLExecute(QStringLiteral("insert into T (ID) values (1)")));
    EXPECT_EQ(db.ErrorCode(), 19); // constraint
    EXPECT_TRUE(db.SQLExecute(QStringLiteral("update T set N = 8 where ID = 1")));
    EXPECT_FALSE(db.Error());
}

TEST_F(DbSQLiteTest, ErrorStateIsKeptForEachThread)
{
    EXPECT_FALSE(db.SQLExecute(QStringLiteral("garbage")));
    // Starts as true, so a false value read on the other thread proves that thread saw its own
    // clear state, while this thread still sees its failure.
    DbError seenByOtherThread { true, -1, {} };
    std::thread other([&] { seenByOtherThread = db.lastError(); });
    other.join();
    EXPECT_FALSE(seenByOtherThread.error);
    EXPECT_TRUE(db.Error());
}

TEST_F(DbSQLiteTest, ConnectDoesNotCreateAMissingFile)
{
    // Connect opens only an existing file. The path stays absent, and a select on the unconnected
    // object gives nullptr.
    DbSQLite missing;
    const QString missingPath = dir.filePath(QStringLiteral("missing.s3db"));
    missing.setDatabaseFile(missingPath);
    EXPECT_FALSE(missing.Connect());
    EXPECT_TRUE(missing.Error());
    EXPECT_FALSE(missing.isConnected());
    EXPECT_FALSE(QFileInfo::exists(missingPath));
    EXPECT_EQ(missing.SQLSelect(QStringLiteral("select 1")), nullptr);
}

TEST_F(DbSQLiteTest, ATextHoldingNulIsRefusedBeforeAnyOfItRuns)
{
    // Without the check SQLite would run the first statement and stop at the NUL.
    const QString sql = QStringLiteral("insert into T (ID, NAME) values (3, 'tre');\n"
                                       "insert into T (ID, NAME) values (4, 'a")
        + QChar(u'\0') + QStringLiteral("b');");
    EXPECT_FALSE(db.SQLExecute(sql));
    EXPECT_EQ(db.ErrorCode(), 1);
    EXPECT_EQ(db.SQLSelect(sql), nullptr);
    EXPECT_EQ(db.prepare(sql), nullptr);
    // A count still at 2 shows that even the first insert, ID 3, did not run, although the NUL
    // sits only in the second statement.
    EXPECT_EQ(count(), 2);
}

TEST_F(DbSQLiteTest, ABusyDeadlineBoundsTheWaitForALockedFile)
{
    DbSQLite holder;
    holder.setDatabaseFile(path);
    ASSERT_TRUE(holder.Connect());
    // holder keeps its exclusive transaction open until the commit further down, so every
    // statement from waiting meets a locked file.
    ASSERT_TRUE(holder.SQLExecute(QStringLiteral("begin exclusive; insert into T (ID) values (9);")));

    DbSQLite waiting;
    waiting.setDatabaseFile(path);
    ASSERT_TRUE(waiting.Connect());
    QElapsedTimer clock;
    clock.start();
    // The deadline is a point in time, 300 ms from here, shared by all four selects. Together they
    // take about 300 ms, not four full busy waits; the bounds 250 and 3000 leave room for timing.
    waiting.setBusyDeadline(QDeadlineTimer(300));
    // Several statements share the one deadline.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(waiting.SQLSelect(QStringLiteral("select count(*) from T")), nullptr);
        EXPECT_EQ(waiting.ErrorCode(), 5); // SQLITE_BUSY
    }
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_LT(clock.elapsed(), 3000);

    // Once the lock goes, the usual wait applies again and the row is there.
    ASSERT_TRUE(holder.SQLExecute(QStringLiteral("commit")));
    waiting.clearBusyDeadline();
    const RecordSetPtr rows = waiting.SQLSelect(QStringLiteral("select count(*) as C from T"));
    ASSERT_TRUE(rows);
    // 3 counts the two fixture rows plus ID 9, which holder committed.
    EXPECT_EQ(rows->int64(0, QStringLiteral("C")), 3);
}

TEST_F(DbSQLiteTest, BoundValuesCarryQuotesAndNullsUnchanged)
{
    // The text carries a quote, a parenthesis and a comment marker. Reading it back unchanged,
    // with T still present, shows it went in as a bound value; QVariant() binds NULL.
    ASSERT_TRUE(db.execute(QStringLiteral("insert into T (ID, NAME, N) values (?, ?, ?)"),
                           { 3, QStringLiteral("l'amico'); drop table T; --"), QVariant() }));
    const RecordSetPtr rs = db.select(QStringLiteral("select NAME, N from T where ID = ?"), { 3 });
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->text(0, QStringLiteral("NAME")), QStringLiteral("l'amico'); drop table T; --"));
    EXPECT_TRUE(rs->isNull(0, QStringLiteral("N")));
    // ID is an integer primary key, so SQLite uses it as the rowid, and the last insert gives 3.
    EXPECT_EQ(db.lastInsertRowId(), 3);
    // A wrong number of values is refused rather than run half-bound.
    EXPECT_FALSE(db.execute(QStringLiteral("update T set N = ? where ID = ?"), { 1 }));
    EXPECT_TRUE(db.Error());
}

TEST_F(DbSQLiteTest, EditedRowsAreWrittenBackByRowid)
{
    // The rowid used for the write-back is kept out of the columns the caller sees, so hasColumn
    // on its internal name is false.
    const RecordSetPtr rs = db.SelectForEdit(QStringLiteral("T"), QStringLiteral("where ID = ?"), { 2 });
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_FALSE(rs->hasColumn(QStringLiteral("tvn_rowid__")));
    rs->setValue(0, QStringLiteral("n"), 42);
    rs->setValue(0, QStringLiteral("NAME"), QStringLiteral("due"));
    ASSERT_TRUE(db.UpdateRecord(*rs, 0));
    ASSERT_TRUE(db.Commit());
    const RecordSetPtr back = db.SQLSelect(QStringLiteral("select * from T where ID = 2"));
    EXPECT_EQ(back->int64(0, QStringLiteral("N")), 42);
    EXPECT_EQ(back->text(0, QStringLiteral("NAME")), QStringLiteral("due"));
    // Untouched rows and columns stay as they were.
    EXPECT_EQ(db.SQLSelect(QStringLiteral("select N from T where ID = 1"))->int64(0, QStringLiteral("N")), 7);
    // A plain select cannot be written back.
    RecordSet plain = *back;
    // A copy of a plain select has no rowid to write back by, so UpdateRecord refuses it.
    EXPECT_FALSE(db.UpdateRecord(plain, 0));
}

TEST_F(DbSQLiteTest, NestedTransactionsRollBackOnlyTheirOwnWrites)
{
    {
        // The guard begins a transaction, or a further level when one is open. Leaving its scope
        // without commit rolls back only its own level.
        DbTransaction outer(db);
        ASSERT_TRUE(outer.isActive());
        ASSERT_TRUE(db.SQLExecute(QStringLiteral("insert into T (ID) values (10)")));
        {
            DbTransaction inner(db);
            ASSERT_TRUE(inner.isActive());
            EXPECT_EQ(db.transactionDepth(), 2);
            ASSERT_TRUE(db.SQLExecute(QStringLiteral("insert into T (ID) values (11)")));
            // No commit: the guard rolls the savepoint back.
        }
        // Writers that commit after each statement do not end the enclosing transaction.
        EXPECT_TRUE(db.Commit());
        // A plain Commit inside the outer guard leaves its level open, so the depth stays 1 and
        // outer.commit still has work to do.
        EXPECT_EQ(db.transactionDepth(), 1);
        ASSERT_TRUE(outer.commit());
    }
    EXPECT_EQ(db.transactionDepth(), 0);
    // 3 is the fixture's two rows plus ID 10. ID 11 went with the inner guard's rollback.
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(db.SQLSelect(QStringLiteral("select * from T where ID = 11"))->RecordCount(), 0);

    {
        // This guard is never committed, so ID 12 is rolled back at the closing brace and the
        // count stays 3.
        DbTransaction abandoned(db);
        ASSERT_TRUE(db.SQLExecute(QStringLiteral("insert into T (ID) values (12)")));
    }
    EXPECT_EQ(count(), 3);
    EXPECT_TRUE(db.Commit()); // harmless outside a transaction
}

TEST_F(DbSQLiteTest, PreparedStatementRunsManyTimes)
{
    // The statement is compiled once, and each execute binds a new pair of values to it.
    const auto insert = db.prepare(QStringLiteral("insert into T (ID, N) values (?, ?)"));
    ASSERT_TRUE(insert);
    for (int id = 100; id < 110; ++id)
        ASSERT_TRUE(insert->execute({ id, id * 2 }));
    // The duplicate key fails this run and sets the connection's error state.
    EXPECT_FALSE(insert->execute({ 100, 0 })); // duplicate key
    EXPECT_TRUE(db.Error());
    const auto query = db.prepare(QStringLiteral("select ID, N from T where ID >= ? order by ID"));
    // query leaves the statement on its first row (ID 105), so the do-while reads before it calls
    // next. IDs 105 to 109 give five rows with N = 2 × ID.
    ASSERT_TRUE(query->query({ 105 }));
    int rows = 0;
    do {
        EXPECT_EQ(query->columnInt64(1), query->columnInt64(0) * 2);
        ++rows;
    } while (query->next());
    EXPECT_EQ(rows, 5);
}

// ---------------------------------------------------------------------------------------------
// Maintenance operations

TEST_F(DbSQLiteTest, CheckFiledExtistIgnoresCaseAndKeepsTheConnectionState)
{
    // "name" matches the column NAME. Because the connection was open, it is left open.
    EXPECT_TRUE(db.CheckFiledExtist(QStringLiteral("T"), QStringLiteral("name")));
    EXPECT_TRUE(db.isConnected()); // it was open: it stays open
    db.Close();
    // Starting closed, the connection is closed again afterwards. A missing table gives false with
    // no dialog.
    EXPECT_FALSE(db.CheckFiledExtist(QStringLiteral("NOPE"), QStringLiteral("NAME")));
    EXPECT_FALSE(db.isConnected());
    EXPECT_TRUE(fakes::dialogs().calls().empty());
}

TEST_F(DbSQLiteTest, CreateFieldAddsTheSizeOnlyWhenPositive)
{
    // The size goes in parentheses only when it is above zero: 0 and -4 give plain VARCHAR, 30
    // gives VARCHAR(30).
    EXPECT_TRUE(db.CreateField(QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("VARCHAR"), false, 0));
    EXPECT_TRUE(db.CreateField(QStringLiteral("T"), QStringLiteral("B"), QStringLiteral("VARCHAR"), false, -4));
    EXPECT_TRUE(db.CreateField(QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("VARCHAR"), true, 30));
    const RecordSetPtr info = db.SQLSelect(QStringLiteral("pragma table_info(T)"));
    QHash<QString, QString> types;
    for (int r = 0; r < info->RecordCount(); ++r)
        types.insert(info->text(r, QStringLiteral("name")), info->text(r, QStringLiteral("type")));
    EXPECT_EQ(types.value(QStringLiteral("A")), QStringLiteral("VARCHAR"));
    EXPECT_EQ(types.value(QStringLiteral("B")), QStringLiteral("VARCHAR"));
    EXPECT_EQ(types.value(QStringLiteral("C")), QStringLiteral("VARCHAR(30)"));
}

TEST_F(DbSQLiteTest, CreateFieldIfNotExistsReportsExistingAddedAndFailed)
{
    // Return codes: 0 means the column already exists, 1 means it was added, 2 means it failed.
    EXPECT_EQ(db.CreateFieldIfNotExists(QStringLiteral("T"), QStringLiteral("NAME"), QStringLiteral("TEXT"), false, 0),
              0);
    EXPECT_EQ(
        db.CreateFieldIfNotExists(QStringLiteral("T"), QStringLiteral("EXTRA"), QStringLiteral("INTEGER"), false, 0),
        1);
    EXPECT_TRUE(fakes::dialogs().calls().empty());
    EXPECT_EQ(db.CreateFieldIfNotExists(QStringLiteral("NOPE"), QStringLiteral("X"), QStringLiteral("TEXT"), false, 0),
              2);
    // Names that are not plain identifiers never reach the statement.
    EXPECT_EQ(db.CreateFieldIfNotExists(QStringLiteral("T"), QStringLiteral("X] TEXT; drop table T; --"),
                                        QStringLiteral("TEXT"), false, 0),
              2);
    // T keeps both rows, so the name holding SQL was refused and never ran.
    EXPECT_EQ(count(), 2);
    // The connection shows nothing itself: each failure is one log line with the real error.
    EXPECT_TRUE(fakes::dialogs().calls().empty());
    // Both failures, the missing table and the odd name, log exactly one line each, carrying the
    // routine name and SQLite code 1.
    const QStringList failures
        = fakes::log().lines().filter(QStringLiteral("Routine Error CreateField module DB - 1 - "));
    EXPECT_EQ(failures.size(), 2);
}

TEST_F(DbSQLiteTest, MaintenanceOnAFileThatCannotBeOpenedLogsTheRealError)
{
    DbSQLite broken;
    // The directory "missing" does not exist, so opening fails with 14 (SQLITE_CANTOPEN).
    // CreateFieldIfNotExists checks first and then tries to add, which gives two lines in that
    // order.
    broken.setDatabaseFile(dir.filePath(QStringLiteral("missing/none.s3db")));
    EXPECT_EQ(broken.CreateFieldIfNotExists(QStringLiteral("T"), QStringLiteral("X"), QStringLiteral("TEXT"), false, 0),
              2);
    EXPECT_TRUE(fakes::dialogs().calls().empty());
    const QStringList lines = fakes::log().lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Routine Error CheckFiledExtist module DB - 14 - ")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Routine Error CreateField module DB - 14 - ")))
        << lines[1].toStdString();
    // An unreadable file gives "0.0.0", and the object stays unconnected.
    EXPECT_EQ(broken.GetDatabaseVersion(), QStringLiteral("0.0.0"));
    EXPECT_FALSE(broken.isConnected());
}

TEST_F(DbSQLiteTest, SettingsTableHoldsTheVersionAndNoAccount)
{
    // The fixture has no settings table yet, so the version reads "0.0.0".
    EXPECT_EQ(db.GetDatabaseVersion(), QStringLiteral("0.0.0"));
    db.Close();
    // Called while closed, it creates the table with one row holding the current version and
    // leaves the connection closed again.
    ASSERT_TRUE(db.CreateTableSetting());
    EXPECT_FALSE(db.isConnected());
    EXPECT_EQ(db.GetDatabaseVersion(), AppVersion::VersioneMaxjMin());

    // A second call fails because the table exists; that one failure is logged as a single line
    // with code 1.
    EXPECT_FALSE(db.CreateTableSetting());
    EXPECT_TRUE(fakes::dialogs().calls().empty());
    EXPECT_EQ(fakes::log().lines().filter(QStringLiteral("Routine Error CreateTableSetting module DB - 1 - ")).size(),
              1);

    ASSERT_TRUE(db.Connect());
    const RecordSetPtr row = db.SQLSelect(QStringLiteral("select * from ST01_SETTINGS"));
    ASSERT_EQ(row->RecordCount(), 1);
    // The new row stores no account: both columns are NULL.
    EXPECT_TRUE(row->isNull(0, QStringLiteral("ST01_PASSUSER")));
    EXPECT_TRUE(row->isNull(0, QStringLiteral("ST01_PASSUSPASS")));

    // An old version is put in first, so the check after the update shows the current one was
    // written. The connection was open before, so it stays open.
    ASSERT_TRUE(db.SQLExecute(QStringLiteral("update ST01_SETTINGS set ST01_DBVERSION = '1.00'")));
    EXPECT_TRUE(db.UpdateDatabaseVersion());
    EXPECT_TRUE(db.isConnected());
    EXPECT_EQ(db.GetDatabaseVersion(), AppVersion::VersioneMaxjMin());

    // Without row 1: "0.0.0", and the update succeeds without changing anything.
    ASSERT_TRUE(db.SQLExecute(QStringLiteral("delete from ST01_SETTINGS")));
    // With no row left, the version reads "0.0.0". The update reports success and adds no row.
    EXPECT_EQ(db.GetDatabaseVersion(), QStringLiteral("0.0.0"));
    EXPECT_TRUE(db.UpdateDatabaseVersion());
    EXPECT_EQ(count(QStringLiteral("ST01_SETTINGS")), 0);
}

} // namespace
