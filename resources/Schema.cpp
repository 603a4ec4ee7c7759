/*
 * Builds new SQLite database files from the schema texts, with the program's version put into each
 * text first. createDatabase refuses a path that already exists, creates the file, then runs the
 * whole schema text and an optional filler inside one transaction, and commits only when both
 * succeed. The draw database gets a filler that writes lookup keys: every pair and triple of 1 to
 * 90, and the one-, two- and three-number combinations of a fixed list of eight numbers. The user
 * database is created with no filler.
 */
#include "Schema.h"

#include "AppVersion.h"
#include "DbSQLite.h"
#include "SchemaText.h"

#include <QFileInfo>
#include <QStringList>

namespace {

using Filler = bool (*)(DbSQLite&);

/// A schema text with the program's version in place of every "{{PROGRAM_VERSION}}".
QString withProgramVersion(const char* sql)
{
    return QString::fromUtf8(sql).replace(QStringLiteral("{{PROGRAM_VERSION}}"), AppVersion::VersioneMaxjMin());
}

// Returns false for an existing file, a file that cannot be created, an inactive transaction, a
// failing schema text or a failing filler; commit() is reached only after all of these pass.
bool createDatabase(const QString& path, const QString& sql, Filler fill)
{
    if (QFileInfo::exists(path))
        return false;
    DbSQLite db;
    db.setDatabaseFile(path);
    if (!db.CreateDatabaseFile())
        return false;
    DbTransaction transaction(db);
    if (!transaction.isActive() || !db.SQLExecute(sql) || (fill && !fill(db)))
        return false;
    return transaction.commit();
}

/// Inserts every combination of k numbers taken from the list, as ascending keys joined by "-".
bool insertCombinations(DbSQLite& db, const QString& table, const QString& column, const QList<int>& numbers, int k)
{
    // One prepared statement is reused for every combination instead of building an SQL text per
    // row.
    const auto insert = db.prepare(QStringLiteral("insert into %1 (%2) values (?)").arg(table, column));
    if (!insert)
        return false;
    // index holds positions into numbers and starts at the first k positions, so combinations come
    // out in lexicographic order; for n = 4 and k = 2 the keys are 1-2, 1-3, 1-4, 2-3, 2-4, 3-4.
    QList<int> index(k);
    for (int i = 0; i < k; ++i)
        index[i] = i;
    const int n = static_cast<int>(numbers.size());
    while (true) {
        QStringList parts;
        for (int i : index)
            parts << QString::number(numbers[i]);
        if (!insert->execute({ parts.join(QLatin1Char('-')) }))
            return false;
        // Finds the rightmost position still below its maximum n - k + i, advances it, and resets
        // every later position to follow it directly; when no position can advance, the last
        // combination has been written.
        int i = k - 1;
        while (i >= 0 && index[i] == n - k + i)
            --i;
        if (i < 0)
            return true;
        ++index[i];
        for (int j = i + 1; j < k; ++j)
            index[j] = index[j - 1] + 1;
    }
}

bool fillLookupTables(DbSQLite& db)
{
    QList<int> all;
    for (int n = 1; n <= 90; ++n)
        all << n;
    const QList<int> twins { 11, 22, 33, 44, 55, 66, 77, 88 };
    // Keys ascend because both lists are sorted: 4005 pairs, 117480 triples, then 8, 28 and 56
    // combinations of the eight numbers; && stops at the first failing table.
    return insertCombinations(db, QStringLiteral("TB02_STATS_DOPPIE"), QStringLiteral("TB02_NUMS"), all, 2)
        && insertCombinations(db, QStringLiteral("TB03_STATS_TRIPLE"), QStringLiteral("TB03_NUMS"), all, 3)
        && insertCombinations(db, QStringLiteral("TB06_STATS_GEMELLI_1"), QStringLiteral("TB06_NUMS"), twins, 1)
        && insertCombinations(db, QStringLiteral("TB07_STATS_GEMELLI_2"), QStringLiteral("TB07_NUMS"), twins, 2)
        && insertCombinations(db, QStringLiteral("TB08_STATS_GEMELLI_3"), QStringLiteral("TB08_NUMS"), twins, 3);
}

} // namespace

namespace schema {

QString drawDatabaseSql()
{
    return withProgramVersion(kDrawDatabaseSql);
}

QString userDatabaseSql()
{
    return withProgramVersion(kUserDatabaseSql);
}

bool createDrawDatabase(const QString& path)
{
    return createDatabase(path, drawDatabaseSql(), fillLookupTables);
}

bool createUserDatabase(const QString& path)
{
    return createDatabase(path, userDatabaseSql(), nullptr);
}

} // namespace schema
