// Totals, number counters and the synchronisation position: ST01_TOTAL_STATS, ST02_YEAR_STATS,
// ST03_NUMBERS, ST04_YEAR_NUMBERS and UP01_SYNC.

#include "mDB.h"
#include "mDB_Internal.h"

namespace mDB {

using detail::Statement;

bool Insert_ST01()
{
    Statement sql;
    // The totals table holds a single row with identifier 1, which GetRs_ST01 and
    // Update_ST01_SOMME address.
    sql << QStringLiteral("insert into ST01_TOTAL_STATS") << QStringLiteral("(ST01_ID) values (1);");
    return detail::runWriter(sql, QStringLiteral("INSERT INTO ST01_TOTAL_STATS"));
}

bool Insert_ST02(qint64 anno)
{
    Statement sql;
    sql << QStringLiteral("insert into ST02_YEAR_STATS")
        << QStringLiteral("(ST02_ANNO) values ( ") + SqlInteger(anno) + QStringLiteral(" );");
    return detail::runWriter(sql, QStringLiteral("INSERT INTO ST02_YEAR_STATS"));
}

bool Insert_ST03(qint64 number, qint64 count)
{
    Statement sql;
    sql << QStringLiteral("insert into ST03_NUMBERS")
        << QStringLiteral("(ST03_NUMBER, ST03_COUNT) values ( ") + SqlInteger(number) + QStringLiteral(", ")
            + SqlInteger(count) + QStringLiteral(" );");
    // The label carries the number, so held labels of different numbers stay separate lines rather
    // than collapsing.
    return detail::runWriter(sql, QStringLiteral("INSERT INTO ST03_NUMBERS -> Num: ") + QString::number(number));
}

bool Insert_ST04(qint64 anno, qint64 number, qint64 count)
{
    Statement sql;
    // Each fragment becomes its own CR LF line, and SQL reads the breaks as whitespace.
    sql << QStringLiteral("insert into ST04_YEAR_NUMBERS") << QStringLiteral("(ST04_ANNO, ST04_NUMBER, ST04_COUNT")
        << QStringLiteral(") values ( ") << QStringLiteral("  ") + SqlInteger(anno)
        << QStringLiteral(", ") + SqlInteger(number) << QStringLiteral(", ") + SqlInteger(count)
        << QStringLiteral(" );");
    return detail::runWriter(sql, QStringLiteral("INSERT INTO ST04_YEAR_NUMBERS -> Num: ") + QString::number(number));
}

namespace {

/// The six sum and distance figures of a totals row, each a rounded aggregate of ES04_STATS.
Statement sumsUpdate(const QString& table, const QString& prefix, const QString& filter, const QString& where)
{
    // Pairs a column suffix of the totals row with the ES04_STATS aggregate that fills it.
    struct Figure
    {
        const char* column;
        const char* aggregate;
    };
    const Figure figures[] = { { "SOMMA_MIN", "Min(ES04_SOMMA)" },       { "SOMMA_MAX", "Max(ES04_SOMMA)" },
                               { "SOMMA_MED", "avg(ES04_SOMMA)" },       { "DIST_MIN_MED", "avg(ES04_DIST_MIN)" },
                               { "DIST_MAX_MED", "avg(ES04_DIST_MAX)" }, { "DIST_MED", "avg(ES04_DIST_MED)" } };
    Statement sql;
    // For ST02 and year 2023 this yields "update ST02_YEAR_STATS", then "set ST02_SOMMA_MIN =
    // Round((Select Min(ES04_SOMMA) from ES04_STATS where ES04_ANNO = 2023),0)", five ", ..."
    // lines and "where ST02_ANNO = 2023".
    sql << QStringLiteral("update ") + table;
    // Only the first figure opens with "set "; the rest continue with ", ".
    bool first = true;
    for (const Figure& figure : figures) {
        // Round(...,0) stores averages as whole numbers. With no matching statistics rows, each
        // aggregate is NULL.
        sql << (first ? QStringLiteral("set ") : QStringLiteral(", ")) + prefix + QString::fromLatin1(figure.column)
                + QStringLiteral(" = Round((Select ") + QString::fromLatin1(figure.aggregate)
                + QStringLiteral(" from ES04_STATS") + filter + QStringLiteral("),0)");
        first = false;
    }
    // where and the closing semicolon are separate lines after the assignments.
    sql << where << QStringLiteral(";");
    return sql;
}

} // namespace

bool Update_ST01_SOMME()
{
    // The empty filter makes every aggregate span all statistics rows.
    return detail::runWriter(sumsUpdate(QStringLiteral("ST01_TOTAL_STATS"), QStringLiteral("ST01_"), QString(),
                                        QStringLiteral("where ST01_ID = 1")),
                             QStringLiteral("UPDATE ST01_TOTAL_STATS"));
}

bool Update_ST02_SOMME(qint64 anno)
{
    return detail::runWriter(sumsUpdate(QStringLiteral("ST02_YEAR_STATS"), QStringLiteral("ST02_"),
                                        QStringLiteral(" where ES04_ANNO = ") + SqlInteger(anno),
                                        QStringLiteral("where ST02_ANNO = ") + SqlInteger(anno)),
                             QStringLiteral("UPDATE ST02_YEAR_STATS"));
}

RecordSetPtr GetRs_ST01()
{
    Statement tail;
    // The tail follows the table selection, and limit 1 leaves at most one editable row.
    tail << QStringLiteral("where ST01_ID = 1") << QStringLiteral("limit 1;");
    return detail::runEditableReader(QStringLiteral("ST01_TOTAL_STATS"), tail);
}

RecordSetPtr GetRs_ST02(qint64 anno)
{
    Statement tail;
    tail << QStringLiteral("where ST02_ANNO = ") + SqlInteger(anno) << QStringLiteral("limit 1;");
    return detail::runEditableReader(QStringLiteral("ST02_YEAR_STATS"), tail);
}

RecordSetPtr GetRs_ST03(qint64 number)
{
    Statement tail;
    tail << QStringLiteral("where ST03_NUMBER = ") + SqlInteger(number) << QStringLiteral("limit 1;");
    return detail::runEditableReader(QStringLiteral("ST03_NUMBERS"), tail);
}

RecordSetPtr GetRs_ST04(qint64 anno, qint64 number)
{
    Statement tail;
    tail << QStringLiteral("where ST04_ANNO = ") + SqlInteger(anno)
         << QStringLiteral("and ST04_NUMBER = ") + SqlInteger(number) << QStringLiteral("limit 1;");
    return detail::runEditableReader(QStringLiteral("ST04_YEAR_NUMBERS"), tail);
}

RecordSetPtr GetRs_UP01()
{
    Statement tail;
    // Newest year, then newest draw number, first, so only the latest position is returned.
    tail << QStringLiteral("order by UP01_LAST_ANNO desc, UP01_LAST_CONCORSO desc") << QStringLiteral("limit 1;");
    return detail::runEditableReader(QStringLiteral("UP01_SYNC"), tail);
}

bool Insert_UP01(qint64 anno, qint64 concorso)
{
    Statement sql;
    // Each call adds a row rather than rewriting one, and GetRs_UP01 picks the newest.
    sql << QStringLiteral("insert into UP01_SYNC") << QStringLiteral("(UP01_LAST_ANNO, UP01_LAST_CONCORSO)")
        << QStringLiteral("values (") << QStringLiteral("  ") + SqlInteger(anno)
        << QStringLiteral(", ") + SqlInteger(concorso) << QStringLiteral(");");
    return detail::runWriter(sql, QStringLiteral("INSERT INTO UP01_SYNC"));
}

} // namespace mDB
