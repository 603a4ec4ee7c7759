// Betting sites (TB01_GIOCAONLINE), the prize banner's amounts and the database version (IM01_SETTINGS).

#include "mDB.h"

#include "DebugLog.h"
#include "mDB_Internal.h"

#include <utility>

namespace mDB {

using detail::Statement;

// Matches on the trimmed code. A row that exists is edited in place through SelectForEdit,
// setValue and UpdateRecord and then committed. With no match, a literal insert is built from the
// same record. Any failed step returns false.
bool InsertUpdate_TB01(const TB01_GIOCAONLINE& record)
{
    DbSQLite& db = detail::connection();
    // One code for the look-up, the edit and the insert, so that a code sent with blanks
    // around it finds its row again instead of adding one at every synchronisation.
    const QString code = record.TB01_CODICE.trimmed();
    Statement tail;
    tail << QStringLiteral("where TB01_CODICE = ") + SqlString(code) << QStringLiteral("limit 1;");
    // At most one row comes back, so only row 0 is ever edited, even if several rows share the
    // code.
    const RecordSetPtr found = db.SelectForEdit(QStringLiteral("TB01_GIOCAONLINE"), tail.text());
    // A null set is a failed query. No match shows instead as a RecordCount of 0 and leads to the
    // insert.
    if (!found) {
        detail::logError(db);
        return false;
    }

    if (found->RecordCount() > 0) {
        // An absent date is passed to setValue as an empty QVariant.
        const auto date = [](const std::optional<QDateTime>& d) { return d ? QVariant(*d) : QVariant(); };
        // The two focus flags are written as 1 and 0, the same values the insert writes.
        // GetClass_TB01 reads only 1 back as true.
        const std::pair<QString, QVariant> fields[] = {
            { QStringLiteral("TB01_ID"), record.TB01_ID },
            { QStringLiteral("TB01_DATAREG"), date(record.TB01_DATAREG) },
            { QStringLiteral("TB01_DATAMOD"), date(record.TB01_DATAMOD) },
            { QStringLiteral("TB01_CODICE"), code },
            { QStringLiteral("TB01_URL"), record.TB01_URL },
            { QStringLiteral("TB01_HTMLFOCUS_WIN"), record.TB01_HTMLFOCUS_WIN ? 1 : 0 },
            { QStringLiteral("TB01_HTMLFOCUS_MAC"), record.TB01_HTMLFOCUS_MAC ? 1 : 0 },
            { QStringLiteral("TB01_INITIALTABS_WIN"), record.TB01_INITIALTABS_WIN },
            { QStringLiteral("TB01_INITIALTABS_MAC"), record.TB01_INITIALTABS_MAC },
        };
        // A table without one of the columns fails the row instead of leaving that column as it was.
        for (const auto& [name, value] : fields) {
            if (!found->setValue(0, name, value)) {
                TIRVANA_LOG(QStringLiteral("mDB.InsertUpdate_TB01 - manca la colonna ") + name);
                return false;
            }
        }
        // The edit is written and then committed; if either step fails, the connection's error is
        // logged and the result is false.
        if (!db.UpdateRecord(*found, 0) || !db.Commit()) {
            detail::logError(db);
            return false;
        }
        return true;
    }

    // The insert uses the same trimmed code as the look-up, so the next synchronisation finds this
    // row. Every value is formatted into the text by the Sql helpers.
    Statement sql;
    sql << QStringLiteral("insert into TB01_GIOCAONLINE") << QStringLiteral("(TB01_ID, TB01_DATAREG, TB01_DATAMOD")
        << QStringLiteral(", TB01_CODICE, TB01_URL") << QStringLiteral(", TB01_HTMLFOCUS_WIN, TB01_HTMLFOCUS_MAC")
        << QStringLiteral(", TB01_INITIALTABS_WIN, TB01_INITIALTABS_MAC") << QStringLiteral(") values (")
        << QStringLiteral("  ") + SqlInteger(record.TB01_ID)
        << QStringLiteral(", ") + SqlDateTimeFormat(record.TB01_DATAREG)
        << QStringLiteral(", ") + SqlDateTimeFormat(record.TB01_DATAMOD) << QStringLiteral(", ") + SqlString(code)
        << QStringLiteral(", ") + SqlString(record.TB01_URL)
        << (record.TB01_HTMLFOCUS_WIN ? QStringLiteral(", 1") : QStringLiteral(", 0"))
        << (record.TB01_HTMLFOCUS_MAC ? QStringLiteral(", 1") : QStringLiteral(", 0"))
        << QStringLiteral(", ") + SqlInteger(record.TB01_INITIALTABS_WIN)
        << QStringLiteral(", ") + SqlInteger(record.TB01_INITIALTABS_MAC) << QStringLiteral(");");
    return detail::runWriter(sql, QString());
}

RecordSetPtr GetRs_TB01()
{
    Statement sql;
    // Every site, ordered by identifier; a null set when the read fails.
    sql << QStringLiteral("select *") << QStringLiteral("from TB01_GIOCAONLINE")
        << QStringLiteral("order by TB01_ID asc");
    return detail::runReader(sql);
}

std::vector<std::shared_ptr<TB01_GIOCAONLINE>> GetClass_TB01()
{
    std::vector<std::shared_ptr<TB01_GIOCAONLINE>> sites;
    const RecordSetPtr rows = GetRs_TB01();
    // A failed read gives an empty vector, the same as a table with no sites.
    if (!rows)
        return sites;
    // A flag is true only when the stored integer is exactly 1; 0 or 2 both read as false.
    const auto flag
        = [&rows](int row, const char* column) { return rows->int64(row, QString::fromLatin1(column)) == 1; };
    const auto number = [&rows](int row, const char* column) { return rows->int64(row, QString::fromLatin1(column)); };
    // The reserve uses RecordCount, the same bound as the loop, so the vector never grows inside
    // it.
    sites.reserve(static_cast<size_t>(rows->RecordCount()));
    for (int r = 0; r < rows->RecordCount(); ++r) {
        auto record = std::make_shared<TB01_GIOCAONLINE>();
        record->TB01_ID = number(r, "TB01_ID");
        record->TB01_DATAREG = rows->date(r, QStringLiteral("TB01_DATAREG"));
        record->TB01_DATAMOD = rows->date(r, QStringLiteral("TB01_DATAMOD"));
        record->TB01_CODICE = rows->text(r, QStringLiteral("TB01_CODICE"));
        record->TB01_URL = rows->text(r, QStringLiteral("TB01_URL"));
        record->TB01_HTMLFOCUS_WIN = flag(r, "TB01_HTMLFOCUS_WIN");
        record->TB01_HTMLFOCUS_MAC = flag(r, "TB01_HTMLFOCUS_MAC");
        record->TB01_INITIALTABS_WIN = number(r, "TB01_INITIALTABS_WIN");
        record->TB01_INITIALTABS_MAC = number(r, "TB01_INITIALTABS_MAC");
        record->TB01_TABAFTERDOUBLENUN_WIN = flag(r, "TB01_TABAFTERDOUBLENUN_WIN");
        record->TB01_TABAFTERDOUBLENUN_MAC = flag(r, "TB01_TABAFTERDOUBLENUN_MAC");
        record->TB01_TABFORSS_WIN = flag(r, "TB01_TABFORSS_WIN");
        record->TB01_TABFORSS_MAC = flag(r, "TB01_TABFORSS_MAC");
        record->TB01_TABAFTERSS_WIN = number(r, "TB01_TABAFTERSS_WIN");
        record->TB01_TABAFTERSS_MAC = number(r, "TB01_TABAFTERSS_MAC");
        sites.push_back(std::move(record));
    }
    return sites;
}

std::optional<Montepremi> GetLastMontepremi()
{
    Statement sql;
    // The prize amounts of the newest draw, ordered by year and then contest, with only one row
    // kept.
    sql << QStringLiteral("select ES02_JACKPOT, ES02_MONTEPREMIO") << QStringLiteral("from ES02_MONTEPREMI")
        << QStringLiteral("order by ES02_ANNO desc, ES02_CONCORSO desc") << QStringLiteral("limit 1;");
    const RecordSetPtr newest = detail::runReader(sql);
    // nullopt means only that the read itself failed.
    if (!newest)
        return std::nullopt;
    return Montepremi { newest->real(0, QStringLiteral("ES02_JACKPOT")),
                        newest->real(0, QStringLiteral("ES02_MONTEPREMIO")) };
}

QString GetDatabaseVersionIni(DbSQLite& connection)
{
    // The connection is a parameter, so any open database can be asked. An empty string comes back
    // when the read fails or row 1 is absent.
    const RecordSetPtr records = connection.SQLSelect(QStringLiteral("select * from IM01_SETTINGS where IM01_ID = 1"));
    if (!records || records->RecordCount() < 1)
        return {};
    return records->text(0, QStringLiteral("IM01_VERSION"));
}

QString GetDatabaseVersion()
{
    // Uses the module's own draw-database connection.
    return GetDatabaseVersionIni(detail::connection());
}

bool AggiornaVersioneDatabase(const QString& version)
{
    QString value = version;
    // Quotes are doubled so the value fits inside the literal built below: a version 1'2 becomes
    // 1''2. Trimming happens after the doubling.
    value = value.replace(QLatin1Char('\''), QStringLiteral("''")).trimmed();
    Statement sql;
    sql << QStringLiteral("update IM01_SETTINGS") << QStringLiteral("set IM01_VERSION = '") + value + QLatin1Char('\'')
        << QStringLiteral("where IM01_ID = 1") << QStringLiteral(";");
    DbSQLite& db = detail::connection();
    // The statement's own result decides: a failed update is never committed as a success.
    if (!db.SQLExecute(sql.text()) || !db.Commit()) {
        // Logs the connection's error code and trimmed message, whichever of execute and commit
        // failed.
        TIRVANA_LOG(QStringLiteral("mDB.AggiornaVersioneDatabase - ErrorCode: ") + QString::number(db.ErrorCode())
                    + QStringLiteral(" - ErrorMessage: ") + db.ErrorMessage().trimmed());
        return false;
    }
    return true;
}

} // namespace mDB
