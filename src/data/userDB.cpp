/*
 * Stores the user's own data in a SQLite file reached through the module connection uDB: saved
 * systems (an SS01 header with numbered SS02 columns), algorithms (AL01) with ordered rules
 * (AL02), one row of printer calibration (IM01) and the file's version in IM00_SETTINGS. Most
 * readers and writers build literal SQL with dbframe::Statement and hand it to dbframe::runReader,
 * runWriter or runScalar. A few use prepared statements with ? parameters. Steps that must succeed
 * or fail together run inside one dbframe::Operation, which commits only when every step before it
 * has returned true: saving or deleting a system, deleting an algorithm, swapping two rule
 * positions and adding missing columns.
 */
#include "userDB.h"

#include "DbFrame.h"
#include "DebugLog.h"
#include "SchemaInfo.h"
#include "mDB.h"
#include "mFunz.h"

#include <QLocale>

#include <algorithm>
#include <functional>
#include <variant>

namespace userDB {

// The module's one connection; every function here except the file-based SaveSystem reaches it
// only through connection().
std::unique_ptr<DbSQLite> uDB;

using dbframe::Statement;

namespace {

DbSQLite& connection()
{
    return dbframe::connectionOrClosed(uDB);
}

/// "limit n;" when n is not 0, as a reader's last line.
void addLimit(Statement& sql, qint64 rowLimit)
{
    // Any non-zero value adds the line. A negative one such as -1 gives "limit -1;", which SQLite
    // reads as no upper bound, the same as 0.
    if (rowLimit != 0)
        sql << QStringLiteral("limit ") + QString::number(rowLimit) + QStringLiteral(";");
}

// ---- SS01_SISTEMI ----------------------------------------------------------------------------------

using HeaderValue = std::variant<qint64, QString, std::optional<QDateTime>>;

/// The 75 stored values of a header, in the order of the insert.
std::vector<std::pair<const char*, HeaderValue>> headerValues(const SS01_SISTEMI& s)
{
    // Names and values travel together in one vector, so the two passes in insertHeader always put
    // the column list and the value list in the same order. A new header column needs only one
    // entry here.
    return {
        { "SS01_DATA", s.SS01_DATA },
        { "SS01_NOME", s.SS01_NOME },
        { "SS01_TOT_NUMERI", s.SS01_TOT_NUMERI },
        { "SS01_NUMERI", s.SS01_NUMERI },
        { "SS01_IDX_GARANZIA", s.SS01_IDX_GARANZIA },
        { "SS01_GARANZIA_DEL", s.SS01_GARANZIA_DEL },
        { "SS01_GARANZIA_CON", s.SS01_GARANZIA_CON },
        { "SS01_TOT_COLONNE", s.SS01_TOT_COLONNE },
        { "SS01_SOMMA_MIN_MAX", s.SS01_SOMMA_MIN_MAX },
        { "SS01_SOMMA_MIN_VAL", s.SS01_SOMMA_MIN_VAL },
        { "SS01_SOMMA_MAX_VAL", s.SS01_SOMMA_MAX_VAL },
        { "SS01_PARI_DISP", s.SS01_PARI_DISP },
        { "SS01_PARI_DISP_06", s.SS01_PARI_DISP_06 },
        { "SS01_PARI_DISP_15", s.SS01_PARI_DISP_15 },
        { "SS01_PARI_DISP_24", s.SS01_PARI_DISP_24 },
        { "SS01_PARI_DISP_33", s.SS01_PARI_DISP_33 },
        { "SS01_PARI_DISP_42", s.SS01_PARI_DISP_42 },
        { "SS01_PARI_DISP_51", s.SS01_PARI_DISP_51 },
        { "SS01_PARI_DISP_60", s.SS01_PARI_DISP_60 },
        { "SS01_DISTANZA_MIN", s.SS01_DISTANZA_MIN },
        { "SS01_DISTANZA_MIN_VAL", s.SS01_DISTANZA_MIN_VAL },
        { "SS01_DISTANZA_MAX", s.SS01_DISTANZA_MAX },
        { "SS01_DISTANZA_MAX_VAL", s.SS01_DISTANZA_MAX_VAL },
        { "SS01_GRP_01_15", s.SS01_GRP_01_15 },
        { "SS01_GRP_01_15_MIN", s.SS01_GRP_01_15_MIN },
        { "SS01_GRP_01_15_MAX", s.SS01_GRP_01_15_MAX },
        { "SS01_GRP_16_30", s.SS01_GRP_16_30 },
        { "SS01_GRP_16_30_MIN", s.SS01_GRP_16_30_MIN },
        { "SS01_GRP_16_30_MAX", s.SS01_GRP_16_30_MAX },
        { "SS01_GRP_31_45", s.SS01_GRP_31_45 },
        { "SS01_GRP_31_45_MIN", s.SS01_GRP_31_45_MIN },
        { "SS01_GRP_31_45_MAX", s.SS01_GRP_31_45_MAX },
        { "SS01_GRP_46_60", s.SS01_GRP_46_60 },
        { "SS01_GRP_46_60_MIN", s.SS01_GRP_46_60_MIN },
        { "SS01_GRP_46_60_MAX", s.SS01_GRP_46_60_MAX },
        { "SS01_GRP_61_75", s.SS01_GRP_61_75 },
        { "SS01_GRP_61_75_MIN", s.SS01_GRP_61_75_MIN },
        { "SS01_GRP_61_75_MAX", s.SS01_GRP_61_75_MAX },
        { "SS01_GRP_76_90", s.SS01_GRP_76_90 },
        { "SS01_GRP_76_90_MIN", s.SS01_GRP_76_90_MIN },
        { "SS01_GRP_76_90_MAX", s.SS01_GRP_76_90_MAX },
        { "SS01_GRP_01_30", s.SS01_GRP_01_30 },
        { "SS01_GRP_01_30_MIN", s.SS01_GRP_01_30_MIN },
        { "SS01_GRP_01_30_MAX", s.SS01_GRP_01_30_MAX },
        { "SS01_GRP_31_60", s.SS01_GRP_31_60 },
        { "SS01_GRP_31_60_MIN", s.SS01_GRP_31_60_MIN },
        { "SS01_GRP_31_60_MAX", s.SS01_GRP_31_60_MAX },
        { "SS01_GRP_61_90", s.SS01_GRP_61_90 },
        { "SS01_GRP_61_90_MIN", s.SS01_GRP_61_90_MIN },
        { "SS01_GRP_61_90_MAX", s.SS01_GRP_61_90_MAX },
        { "SS01_GRP_01_45", s.SS01_GRP_01_45 },
        { "SS01_GRP_01_45_MIN", s.SS01_GRP_01_45_MIN },
        { "SS01_GRP_01_45_MAX", s.SS01_GRP_01_45_MAX },
        { "SS01_GRP_46_90", s.SS01_GRP_46_90 },
        { "SS01_GRP_46_90_MIN", s.SS01_GRP_46_90_MIN },
        { "SS01_GRP_46_90_MAX", s.SS01_GRP_46_90_MAX },
        { "SS01_GEMELLI", s.SS01_GEMELLI },
        { "SS01_GEMELLI_MIN", s.SS01_GEMELLI_MIN },
        { "SS01_GEMELLI_MAX", s.SS01_GEMELLI_MAX },
        { "SS01_FISSA1", s.SS01_FISSA1 },
        { "SS01_FISSA1_NUM", s.SS01_FISSA1_NUM },
        { "SS01_FISSA2", s.SS01_FISSA2 },
        { "SS01_FISSA2_NUM", s.SS01_FISSA2_NUM },
        { "SS01_GRUPPO1", s.SS01_GRUPPO1 },
        { "SS01_GRUPPO1_MIN", s.SS01_GRUPPO1_MIN },
        { "SS01_GRUPPO1_MAX", s.SS01_GRUPPO1_MAX },
        { "SS01_GRUPPO1_NUMS", s.SS01_GRUPPO1_NUMS },
        { "SS01_GRUPPO2", s.SS01_GRUPPO2 },
        { "SS01_GRUPPO2_MIN", s.SS01_GRUPPO2_MIN },
        { "SS01_GRUPPO2_MAX", s.SS01_GRUPPO2_MAX },
        { "SS01_GRUPPO2_NUMS", s.SS01_GRUPPO2_NUMS },
        { "SS01_GRUPPO3", s.SS01_GRUPPO3 },
        { "SS01_GRUPPO3_MIN", s.SS01_GRUPPO3_MIN },
        { "SS01_GRUPPO3_MAX", s.SS01_GRUPPO3_MAX },
        { "SS01_GRUPPO3_NUMS", s.SS01_GRUPPO3_NUMS },
    };
}

// Each alternative of the variant picks its formatter. A date goes through SqlDateFormat and is
// written as a date.
QString sqlValue(const HeaderValue& value)
{
    if (const auto* n = std::get_if<qint64>(&value))
        return mDB::SqlInteger(*n);
    if (const auto* text = std::get_if<QString>(&value))
        return mDB::SqlString(*text);
    return mDB::SqlDateFormat(std::get<std::optional<QDateTime>>(value));
}

// Eight placeholders, bound in saveSystemOn as system id, column number and the six numbers, in
// that order.
const QString kColumnInsert = QStringLiteral(
    "insert into SS02_COLONNE\r\n(SS02_ID_SS01\r\n, SS02_NCOL\r\n, SS02_NUM1\r\n, SS02_NUM2\r\n, SS02_NUM3\r\n"
    ", SS02_NUM4\r\n, SS02_NUM5\r\n, SS02_NUM6\r\n) values (\r\n  ?\r\n, ?\r\n, ?\r\n, ?\r\n, ?\r\n, ?\r\n, ?\r\n"
    ", ?\r\n);\r\n");

} // namespace

// ---- File structure and version ------------------------------------------------------------------

bool ChekIfTableExists(const QString& name)
{
    // The table name is bound as a parameter and trimmed first, so " SS01_SISTEMI " still matches.
    const RecordSetPtr rows = connection().select(
        QStringLiteral("select name\r\nfrom sqlite_master\r\nwhere type='table'\r\nand name=?\r\n;\r\n"),
        { name.trimmed() });
    return rows && rows->RecordCount() > 0;
}

QString GetDatabaseVersion()
{
    // Empty string both when the read fails and when row 1 is missing.
    const RecordSetPtr rows = connection().SQLSelect(QStringLiteral("select * from IM00_SETTINGS where IM00_ID = 1"));
    if (!rows || rows->RecordCount() < 1)
        return {};
    return rows->text(0, QStringLiteral("IM00_VERSION"));
}

bool AggiornaVersioneDatabase(const QString& version)
{
    // The version is bound as a parameter, so a quote in it needs no doubling. Only the outer
    // blanks are trimmed.
    DbSQLite& db = connection();
    // The statement's own result decides: a failed update is never committed as a success.
    if (!db.execute(QStringLiteral("update IM00_SETTINGS\r\nset IM00_VERSION = ?\r\nwhere IM00_ID = 1\r\n;\r\n"),
                    { version.trimmed() })
        || !db.Commit()) {
        TIRVANA_LOG(QStringLiteral("userDB.AggiornaVersioneDatabase - ErrorCode: ") + QString::number(db.ErrorCode())
                    + QStringLiteral(" - ErrorMessage: ") + db.ErrorMessage().trimmed());
        return false;
    }
    return true;
}

QStringList MissingTables()
{
    QStringList missing;
    DbSQLite& db = connection();
    // sqlite_master lists every table of the file; a failed read is logged and returns an empty
    // list, the same result as nothing missing.
    const RecordSetPtr present = db.SQLSelect(QStringLiteral("select name from sqlite_master where type = 'table'"));
    if (!present) {
        dbframe::logError(db, QStringLiteral("userDB.MissingTables - "));
        return missing;
    }
    QStringList names;
    for (int r = 0; r < present->RecordCount(); ++r)
        names << present->text(r, QStringLiteral("name"));
    // IM00_SETTINGS is skipped here because CreateSettingsTable makes it, together with its row 1.
    // Names are compared case-sensitively.
    for (const QString& table : schema::userTables()) {
        if (table != QLatin1String("IM00_SETTINGS") && !names.contains(table))
            missing << table;
    }
    return missing;
}

bool CreateSettingsTable()
{
    Statement create;
    create << QStringLiteral("CREATE TABLE [IM00_SETTINGS] (")
           << QStringLiteral("[IM00_ID] INTEGER  PRIMARY KEY AUTOINCREMENT NOT NULL,")
           << QStringLiteral("[IM00_VERSION] VARCHAR(10)  NULL") << QStringLiteral(")");
    Statement insert;
    insert << QStringLiteral("insert into [IM00_SETTINGS]") << QStringLiteral("([IM00_ID],[IM00_VERSION])")
           << QStringLiteral("values") << QStringLiteral("(1, '1.00')");
    // The insert runs only when the create succeeded. The two writers are not wrapped in an
    // Operation.
    return dbframe::runWriter(connection(), create, QString()) && dbframe::runWriter(connection(), insert, QString());
}

bool UpgradeSavedSystems()
{
    DbSQLite& db = connection();
    const QString table = QStringLiteral("SS01_SISTEMI");
    const RecordSetPtr columns = db.select(QStringLiteral("select name from pragma_table_info(?)"), { table });
    if (!columns || columns->RecordCount() == 0) {
        if (columns)
            TIRVANA_LOG(QStringLiteral("userDB.UpgradeSavedSystems - no table ") + table);
        else
            dbframe::logError(db, QStringLiteral("userDB.UpgradeSavedSystems - "));
        return false;
    }
    QStringList present;
    // Names are upper-cased on both sides of the comparison, so a column stored as ss01_nome
    // counts as present.
    for (int r = 0; r < columns->RecordCount(); ++r)
        present << columns->text(r, QStringLiteral("name")).toUpper();
    dbframe::Operation operation(db, QStringLiteral("userDB.UpgradeSavedSystems"));
    if (!operation.isActive())
        return false;
    // Each declared column not yet in the table is added with its declaration; the first failing
    // alter returns false before the commit.
    for (const schema::ColumnDeclaration& column : schema::userTableColumns(table)) {
        if (present.contains(column.name.toUpper()))
            continue;
        Statement alter;
        alter << QStringLiteral("alter table [%1]").arg(table)
              << QStringLiteral("add COLUMN [%1] %2;").arg(column.name, column.declaration);
        if (!dbframe::runWriter(db, alter, QString()))
            return false;
    }
    return operation.commit();
}

// ---- Columns --------------------------------------------------------------------------------------

bool Insert_SS02(const SS02_COLONNE& c)
{
    Statement sql;
    sql << QStringLiteral("insert into SS02_COLONNE") << QStringLiteral("(SS02_ID_SS01")
        << QStringLiteral(", SS02_NCOL") << QStringLiteral(", SS02_NUM1") << QStringLiteral(", SS02_NUM2")
        << QStringLiteral(", SS02_NUM3") << QStringLiteral(", SS02_NUM4") << QStringLiteral(", SS02_NUM5")
        << QStringLiteral(", SS02_NUM6") << QStringLiteral(") values (")
        << QStringLiteral("  ") + mDB::SqlInteger(c.SS02_ID_SS01);
    // The seven remaining values follow in the order of the column list above.
    for (const qint64 value :
         { c.SS02_NCOL, c.SS02_NUM1, c.SS02_NUM2, c.SS02_NUM3, c.SS02_NUM4, c.SS02_NUM5, c.SS02_NUM6 })
        sql << QStringLiteral(", ") + mDB::SqlInteger(value);
    sql << QStringLiteral(");");
    return dbframe::runWriter(connection(), sql, QStringLiteral("INSERT INTO SS02_COLONNE"));
}

// A system's columns by column number; rowLimit 0 returns them all.
RecordSetPtr GetRs_SS02(qint64 systemId, qint64 rowLimit)
{
    Statement sql;
    sql << QStringLiteral("select *") << QStringLiteral("from SS02_COLONNE")
        << QStringLiteral("where SS02_ID_SS01 = ") + mDB::SqlInteger(systemId)
        << QStringLiteral("order by SS02_NCOL asc");
    addLimit(sql, rowLimit);
    return dbframe::runReader(connection(), sql);
}

qint64 CountColonne_SS02(qint64 systemId)
{
    DbSQLite& db = connection();
    const auto query = db.prepare(QStringLiteral("select count(*) from SS02_COLONNE where SS02_ID_SS01 = ?"));
    // -1 tells a failed prepare or query apart from a system with no columns, which gives 0.
    if (!query || !query->query({ systemId })) {
        dbframe::logError(db);
        return -1;
    }
    return query->columnInt64(0);
}

bool GetColonne_SS02(qint64 systemId, std::vector<ClsColonna>& columns)
{
    DbSQLite& db = connection();
    // The count serves only to reserve space; a failed count stops the read before the select is
    // prepared.
    const qint64 count = CountColonne_SS02(systemId);
    if (count < 0)
        return false;
    const auto query = db.prepare(QStringLiteral("select SS02_NCOL, SS02_NUM1, SS02_NUM2, SS02_NUM3, SS02_NUM4, "
                                                 "SS02_NUM5, SS02_NUM6 from SS02_COLONNE where SS02_ID_SS01 = ? "
                                                 "order by SS02_NCOL asc"));
    if (!query) {
        dbframe::logError(db);
        return false;
    }
    std::vector<ClsColonna> read;
    read.reserve(static_cast<size_t>(count));
    // query() runs the statement and reports whether a first row exists, and next() moves on. The
    // loop ends on the first false, whether the rows ran out or a step failed.
    for (bool row = query->query({ systemId }); row; row = query->next()) {
        read.push_back({ query->columnInt64(1), query->columnInt64(0), query->columnInt64(2), query->columnInt64(3),
                         query->columnInt64(4), query->columnInt64(5), query->columnInt64(6) });
    }
    // The error flag tells the two ways the loop can end apart. On failure the caller's vector is
    // left untouched, because it is assigned only at the end.
    if (db.Error()) {
        dbframe::logError(db);
        return false;
    }
    columns = std::move(read);
    return true;
}

bool Delete_SS02(qint64 systemId)
{
    Statement sql;
    // Removes every column of the system at once.
    sql << QStringLiteral("delete from SS02_COLONNE")
        << QStringLiteral("where SS02_ID_SS01 = ") + QString::number(systemId) << QStringLiteral(";");
    return dbframe::runWriter(connection(), sql, QStringLiteral("DELETE SS02_COLONNE"));
}

// ---- Headers --------------------------------------------------------------------------------------

RecordSetPtr GetRs_SS01(qint64 rowLimit)
{
    Statement sql;
    // Newest systems first; systems of the same date by identifier, ascending.
    sql << QStringLiteral("select *") << QStringLiteral("from SS01_SISTEMI")
        << QStringLiteral("order by SS01_DATA desc, SS01_ID asc");
    addLimit(sql, rowLimit);
    return dbframe::runReader(connection(), sql);
}

namespace {

bool insertHeader(DbSQLite& db, const SS01_SISTEMI& header)
{
    const auto values = headerValues(header);
    Statement sql;
    sql << QStringLiteral("insert into SS01_SISTEMI");
    // The first name opens the parenthesis and every later one is preceded by a comma. The value
    // pass below follows the same rule with two blanks.
    for (size_t i = 0; i < values.size(); ++i)
        sql << (i == 0 ? QStringLiteral("(") : QStringLiteral(", ")) + QString::fromLatin1(values[i].first);
    sql << QStringLiteral(") values (");
    for (size_t i = 0; i < values.size(); ++i)
        sql << (i == 0 ? QStringLiteral("  ") : QStringLiteral(", ")) + sqlValue(values[i].second);
    sql << QStringLiteral(");");
    return dbframe::runWriter(db, sql, QStringLiteral("INSERT INTO SS01_SISTEMI"));
}

// The callback is called once for each index 0..count-1, so a caller can produce columns one at a
// time without holding them all. Returns the new system id, or -1 after any failed step, in which
// case nothing is committed.
qint64 saveSystemOn(DbSQLite& db, const SS01_SISTEMI& header, std::size_t count,
                    const std::function<ClsColonna(std::size_t)>& column)
{
    dbframe::Operation operation(db, QStringLiteral("userDB.SaveSystem"));
    if (!operation.isActive() || !insertHeader(db, header))
        return -1;
    // The identifier of this very insert: a failed insert can never lend another system's.
    const qint64 systemId = db.lastInsertRowId();
    // Prepared once and run once per column with new bindings.
    const auto insert = db.prepare(kColumnInsert);
    if (!insert) {
        dbframe::logError(db);
        return -1;
    }
    const QString label = QStringLiteral("INSERT INTO SS02_COLONNE");
    for (std::size_t i = 0; i < count; ++i) {
        const ClsColonna c = column(i);
        // Bound in the order of the placeholders of kColumnInsert.
        if (!insert->execute({ systemId, c.ID, c.Num1, c.Num2, c.Num3, c.Num4, c.Num5, c.Num6 })) {
            dbframe::logError(db);
            return -1;
        }
        operation.holdLabel(label);
    }
    // The id is returned only when the whole operation commits.
    return operation.commit() ? systemId : -1;
}

} // namespace

bool Insert_SS01(const SS01_SISTEMI& header)
{
    // Writes the header alone, outside any Operation; SaveSystem writes the header and its columns
    // together.
    return insertHeader(connection(), header);
}

qint64 GetRs_LastSS01()
{
    Statement sql;
    sql << QStringLiteral("select SS01_ID") << QStringLiteral("from SS01_SISTEMI")
        << QStringLiteral("order by SS01_ID desc") << QStringLiteral("limit 1;");
    // The highest header id. -1 is the fallback passed to runScalar.
    return dbframe::runScalar(connection(), sql, QStringLiteral("SS01_ID"), -1);
}

bool Delete_SS01(qint64 systemId)
{
    Statement sql;
    sql << QStringLiteral("delete from SS01_SISTEMI") << QStringLiteral("where SS01_ID = ") + QString::number(systemId)
        << QStringLiteral(";");
    return dbframe::runWriter(connection(), sql, QStringLiteral("DELETE SS01_SISTEMI"));
}

bool Update_SS01(qint64 systemId, const QString& name)
{
    Statement sql;
    sql << QStringLiteral("update SS01_SISTEMI") << QStringLiteral("set SS01_NOME = ") + mDB::SqlString(name)
        << QStringLiteral("where SS01_ID = ") + mDB::SqlInteger(systemId) << QStringLiteral(";");
    return dbframe::runWriter(connection(), sql, QStringLiteral("UPDATE SS01_SISTEMI"));
}

qint64 SaveSystem(const SS01_SISTEMI& header, const std::vector<ClsColonna>& columns)
{
    // Adapts the vector to the callback form; count is the vector's size, so the index never
    // passes its end.
    return saveSystemOn(connection(), header, columns.size(), [&columns](std::size_t i) { return columns[i]; });
}

qint64 SaveSystem(const QString& databaseFile, const SS01_SISTEMI& header, std::size_t count,
                  const std::function<ClsColonna(std::size_t)>& column)
{
    // A connection of its own for this call, opened on the given file, so the module connection is
    // not used.
    DbSQLite db;
    db.setDatabaseFile(databaseFile);
    if (!db.Connect()) {
        dbframe::logError(db, QStringLiteral("userDB.SaveSystem - "));
        return -1;
    }
    return saveSystemOn(db, header, count, column);
}

bool DeleteSystem(qint64 systemId)
{
    dbframe::Operation operation(connection(), QStringLiteral("userDB.DeleteSystem"));
    // Columns go first, then the header. The chain stops at the first false and skips the commit,
    // so the header is never removed alone.
    return operation.isActive() && Delete_SS02(systemId) && Delete_SS01(systemId) && operation.commit();
}

// ---- Algorithms -----------------------------------------------------------------------------------

RecordSetPtr GetRs_AL01(qint64 rowLimit)
{
    // Algorithms by name, ascending; rowLimit 0 returns them all.
    Statement sql;
    sql << QStringLiteral("select *") << QStringLiteral("from AL01_ALGORITMI")
        << QStringLiteral("order by AL01_NOME asc");
    addLimit(sql, rowLimit);
    return dbframe::runReader(connection(), sql);
}

qint64 GetRs_LastAL01()
{
    Statement sql;
    sql << QStringLiteral("select AL01_ID") << QStringLiteral("from AL01_ALGORITMI")
        << QStringLiteral("order by AL01_ID desc") << QStringLiteral("limit 1;");
    // The highest algorithm id, with -1 as the fallback passed to runScalar.
    return dbframe::runScalar(connection(), sql, QStringLiteral("AL01_ID"), -1);
}

bool Insert_AL01(const AL01_ALGORITMI& a)
{
    Statement sql;
    sql << QStringLiteral("insert into AL01_ALGORITMI") << QStringLiteral("(AL01_DATA, AL01_NOME, AL01_DESCR)")
        << QStringLiteral("values") << QStringLiteral("( ") + mDB::SqlDateFormat(a.AL01_DATA)
        << QStringLiteral(", ") + mDB::SqlString(a.AL01_NOME) << QStringLiteral(", ") + mDB::SqlString(a.AL01_DESCR)
        << QStringLiteral(");");
    return dbframe::runWriter(connection(), sql, QStringLiteral("INSERT INTO AL01_ALGORITMI"));
}

bool Update_AL01(const AL01_ALGORITMI& a)
{
    Statement sql;
    sql << QStringLiteral("update AL01_ALGORITMI")
        << QStringLiteral("set AL01_DATA = ") + mDB::SqlDateFormat(a.AL01_DATA)
        << QStringLiteral(", AL01_NOME = ") + mDB::SqlString(a.AL01_NOME)
        << QStringLiteral(", AL01_DESCR = ") + mDB::SqlString(a.AL01_DESCR)
        << QStringLiteral("where AL01_ID = ") + mDB::SqlInteger(a.AL01_ID) << QStringLiteral(";");
    return dbframe::runWriter(connection(), sql, QStringLiteral("update AL01_ALGORITMI"));
}

bool Delete_AL01(const AL01_ALGORITMI& a)
{
    Statement sql;
    sql << QStringLiteral("delete from AL01_ALGORITMI")
        << QStringLiteral("where AL01_ID = ") + QString::number(a.AL01_ID) << QStringLiteral(";");
    return dbframe::runWriter(connection(), sql, QStringLiteral("DELETE AL01_ALGORITMI"));
}

// ---- Rules ----------------------------------------------------------------------------------------

RecordSetPtr GetRs_AL02(const AL01_ALGORITMI& a)
{
    Statement sql;
    sql << QStringLiteral("select *") << QStringLiteral("from AL02_REGOLE")
        << QStringLiteral("where AL02_ID_AL01 = ") + mDB::SqlInteger(a.AL01_ID)
        << QStringLiteral("order by AL02_POS asc") << QStringLiteral(";");
    return dbframe::runReader(connection(), sql);
}

qint64 GetRs_LastAL02()
{
    Statement sql;
    sql << QStringLiteral("select AL02_ID") << QStringLiteral("from AL02_REGOLE")
        << QStringLiteral("order by AL02_ID desc") << QStringLiteral("limit 1;");
    return dbframe::runScalar(connection(), sql, QStringLiteral("AL02_ID"), -1);
}

double GetRs_LastPosAL02(qint64 algorithmId)
{
    Statement sql;
    // The largest position among the algorithm's rules. The fallback 0 is passed for an algorithm
    // with no rules, and the value is converted to double.
    sql << QStringLiteral("select AL02_POS") << QStringLiteral("from AL02_REGOLE")
        << QStringLiteral("where AL02_ID_AL01 = ") + mDB::SqlInteger(algorithmId)
        << QStringLiteral("order by AL02_POS desc") << QStringLiteral("limit 1;");
    return static_cast<double>(dbframe::runScalar(connection(), sql, QStringLiteral("AL02_POS"), 0));
}

bool Insert_AL02(const AL02_REGOLE& r)
{
    Statement sql;
    sql << QStringLiteral("insert into AL02_REGOLE")
        << QStringLiteral("(AL02_ID_AL01, AL02_POS, AL02_COMANDO, AL02_TIPO, AL02_DAL, AL02_AL)")
        << QStringLiteral("values") << QStringLiteral("( ") + mDB::SqlInteger(r.AL02_ID_AL01)
        << QStringLiteral(", ") + mDB::SqlDecimal(r.AL02_POS, 0)
        << QStringLiteral(", ") + mDB::SqlInteger(r.AL02_COMANDO) << QStringLiteral(", ") + mDB::SqlInteger(r.AL02_TIPO)
        << QStringLiteral(", ") + mDB::SqlInteger(r.AL02_DAL) << QStringLiteral(", ") + mDB::SqlInteger(r.AL02_AL)
        << QStringLiteral(");");
    return dbframe::runWriter(connection(), sql, QStringLiteral("INSERT INTO AL02_REGOLE"));
}

bool Update_AL02(const AL02_REGOLE& r)
{
    Statement sql;
    sql << QStringLiteral("update AL02_REGOLE") << QStringLiteral("set AL02_POS = ") + mDB::SqlDecimal(r.AL02_POS, 0)
        << QStringLiteral(", AL02_COMANDO = ") + mDB::SqlInteger(r.AL02_COMANDO)
        << QStringLiteral(", AL02_TIPO = ") + mDB::SqlInteger(r.AL02_TIPO)
        << QStringLiteral(", AL02_DAL = ") + mDB::SqlInteger(r.AL02_DAL)
        << QStringLiteral(", AL02_AL = ") + mDB::SqlInteger(r.AL02_AL)
        << QStringLiteral("where AL02_ID = ") + mDB::SqlInteger(r.AL02_ID) << QStringLiteral(";");
    return dbframe::runWriter(connection(), sql, QStringLiteral("update AL02_REGOLE"));
}

bool Delete_AL02(const AL01_ALGORITMI& a)
{
    Statement sql;
    // Removes every rule of the algorithm by its owner id; the overload below removes one rule by
    // its own id.
    sql << QStringLiteral("delete from AL02_REGOLE")
        << QStringLiteral("where AL02_ID_AL01 = ") + QString::number(a.AL01_ID) << QStringLiteral(";");
    return dbframe::runWriter(connection(), sql, QStringLiteral("DELETE AL02_REGOLE con AL01_ID"));
}

bool Delete_AL02(const AL02_REGOLE& r)
{
    Statement sql;
    sql << QStringLiteral("delete from AL02_REGOLE") << QStringLiteral("where AL02_ID = ") + QString::number(r.AL02_ID)
        << QStringLiteral(";");
    return dbframe::runWriter(connection(), sql, QStringLiteral("DELETE AL02_REGOLE con AL02_ID"));
}

qint64 InsertAlgorithm(const AL01_ALGORITMI& algorithm)
{
    // lastInsertRowId is read on the same connection right after the insert, so it is the id of
    // this row; -1 when the insert fails.
    return Insert_AL01(algorithm) ? connection().lastInsertRowId() : -1;
}

qint64 InsertRule(const AL02_REGOLE& rule)
{
    return Insert_AL02(rule) ? connection().lastInsertRowId() : -1;
}

bool DeleteAlgorithm(const AL01_ALGORITMI& algorithm)
{
    dbframe::Operation operation(connection(), QStringLiteral("userDB.DeleteAlgorithm"));
    // Rules are removed before their algorithm; the chain stops at the first false and skips the
    // commit.
    return operation.isActive() && Delete_AL02(algorithm) && Delete_AL01(algorithm) && operation.commit();
}

bool SwapRulePositions(AL02_REGOLE& moved, AL02_REGOLE& neighbour)
{
    // The swap is made on copies so the caller's rules change only after the commit. Example:
    // moved at position 3 and neighbour at 4 are written as 4 and 3; on failure both keep 3 and 4.
    AL02_REGOLE first = moved;
    AL02_REGOLE second = neighbour;
    std::swap(first.AL02_POS, second.AL02_POS);
    dbframe::Operation operation(connection(), QStringLiteral("userDB.SwapRulePositions"));
    if (!operation.isActive() || !Update_AL02(first) || !Update_AL02(second) || !operation.commit())
        return false;
    moved = first;
    neighbour = second;
    return true;
}

// ---- Printer calibration --------------------------------------------------------------------------

std::optional<IM01_IMP_STAMPANTE> GetClass_IM01()
{
    Statement sql;
    // The calibration is read from row 1 only.
    sql << QStringLiteral("select *") << QStringLiteral("from IM01_IMP_STAMPANTE")
        << QStringLiteral("where IM01_ID = 1") << QStringLiteral("limit 1;");
    const RecordSetPtr rows = dbframe::runReader(connection(), sql);
    // nullopt only when the read fails.
    if (!rows)
        return std::nullopt;
    const auto real = [&rows](const char* name) { return rows->real(0, QString::fromLatin1(name)); };
    IM01_IMP_STAMPANTE r;
    r.IM01_ID = rows->int64(0, QStringLiteral("IM01_ID"));
    r.IM01_ZOOMX = real("IM01_ZOOMX");
    r.IM01_ZOOMY = real("IM01_ZOOMY");
    r.IM01_SCHED_LARGHEZZA = real("IM01_SCHED_LARGHEZZA");
    r.IM01_SCHED_ALTEZZA = real("IM01_SCHED_ALTEZZA");
    r.IM01_OFFSET_LEFT = real("IM01_OFFSET_LEFT");
    r.IM01_OFFSET_TOP = real("IM01_OFFSET_TOP");
    r.IM01_COL_LARGHEZZA = real("IM01_COL_LARGHEZZA");
    r.IM01_COL_ALTEZZA = real("IM01_COL_ALTEZZA");
    r.IM01_COL_INI_X = real("IM01_COL_INI_X");
    r.IM01_COL_INI_Y = real("IM01_COL_INI_Y");
    r.IM01_COL_DIST_Y = real("IM01_COL_DIST_Y");
    r.IM01_MARC_LARGHEZZA = real("IM01_MARC_LARGHEZZA");
    r.IM01_MARC_ALTEZZA = real("IM01_MARC_ALTEZZA");
    r.IM01_MARC_INI_X = real("IM01_MARC_INI_X");
    r.IM01_MARC_INI_Y = real("IM01_MARC_INI_Y");
    r.IM01_MARC_DIST_X = real("IM01_MARC_DIST_X");
    r.IM01_MARC_DIST_Y = real("IM01_MARC_DIST_Y");
    return r;
}

// Returns a message for the user in every case: the refusal text, the failing connection's code
// and message, or a dated confirmation.
QString Update_IM01(const IM01_IMP_STAMPANTE& r)
{
    // The calibration is one row: another identifier would add a second one that nobody reads.
    if (r.IM01_ID != 1) {
        const QString refused
            = QStringLiteral("Impostazioni non salvate: la riga %1 non esiste, la taratura è nella riga 1.")
                  .arg(r.IM01_ID);
        TIRVANA_LOG(QStringLiteral("UPDATE IM01_IMP_STAMPANTE - ") + refused);
        return refused;
    }
    // Decimal places differ by field: four for the zooms, two for sheet sizes, offsets and marks,
    // one for the column geometry.
    const std::pair<const char*, QString> values[] = {
        { "IM01_ZOOMX", mDB::SqlDecimal(r.IM01_ZOOMX, 4) },
        { "IM01_ZOOMY", mDB::SqlDecimal(r.IM01_ZOOMY, 4) },
        { "IM01_SCHED_LARGHEZZA", mDB::SqlDecimal(r.IM01_SCHED_LARGHEZZA, 2) },
        { "IM01_SCHED_ALTEZZA", mDB::SqlDecimal(r.IM01_SCHED_ALTEZZA, 2) },
        { "IM01_OFFSET_LEFT", mDB::SqlDecimal(r.IM01_OFFSET_LEFT, 2) },
        { "IM01_OFFSET_TOP", mDB::SqlDecimal(r.IM01_OFFSET_TOP, 2) },
        { "IM01_COL_LARGHEZZA", mDB::SqlDecimal(r.IM01_COL_LARGHEZZA, 1) },
        { "IM01_COL_ALTEZZA", mDB::SqlDecimal(r.IM01_COL_ALTEZZA, 1) },
        { "IM01_COL_INI_X", mDB::SqlDecimal(r.IM01_COL_INI_X, 1) },
        { "IM01_COL_INI_Y", mDB::SqlDecimal(r.IM01_COL_INI_Y, 1) },
        { "IM01_COL_DIST_Y", mDB::SqlDecimal(r.IM01_COL_DIST_Y, 1) },
        { "IM01_MARC_LARGHEZZA", mDB::SqlDecimal(r.IM01_MARC_LARGHEZZA, 2) },
        { "IM01_MARC_ALTEZZA", mDB::SqlDecimal(r.IM01_MARC_ALTEZZA, 2) },
        { "IM01_MARC_INI_X", mDB::SqlDecimal(r.IM01_MARC_INI_X, 2) },
        { "IM01_MARC_INI_Y", mDB::SqlDecimal(r.IM01_MARC_INI_Y, 2) },
        { "IM01_MARC_DIST_X", mDB::SqlDecimal(r.IM01_MARC_DIST_X, 2) },
        { "IM01_MARC_DIST_Y", mDB::SqlDecimal(r.IM01_MARC_DIST_Y, 2) },
    };
    Statement update;
    update << QStringLiteral("update IM01_IMP_STAMPANTE");
    // Names and literals are gathered next to the update's set clauses, with IM01_ID first, so the
    // insert below writes exactly the same values.
    QStringList names { QStringLiteral("IM01_ID") };
    QStringList literals { mDB::SqlInteger(r.IM01_ID) };
    for (size_t i = 0; i < std::size(values); ++i) {
        update << (i == 0 ? QStringLiteral("set ") : QStringLiteral(", ")) + QString::fromLatin1(values[i].first)
                + QStringLiteral(" = ") + values[i].second;
        names << QString::fromLatin1(values[i].first);
        literals << values[i].second;
    }
    update << QStringLiteral("where IM01_ID = ") + mDB::SqlInteger(r.IM01_ID) << QStringLiteral(";");

    DbSQLite& db = connection();
    const auto failure = [&db] {
        dbframe::logError(db);
        return QString::number(db.ErrorCode()) + QStringLiteral(" - ") + db.ErrorMessage();
    };
    // A failed update is logged and reported before anything is committed.
    if (!db.SQLExecute(update.text()))
        return failure();
    // A missing row is written now rather than confirmed without anything stored.
    if (db.changes() == 0) {
        Statement insert;
        // Runs only when the update touched no row; the row it creates has the identifier 1,
        // checked above.
        insert << QStringLiteral("insert into IM01_IMP_STAMPANTE (") + names.join(QStringLiteral(", "))
                + QStringLiteral(")")
               << QStringLiteral("values (") + literals.join(QStringLiteral(", ")) + QStringLiteral(");");
        if (!db.SQLExecute(insert.text()))
            return failure();
    }
    // The update or insert counts as saved only after the commit succeeds.
    if (!db.Commit())
        return failure();
    TIRVANA_LOG(QStringLiteral("UPDATE IM01_IMP_STAMPANTE"));
    const QDateTime now = QDateTime::currentDateTime();
    // The confirmation starts with today's date, written by mFunz::LongEuropeanDate with slashes,
    // and the current time in the locale's long format.
    return mFunz::LongEuropeanDate(now, QStringLiteral("/")) + QStringLiteral(" - ")
        + QLocale().toString(now.time(), QLocale::LongFormat) + QStringLiteral(" - ")
        + QStringLiteral("Impostazioni salvate correttamente.");
}

} // namespace userDB
