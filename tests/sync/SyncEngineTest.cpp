/*
 * Tests the synchronisation engine end to end against a local HTTP server that serves a fixture
 * site. Each test builds an archive of stored draws, runs the engine by spinning the event loop
 * until Finished, and compares every synchronised table with a reference archive written directly
 * from the same fixtures by the synthetic writer. The fixture splits the site's draws into stored
 * ones, already in the archive, and fresh ones the run should add; pathOf maps each requesting
 * step to its path so a fault can be planted exactly there. The parameterised suites break one
 * step at a time or stop the engine during one, and expect the run to end at that step with
 * nothing of it kept, after which a clean run must leave no gap. Further tests cover the
 * program-data document and version notices, redirects, deadlines, pages that must not move the
 * stored position, and a child process killed while it writes.
 */
#include "SyncEngine.h"
#include "AppVersion.h"
#include "DbSQLite.h"
#include "Fakes.h"
#include "LocalHttpServer.h"
#include "ProgramUrls.h"
#include "RecordSet.h"
#include "Schema.h"
#include "SyncSitePages.h"
#include "SyntheticArchive.h"
#include "mDB.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

namespace {

/// The tables a synchronisation writes, each with the order that lists its rows alike.
const std::pair<const char*, const char*> kTables[] = {
    { "ES01_ESTRAZIONI", "ES01_ANNO, ES01_CONCORSO" },
    { "ES02_MONTEPREMI", "ES02_ANNO, ES02_CONCORSO" },
    { "ES03_INFO", "ES03_ANNO, ES03_CONCORSO" },
    { "ES04_STATS", "ES04_ANNO, ES04_CONCORSO" },
    { "ST01_TOTAL_STATS", "ST01_ID" },
    { "ST02_YEAR_STATS", "ST02_ANNO" },
    { "ST03_NUMBERS", "ST03_NUMBER" },
    { "ST04_YEAR_NUMBERS", "ST04_ANNO, ST04_NUMBER" },
    { "ST05_NUM_RITARDI", "ST05_ID" },
    { "UP01_SYNC", "UP01_LAST_ANNO, UP01_LAST_CONCORSO" },
};

// Compares two cells loosely. Null matches only null. When both read as numbers through their text
// they match within 0.005, so amounts that went through floating point still agree to the cent:
// 12.004 and 12.0 match. Otherwise only the first ten characters count, so "2024-03-01T09:30" and
// "2024-03-01" match on the day.
bool sameValue(const QVariant& a, const QVariant& b)
{
    // A null against any value is a difference; two nulls agree.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    bool numberA = false;
    bool numberB = false;
    // Going through the text lets an integer cell and a real cell holding the same figure compare
    // as numbers, whatever type the driver gave each.
    const double x = a.toString().toDouble(&numberA);
    const double y = b.toString().toDouble(&numberB);
    if (numberA && numberB)
        return std::fabs(x - y) < 0.005;
    // Non-numeric text, and a number against text, fall back to the ten-character prefix.
    return a.toString().left(10) == b.toString().left(10);
}

/// Every difference between the two archives' synchronised tables, one line each.
QStringList differences(DbSQLite& got, DbSQLite& want)
{
    QStringList lines;
    // Both sides list the table in its key order, so rows are paired by position; a missing row
    // would shift every later pairing, which is why the row count is checked first.
    for (const auto& [table, order] : kTables) {
        const QString sql
            = QStringLiteral("select * from %1 order by %2").arg(QLatin1String(table), QLatin1String(order));
        const RecordSetPtr a = got.SQLSelect(sql);
        const RecordSetPtr b = want.SQLSelect(sql);
        // A failed select or a different row count gives one line for the table and skips its
        // cells, since rows paired by position would no longer line up; -1 stands for a select
        // that returned nothing.
        if (!a || !b || a->RecordCount() != b->RecordCount()) {
            lines << QStringLiteral("%1: %2 rows, expected %3")
                         .arg(QLatin1String(table))
                         .arg(a ? a->RecordCount() : -1)
                         .arg(b ? b->RecordCount() : -1);
            continue;
        }
        // The cap of 20 lines is checked before each row and over all tables together, so a whole
        // table that differs keeps the output readable; a row begun under the cap still reports
        // every column it differs in.
        for (int row = 0; row < a->RecordCount() && lines.size() < 20; ++row) {
            for (int field = 0; field < a->FieldCount(); ++field) {
                // Each differing cell gives table, row index, column name and both values, the
                // archive's first.
                if (!sameValue(a->value(row, field), b->value(row, field)))
                    lines << QStringLiteral("%1 row %2 %3: %4, expected %5")
                                 .arg(QLatin1String(table))
                                 .arg(row)
                                 .arg(a->ColumnName(field), a->value(row, field).toString(),
                                      b->value(row, field).toString());
            }
        }
    }
    return lines;
}

/// The steps of a synchronisation that each make a request.
enum class Step
{
    // Asked for first in every run, before any draw page.
    ProgramData,
    LastDraw, ///< the page of the last stored draw
    StoredYear, ///< the list of the last stored draw's year
    NextYear, ///< the list of the year after it
    NewDraw, ///< the page of the first new draw
};

/// The log's last line, as the test output shows it.
std::string lastLine(const QStringList& log)
{
    // value() gives an empty string for an empty log instead of asserting, so a run that logged
    // nothing compares as empty text.
    return log.value(log.size() - 1).toStdString();
}

/// A version text of a build number: 247 is "2.47".
QString versionText(int build)
{
    // The remainder is padded to two digits, so 205 gives "2.05", not "2.5", and 248 gives "2.48".
    return QStringLiteral("%1.%2").arg(build / 100).arg(build % 100, 2, 10, QLatin1Char('0'));
}

/// The program-data document with a key of one element given another value, or removed.
QByteArray withKey(const QByteArray& document, int element, const QString& key, const std::optional<QJsonValue>& value)
{
    // The tests treat element 0 of the document's array as the version entry and the site entries
    // after it, so element 2 is the second site.
    QJsonArray elements = QJsonDocument::fromJson(document).array();
    QJsonObject object = elements.at(element).toObject();
    if (value)
        object.insert(key, *value);
    else
        object.remove(key);
    elements.replace(element, object);
    // QJsonObject keeps its keys sorted, so the rewritten document may list them in another order
    // than before, which a JSON reader does not see.
    return QJsonDocument(elements).toJson();
}

/// Collects the warnings Qt writes while it lives, from any thread.
class WarningCatcher
{
public:
    // Installing the handler returns the one it replaces, kept so every message is passed on and
    // the destructor can restore it; since that handler is held in a static, only one catcher
    // should be alive at a time.
    WarningCatcher() { s_previous = qInstallMessageHandler(&WarningCatcher::handle); }
    // The collected warnings are static and stay in the list after the catcher is gone.
    ~WarningCatcher() { qInstallMessageHandler(s_previous); }
    static QStringList warnings()
    {
        // The lock is needed because the handler may run on another thread while the test reads; a
        // copy is returned under it.
        QMutexLocker lock(&s_mutex);
        return s_warnings;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // Only warnings are kept; every other message type is just passed on.
        if (type == QtWarningMsg) {
            QMutexLocker lock(&s_mutex);
            s_warnings << text;
        }
        // Passing every message on keeps Qt's usual output, so a failing run still shows them.
        if (s_previous)
            s_previous(type, context, text);
    }
    // Static members because Qt takes a plain function pointer, which cannot reach an instance.
    static inline QMutex s_mutex;
    static inline QStringList s_warnings;
    static inline QtMessageHandler s_previous = nullptr;
};

// Two site entries for the program-data document: the first with only id, code and URL, the second
// also with TB01_INITIALTABS_WIN set to 7, which a test reads back from the stored row.
std::vector<syncsite::ProgramDataEntry> twoSites()
{
    syncsite::ProgramDataEntry first;
    first.TB01_ID = 1;
    first.TB01_CODICE = QStringLiteral("SITO_UNO");
    first.TB01_URL = QStringLiteral("https://uno.example/gioca");
    syncsite::ProgramDataEntry second;
    second.TB01_ID = 2;
    second.TB01_CODICE = QStringLiteral("SITO_DUE");
    second.TB01_URL = QStringLiteral("https://due.example/gioca");
    second.TB01_INITIALTABS_WIN = 7;
    return { first, second };
}

/// An archive holding the draws of 2023, a site listing them and the first draws of 2024.
class SyncEngineTest : public ::testing::Test
{
protected:
    // Every test starts from 160 fixture draws beginning 3 January 2023 with seed 5: those of 2023
    // are written to the archive, the rest are fresh and only on the site. The program-data
    // document carries version 2.47 and no sites.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(server.isListening());
        archive = dir.filePath(QStringLiteral("Tirvana.s3db"));
        // The split must leave at least one fresh draw, which the next assertion checks, because
        // pathOf and many cases read fresh.front().
        ASSERT_TRUE(useDraws(syncsite::fixtureDraws(160, QDate(2023, 1, 3), 5), 2023));
        ASSERT_FALSE(fresh.empty());
        serveProgramData(syncsite::programDataDocument(QStringLiteral("2.47"), {}));
    }

    // Creates the schema, then writes the draws with all their derived rows through the synthetic
    // writer. The same function builds both the archive the engine updates and every reference it
    // is compared with, so both get identical derived rows for the same draws. An empty list
    // leaves only what createDrawDatabase makes.
    static bool makeArchive(const QString& path, const std::vector<syncsite::DrawFixture>& content)
    {
        if (!schema::createDrawDatabase(path))
            return false;
        DbSQLite db;
        db.setDatabaseFile(path);
        // Prize seed 5 is fixed so that the archive and each reference get the same prize figures;
        // the writer's own default would differ.
        return db.Connect() && (content.empty() || synthetic::writeArchive(db, syncsite::syntheticDraws(content), 5));
    }

    /// Serves the draws and makes the archive anew with those up to `lastStoredYear` (none for 0).
    bool useDraws(std::vector<syncsite::DrawFixture> all, int lastStoredYear)
    {
        draws = std::move(all);
        stored.clear();
        fresh.clear();
        for (const syncsite::DrawFixture& d : draws)
            (d.year <= lastStoredYear ? stored : fresh).push_back(d);
        // The whole site is served, fresh draws included, before the archive is rebuilt.
        syncsite::serveSite(server, draws);
        // Removing the file first keeps nothing of the earlier archive in the new one.
        QFile::remove(archive);
        return makeArchive(archive, stored);
    }

    void serveProgramData(const QByteArray& document)
    {
        server.setPage(syncsite::programDataPath(), document, 200, QByteArrayLiteral("application/json"));
    }

    std::unique_ptr<SyncEngine> newEngine() const
    {
        // Both base URLs point at the same local server, so program data and result pages come
        // from one place and its request list records the whole run in order.
        auto engine = std::make_unique<SyncEngine>(QUrl(server.baseUrl()), QUrl(server.baseUrl()), archive);
        // A test that changes the timeouts field must do so before the engine is made, as the
        // Trickle fault does in plant before the run.
        engine->setTimeouts(timeouts);
        return engine;
    }

    /// Runs a synchronisation to its end and returns its log.
    QStringList synchronise() { return runToEnd(*newEngine()); }

    /// Starts the engine, checks that it refuses a second start, and spins the event loop until it
    /// has finished and gone idle; returns the run's log.
    static QStringList runToEnd(SyncEngine& engine)
    {
        QStringList log;
        bool finished = false;
        // Optional, so a run that never reported its state fails the check below instead of
        // passing as false.
        std::optional<bool> running;
        // The connections are kept so they can be undone at the end: the lambdas capture this
        // function's locals, and the engine may outlive them, as when a test runs one engine
        // twice.
        const QMetaObject::Connection logged
            = QObject::connect(&engine, &SyncEngine::LogLine, [&log](const QString& line) { log << line; });
        const QMetaObject::Connection ended
            = QObject::connect(&engine, &SyncEngine::Finished, [&finished] { finished = true; });
        const QMetaObject::Connection state
            = QObject::connect(&engine, &SyncEngine::RunningChanged, [&running](bool on) { running = on; });
        // Open precedes each Start, also when the same engine runs again.
        engine.Open();
        EXPECT_TRUE(engine.Start());
        // The second call comes before the event loop runs again, so the first run cannot have
        // ended and Start is expected to refuse.
        EXPECT_FALSE(engine.Start()) << "a second start while running";
        // Events are processed in 50 ms slices so requests and replies progress on this thread;
        // the 60 s limit exceeds the 30 s deadline the time-out case expects, so a stalled request
        // still ends before the loop gives up.
        QElapsedTimer clock;
        clock.start();
        // Beyond the longest time-out of a request.
        while (!finished && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // The log is printed on failure, showing how far a run that never finished came.
        EXPECT_TRUE(finished) << log.join(QLatin1Char('\n')).toStdString();
        // The last RunningChanged must say false: the engine has announced it went idle, not only
        // emitted Finished.
        EXPECT_EQ(running, std::optional<bool>(false)) << "the last running state";
        EXPECT_FALSE(engine.isRunning());
        // Disconnected before returning, so later emissions cannot write into this function's dead
        // locals.
        QObject::disconnect(logged);
        QObject::disconnect(ended);
        QObject::disconnect(state);
        return log;
    }

    /// Every difference between the archive's synchronised tables and another archive's.
    QStringList differencesFrom(const QString& other)
    {
        // Each side opens its own connection, so the engine's archive is read from the file as any
        // other connection sees it.
        DbSQLite got;
        got.setDatabaseFile(archive);
        DbSQLite want;
        want.setDatabaseFile(other);
        EXPECT_TRUE(got.Connect());
        EXPECT_TRUE(want.Connect());
        return differences(got, want);
    }

    /// Every difference from a synthetic archive of the given draws, by default all the site's.
    QStringList differencesFromReference(const std::vector<syncsite::DrawFixture>& content)
    {
        // The reference is rebuilt on every call from exactly the draws the caller expects to be
        // stored; an old file is removed first.
        const QString reference = dir.filePath(QStringLiteral("reference.s3db"));
        QFile::remove(reference);
        EXPECT_TRUE(makeArchive(reference, content));
        return differencesFrom(reference);
    }
    // By default the expected archive holds every draw the site serves, the state after a complete
    // run.
    QStringList differencesFromReference() { return differencesFromReference(draws); }

    /// Runs statements on the archive through a connection of its own.
    void execute(const QString& sql)
    {
        DbSQLite db;
        db.setDatabaseFile(archive);
        // An ASSERT in a void helper returns only from the helper; the failure is recorded and the
        // caller goes on.
        ASSERT_TRUE(db.Connect());
        // On failure the database's own message is shown.
        EXPECT_TRUE(db.SQLExecute(sql)) << db.ErrorMessage().toStdString();
    }

    // The connection closes when db goes out of scope, while the tests keep using the returned
    // record set after that.
    RecordSetPtr select(const QString& sql)
    {
        DbSQLite db;
        db.setDatabaseFile(archive);
        EXPECT_TRUE(db.Connect());
        return db.SQLSelect(sql);
    }

    // Paths in the order the server received them, for comparison with the expected sequence of
    // steps.
    QStringList requestedPaths() const
    {
        QStringList paths;
        for (const LocalHttpServer::Request& r : server.requests())
            paths << r.path;
        return paths;
    }

    // Maps each step to the path it asks for under the current fixture: the last stored draw's
    // page or year, the year after it, or the first fresh draw's page. The middle three need a
    // non-empty stored list and NewDraw a non-empty fresh one.
    QString pathOf(Step step) const
    {
        switch (step) {
        case Step::ProgramData:
            return syncsite::programDataPath();
        case Step::LastDraw:
            return syncsite::drawPath(stored.back().date);
        case Step::StoredYear:
            return syncsite::yearPath(stored.back().year);
        case Step::NextYear:
            return syncsite::yearPath(stored.back().year + 1);
        case Step::NewDraw:
            return syncsite::drawPath(fresh.front().date);
        }
        // Reached only with a value outside the enumeration, since the switch names every Step.
        return {};
    }

    /// Gives the last stored draw a prize pool its page does not show, so that a rewrite shows.
    void alterLastDrawPrizes()
    {
        // Only the ES02 row changes; a run that reads the last draw again must restore the page's
        // pool for the archive to match the reference, and one that does not leaves the
        // difference.
        execute(QStringLiteral("update ES02_MONTEPREMI set ES02_MONTEPREMIO = 1 where ES02_ANNO = %1 and "
                               "ES02_CONCORSO = %2")
                    .arg(stored.back().year)
                    .arg(stored.back().contest));
    }

    /// The position the archive stores.
    syncstore::Position storedPosition()
    {
        // UP01_SYNC is expected to hold exactly one row; none or several give (-1, -1), which
        // matches no position a test expects.
        const RecordSetPtr rs = select(QStringLiteral("select * from UP01_SYNC"));
        if (!rs || rs->RecordCount() != 1)
            return { -1, -1 };
        return { rs->int64(0, QStringLiteral("UP01_LAST_ANNO")), rs->int64(0, QStringLiteral("UP01_LAST_CONCORSO")) };
    }

    // Holds the archive, the references and the copies, and is removed with the fixture.
    QTemporaryDir dir;
    // Serves both the program data and the site's pages on the loopback.
    LocalHttpServer server;
    /// Another site on the loopback, reached only through a redirect.
    LocalHttpServer elsewhere;
    // Default values unless a case sets shorter ones; newEngine hands them to each engine it
    // makes.
    SyncEngine::Timeouts timeouts;
    // Everything the site serves; stored and fresh below split it by year, both in the fixtures'
    // order.
    std::vector<syncsite::DrawFixture> draws;
    std::vector<syncsite::DrawFixture> stored;
    std::vector<syncsite::DrawFixture> fresh;
    // The archive's path inside the temporary directory, the file every engine of the test
    // updates.
    QString archive;
};

TEST_F(SyncEngineTest, NewDrawsAreStoredWithEveryDerivedRow)
{
    // A clean run logs the program data, the last stored draw read again, three lines for each
    // fresh draw, and the closing line, with nothing between them.
    const QStringList log = synchronise();
    QStringList expected { QStringLiteral("Inizio Aggiornamento..."),
                           QStringLiteral("Aggiorno dati programma - INI..."),
                           QStringLiteral("Aggiorno dati programma - END."),
                           QStringLiteral("Aggiorno ultima estrazione - INI..."),
                           QStringLiteral("Aggiorno ultima estrazione - END.") };
    // Each fresh draw adds a header naming contest, year and page name, then its INI and END
    // lines.
    for (const syncsite::DrawFixture& d : fresh) {
        expected << QStringLiteral("Sincronizzo estrazione n.%1 - Anno %2 - Data %3")
                        .arg(d.contest)
                        .arg(d.year)
                        .arg(syncsite::drawPageName(d.date))
                 << QStringLiteral("Sincronizzo estrazione - INI...")
                 << QStringLiteral("Sincronizzo estrazione - END.");
    }
    expected << QStringLiteral("Fine aggiornamento.");
    EXPECT_EQ(log, expected);

    // The requests, in order: program data, the last stored draw, then the year's list before
    // each new draw, the year that follows it and the year after that.
    const QStringList paths = requestedPaths();
    // 2023 is the fixture's stored year and 2024 the year of every fresh draw.
    QStringList wanted { syncsite::programDataPath(), syncsite::drawPath(stored.back().date),
                         syncsite::yearPath(2023) };
    for (const syncsite::DrawFixture& d : fresh)
        wanted << syncsite::yearPath(2024) << syncsite::drawPath(d.date);
    // After the last new draw the list of 2024 is read once more, then the list of 2025, and the
    // run ends.
    wanted << syncsite::yearPath(2024) << syncsite::yearPath(2025);
    EXPECT_EQ(paths, wanted);

    // The archive must now match a reference built from all the site's draws.
    const QStringList diff = differencesFromReference();
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();

    // A second synchronisation finds nothing new and adds nothing.
    const QStringList again = synchronise();
    // The filter matches headers and INI and END lines alike, so none at all means no draw was
    // begun.
    EXPECT_EQ(again.filter(QStringLiteral("Sincronizzo")).size(), 0) << again.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(differencesFromReference().isEmpty());
}

TEST_F(SyncEngineTest, AFailedDrawKeepsNothingOfItAndALaterSyncFillsTheGap)
{
    const syncsite::DrawFixture& second = fresh.at(1);
    // The second fresh draw's page answers 500, so the first is stored and the run stops at the
    // second.
    server.setStatus(syncsite::drawPath(second.date), 500);
    const QStringList log = synchronise();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("Aggiornamento interrotto"))) << log.last().toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Fine aggiornamento.")));
    {
        DbSQLite db;
        db.setDatabaseFile(archive);
        ASSERT_TRUE(db.Connect());
        const RecordSetPtr rs = db.SQLSelect(QStringLiteral("select * from UP01_SYNC"));
        ASSERT_TRUE(rs && rs->RecordCount() == 1);
        // The position names the first fresh draw and 2024 holds one row: the failed draw left
        // neither rows nor a moved position.
        EXPECT_EQ(rs->int64(0, QStringLiteral("UP01_LAST_ANNO")), 2024);
        EXPECT_EQ(rs->int64(0, QStringLiteral("UP01_LAST_CONCORSO")), fresh.front().contest);
        EXPECT_EQ(db.SQLSelect(QStringLiteral("select * from ES01_ESTRAZIONI where ES01_ANNO = 2024"))->RecordCount(),
                  1);
    }
    // serveSite replaces the page that answered 500; the next run starts from the stored position
    // and adds the remaining draws.
    syncsite::serveSite(server, draws);
    synchronise();
    const QStringList diff = differencesFromReference();
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
}

// ---- A step that fails ----------------------------------------------------------------------------

enum class Fault
{
    // The first six are transport faults: status codes, an empty body, a dropped connection, a
    // body too large and a reply held back; the rest are wrong pages or archive states.
    Status500,
    Status404,
    Blank,
    // The cases with this fault give an empty cause, which any text contains, so only the step
    // name in the log is checked.
    Dropped,
    Oversize,
    TimeOut,
    NumberOutOfRange, ///< a draw's page with a 95 among its numbers
    MissingPrizeRow, ///< a draw's page without its "4 punti" row
    StoredDrawNotListed, ///< the stored year's list without the stored draw
    WriteFails, ///< the step's last write refused by the archive
    ExtraPrizeRow, ///< a "2 punti (bonus)" row before a draw page's prize table
    JollyAmongSix, ///< a draw page whose Jolly is one of its six numbers
    NegativeAmount, ///< a draw page with a negative prize of four points
    RedirectElsewhere, ///< a redirect to the same path on another port
    Trickle, ///< the answer sent one byte every half second, under a deadline of 2 s
};

// One row of the parameter table: the step to break, how, and a fragment of the cause the last log
// line must contain.
struct FailureCase
{
    // Also the test's name, through the name generator of the instantiation.
    const char* name;
    Step step;
    Fault fault;
    /// Part of the cause that the log line gives.
    const char* cause;
};

// gtest calls this to show a parameter in its output; without it the struct would be printed as
// raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class SyncFailureTest : public SyncEngineTest, public ::testing::WithParamInterface<FailureCase>
{
protected:
    /// The step as the log line names it.
    QString nameOf(Step step) const
    {
        // The names must match what the engine puts in brackets after "Aggiornamento interrotto":
        // with the default fixture, whose last stored draw is of 2023, NextYear gives "anno 2024".
        switch (step) {
        case Step::ProgramData:
            return QStringLiteral("dati programma");
        case Step::LastDraw:
            return QStringLiteral("ultima estrazione");
        case Step::StoredYear:
            return QStringLiteral("anno %1").arg(stored.back().year);
        case Step::NextYear:
            return QStringLiteral("anno %1").arg(stored.back().year + 1);
        case Step::NewDraw:
            return QStringLiteral("estrazione ") + syncsite::drawPageName(fresh.front().date);
        }
        return {};
    }

    // Changes the site or the archive so that one step fails; the synchronisation is run by the
    // test body afterwards.
    void plant(Step step, Fault fault)
    {
        const QString path = pathOf(step);
        // Wrong pages are built from the draw the step reads: the last stored draw for LastDraw,
        // otherwise the first fresh one. For steps that read no draw page it only supplies a body
        // to serve.
        const syncsite::DrawFixture& draw = step == Step::LastDraw ? stored.back() : fresh.front();
        switch (fault) {
        case Fault::Status500:
            server.setStatus(path, 500);
            break;
        case Fault::Status404:
            server.setStatus(path, 404);
            break;
        case Fault::Blank:
            server.setBlank(path);
            break;
        case Fault::Dropped:
            server.setDropped(path);
            break;
        case Fault::Oversize:
            server.setOversize(path, 5);
            break;
        case Fault::TimeOut:
            // 40 s is longer than the 30 s deadline the case names in its cause and shorter than
            // runToEnd's 60 s wait, so the engine's deadline ends the request first.
            server.setDelay(path, 40000);
            break;
        case Fault::NumberOutOfRange: {
            syncsite::DrawFixture wrong = draw;
            // 95 is beyond the numbers a draw can hold, and the cause must quote it.
            wrong.numbers[2] = 95;
            server.setPage(path, syncsite::drawPage(wrong));
            break;
        }
        case Fault::MissingPrizeRow: {
            QString page = QString::fromUtf8(syncsite::drawPage(draw));
            // The whole row goes, from its opening tag through the newline after it, which relies
            // on the fixture pages putting each prize row on its own line; the assertion fails the
            // case if that markup is not found.
            const qsizetype row = page.indexOf(QStringLiteral("<tr><td>4 punti</td>"));
            ASSERT_GE(row, 0);
            page.remove(row, page.indexOf(QLatin1Char('\n'), row) + 1 - row);
            server.setPage(path, page.toUtf8());
            break;
        }
        case Fault::StoredDrawNotListed: {
            std::vector<syncsite::DrawLink> links;
            // Walks back from the draw before the last stored one through the rest of that year,
            // so the list is newest first and lacks only the draw the archive ends on.
            for (auto d = stored.rbegin() + 1; d != stored.rend() && d->year == stored.back().year; ++d)
                links.push_back({ d->contest, d->date });
            server.setPage(path, syncsite::yearListPage(stored.back().year, links));
            break;
        }
        case Fault::ExtraPrizeRow: {
            QString page = QString::fromUtf8(syncsite::drawPage(draw));
            // The bonus table goes just before the prize table, so the page carries a two-point
            // row outside it; the case expects a cause naming "2 punti" per vincitori_2 instead of
            // a stored draw.
            const qsizetype table = page.indexOf(QStringLiteral("<table class=\"quote\">"));
            ASSERT_GE(table, 0);
            page.insert(table,
                        QStringLiteral("<table class=\"bonus\"><tr><td>2 punti (bonus)</td><td>€ 1,00</td>"
                                       "<td>999</td></tr></table>\n"));
            server.setPage(path, page.toUtf8());
            break;
        }
        case Fault::JollyAmongSix: {
            syncsite::DrawFixture wrong = draw;
            // The Jolly is set equal to the fourth number; the case runs both on the last stored
            // draw and on a new one.
            wrong.jolly = wrong.numbers[3];
            server.setPage(path, syncsite::drawPage(wrong));
            break;
        }
        case Fault::NegativeAmount: {
            syncsite::DrawFixture wrong = draw;
            // Negating and subtracting one makes the amount negative even when it was zero: 12.5
            // becomes -13.5 and 0 becomes -1.
            wrong.prizes[syncsite::Punti4].amount = -wrong.prizes[syncsite::Punti4].amount - 1.0;
            server.setPage(path, syncsite::drawPage(wrong));
            break;
        }
        case Fault::RedirectElsewhere:
            // The other server serves the same site, so the redirect would succeed if followed;
            // the test checks it got no request and that the log quotes the target address.
            syncsite::serveSite(elsewhere, draws);
            server.setRedirect(path, elsewhere.baseUrl() + path);
            break;
        case Fault::Trickle: {
            // Both of the engine's timeouts become 2000 ms; at one byte per 500 ms a page of more
            // than four bytes cannot arrive within them, while bytes keep coming the whole time.
            timeouts = { 2000, 2000 };
            const QByteArray page
                = step == Step::StoredYear ? syncsite::yearListPage(draw.year, {}) : syncsite::drawPage(draw);
            server.setTrickle(path, page, 500);
            break;
        }
        case Fault::WriteFails: {
            // Program data: each site's row; the last draw: its information row, written after its
            // prize row; a new draw: its delay rows, the last rows before its position.
            const char* table = step == Step::ProgramData ? "TB01_GIOCAONLINE"
                : step == Step::LastDraw                  ? "ES03_INFO"
                                                          : "ST05_NUM_RITARDI";
            // Two triggers abort every insert and every update on the chosen table with the text
            // the case looks for in the cause; the healing run drops them by name.
            execute(QStringLiteral("create trigger tvn_fault_insert before insert on %1 begin "
                                   "select raise(abort, 'scrittura rifiutata'); end; "
                                   "create trigger tvn_fault_update before update on %1 begin "
                                   "select raise(abort, 'scrittura rifiutata'); end;")
                        .arg(QLatin1String(table)));
            // The altered pool makes the copy taken after planting differ from the page, so if the
            // prize row written before the refused information row were kept, the comparison would
            // show it.
            if (step == Step::LastDraw)
                alterLastDrawPrizes();
            break;
        }
        }
    }
};

TEST_P(SyncFailureTest, EndsTheRunKeepingNothingOfTheStepAndALaterSyncFillsTheGap)
{
    const FailureCase& c = GetParam();
    // The fault is planted before the copy, so the copy holds any triggers and altered rows, and
    // the comparison after the run sees only what the run itself changed.
    plant(c.step, c.fault);
    const QString before = dir.filePath(QStringLiteral("before.s3db"));
    ASSERT_TRUE(QFile::copy(archive, before));

    // Catches warnings only while this run goes on; no QIODevice warning may appear while the step
    // fails.
    const WarningCatcher catcher;
    const QStringList log = synchronise();
    EXPECT_TRUE(WarningCatcher::warnings().filter(QStringLiteral("QIODevice")).isEmpty())
        << WarningCatcher::warnings().join(QLatin1Char('\n')).toStdString();
    // Checked for every case, though only the redirect cases serve anything on that server.
    EXPECT_TRUE(elsewhere.requests().isEmpty()) << "a request followed a redirect off the site";
    if (c.fault == Fault::RedirectElsewhere) {
        // For redirect cases the last log line must quote the target: the same path on the other
        // server.
        EXPECT_TRUE(log.value(log.size() - 1).contains(elsewhere.baseUrl() + pathOf(c.step))) << lastLine(log);
    }
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("Aggiornamento interrotto (%1): ").arg(nameOf(c.step)))
                && log.last().contains(QString::fromUtf8(c.cause)))
        << log.last().toStdString();
    // Exactly one interruption line: the failure is reported once and the run ends there.
    EXPECT_EQ(log.filter(QStringLiteral("Aggiornamento interrotto")).size(), 1);
    EXPECT_FALSE(log.contains(QStringLiteral("Fine aggiornamento.")));
    // Nothing is asked after the failed step, and nothing of it is kept.
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(server.requests().last().path.toStdString(), pathOf(c.step).toStdString());
    // Compared with the copy taken after planting: the failed step left no row and did not move
    // the position.
    const QStringList kept = differencesFrom(before);
    EXPECT_TRUE(kept.isEmpty()) << kept.join(QLatin1Char('\n')).toStdString();

    // With the site and the archive as they should be, the next synchronisation leaves no gap.
    timeouts = {};
    // The healing run undoes each kind of fault: default timeouts, the site and the program data
    // served anew, no delay on the step's path and no triggers.
    syncsite::serveSite(server, draws);
    serveProgramData(syncsite::programDataDocument(QStringLiteral("2.47"), {}));
    // The delay is cleared separately, since the time-out case relies on it being zero here.
    server.setDelay(pathOf(c.step), 0);
    execute(QStringLiteral("drop trigger if exists tvn_fault_insert; drop trigger if exists tvn_fault_update;"));
    const QStringList healed = synchronise();
    EXPECT_EQ(lastLine(healed), "Fine aggiornamento.") << healed.join(QLatin1Char('\n')).toStdString();
    const QStringList diff = differencesFromReference();
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
}

// Each case's name becomes the test's name; its cause is a fragment searched in the last log line,
// empty where any cause will do.
INSTANTIATE_TEST_SUITE_P(
    Steps,
    SyncFailureTest,
    ::testing::Values(
        FailureCase { "ProgramData500", Step::ProgramData, Fault::Status500, "risponde 500" },
        FailureCase { "ProgramData404", Step::ProgramData, Fault::Status404, "risponde 404" },
        FailureCase { "ProgramDataBlank", Step::ProgramData, Fault::Blank, "vuota" },
        FailureCase { "ProgramDataDropped", Step::ProgramData, Fault::Dropped, "" },
        FailureCase { "ProgramDataOversize", Step::ProgramData, Fault::Oversize, "supera 4 MB" },
        FailureCase { "ProgramDataWriteFails", Step::ProgramData, Fault::WriteFails, "scrittura rifiutata" },
        FailureCase { "LastDraw500", Step::LastDraw, Fault::Status500, "risponde 500" },
        FailureCase { "LastDraw404", Step::LastDraw, Fault::Status404, "risponde 404" },
        FailureCase { "LastDrawBlank", Step::LastDraw, Fault::Blank, "vuota" },
        FailureCase { "LastDrawDropped", Step::LastDraw, Fault::Dropped, "" },
        FailureCase { "LastDrawOversize", Step::LastDraw, Fault::Oversize, "supera 4 MB" },
        FailureCase { "LastDrawNumberOutOfRange", Step::LastDraw, Fault::NumberOutOfRange, "95" },
        FailureCase { "LastDrawWriteFails", Step::LastDraw, Fault::WriteFails, "scrittura rifiutata" },
        FailureCase { "StoredYear500", Step::StoredYear, Fault::Status500, "risponde 500" },
        FailureCase { "StoredYear404", Step::StoredYear, Fault::Status404, "risponde 404" },
        FailureCase { "StoredYearBlank", Step::StoredYear, Fault::Blank, "vuota" },
        FailureCase { "StoredYearDropped", Step::StoredYear, Fault::Dropped, "" },
        FailureCase { "StoredYearOversize", Step::StoredYear, Fault::Oversize, "supera 4 MB" },
        FailureCase { "StoredYearWithoutTheStoredDraw", Step::StoredYear, Fault::StoredDrawNotListed, "non elenca" },
        FailureCase { "NextYear500", Step::NextYear, Fault::Status500, "risponde 500" },
        FailureCase { "NextYearBlank", Step::NextYear, Fault::Blank, "vuota" },
        FailureCase { "NextYearDropped", Step::NextYear, Fault::Dropped, "" },
        FailureCase { "NextYearOversize", Step::NextYear, Fault::Oversize, "supera 4 MB" },
        FailureCase { "NewDraw500", Step::NewDraw, Fault::Status500, "risponde 500" },
        FailureCase { "NewDraw404", Step::NewDraw, Fault::Status404, "risponde 404" },
        FailureCase { "NewDrawBlank", Step::NewDraw, Fault::Blank, "vuota" },
        FailureCase { "NewDrawDropped", Step::NewDraw, Fault::Dropped, "" },
        FailureCase { "NewDrawOversize", Step::NewDraw, Fault::Oversize, "supera 4 MB" },
        FailureCase { "NewDrawTimeOut", Step::NewDraw, Fault::TimeOut, "entro 30 secondi" },
        FailureCase { "NewDrawNumberOutOfRange", Step::NewDraw, Fault::NumberOutOfRange, "95" },
        FailureCase { "NewDrawMissingPrizeRow", Step::NewDraw, Fault::MissingPrizeRow, "4 punti" },
        FailureCase { "NewDrawWriteFails", Step::NewDraw, Fault::WriteFails, "scrittura rifiutata" },
        FailureCase { "NewDrawExtraPrizeRow", Step::NewDraw, Fault::ExtraPrizeRow, "\"2 punti\" per vincitori_2" },
        FailureCase { "NewDrawJollyAmongSix", Step::NewDraw, Fault::JollyAmongSix, "Jolly" },
        FailureCase { "LastDrawJollyAmongSix", Step::LastDraw, Fault::JollyAmongSix, "Jolly" },
        FailureCase { "NewDrawNegativeAmount", Step::NewDraw, Fault::NegativeAmount, "quota_4" },
        FailureCase { "StoredYearRedirectedElsewhere", Step::StoredYear, Fault::RedirectElsewhere, "fuori dal sito" },
        FailureCase { "NewDrawRedirectedElsewhere", Step::NewDraw, Fault::RedirectElsewhere, "fuori dal sito" },
        FailureCase { "ProgramDataTrickle", Step::ProgramData, Fault::Trickle, "entro 2 secondi" },
        FailureCase { "StoredYearTrickle", Step::StoredYear, Fault::Trickle, "entro 2 secondi" },
        FailureCase { "NewDrawTrickle", Step::NewDraw, Fault::Trickle, "entro 2 secondi" }),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// ---- A new archive, the program data ----------------------------------------------------------------

TEST_F(SyncEngineTest, ANewArchiveIsFilledFromTheFirstYearWithoutReadingALastDraw)
{
    // Stored year 0 leaves the archive empty and every draw fresh; 170 draws from 4 January 2011
    // reach into 2012, so the run crosses a year.
    ASSERT_TRUE(useDraws(syncsite::fixtureDraws(170, QDate(2011, 1, 4), 5), 0));
    ASSERT_EQ(draws.back().year, 2012) << "a new year inside the draws";
    // Earlier requests are cleared so the comparison below sees only this run's.
    server.clearRequests();

    const QStringList log = synchronise();
    EXPECT_EQ(lastLine(log), "Fine aggiornamento.") << log.join(QLatin1Char('\n')).toStdString();
    // With nothing stored there is no last draw to read again, so its INI line must not appear.
    EXPECT_FALSE(log.contains(QStringLiteral("Aggiorno ultima estrazione - INI...")));

    // No draw page before the first year's list; at a new year the old year's list, then the new one's.
    QStringList wanted { syncsite::programDataPath() };
    for (size_t i = 0; i < draws.size(); ++i) {
        // Every draw page is preceded by its year's list; at a change of year the finished year's
        // list is read once more before the new year's.
        if (i > 0 && draws[i].year != draws[i - 1].year)
            wanted << syncsite::yearPath(draws[i - 1].year);
        wanted << syncsite::yearPath(draws[i].year) << syncsite::drawPath(draws[i].date);
    }
    // After the last draw its year's list again, then the following year's, before the run ends.
    wanted << syncsite::yearPath(draws.back().year) << syncsite::yearPath(draws.back().year + 1);
    EXPECT_EQ(requestedPaths(), wanted);

    const QStringList diff = differencesFromReference();
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SyncEngineTest, ProgramDataStoresTheSitesAndAnnouncesOnlyANewerVersion)
{
    // One build above the program's own, as version text.
    const QString newer = versionText(AppVersion::kBuild + 1);
    const struct
    {
        QString version;
        QStringList announced;
    } cases[] = {
        { newer, { newer } },
        { versionText(AppVersion::kBuild), {} },
        { QStringLiteral("2.5"), {} }, // 25
        { QStringLiteral("nuova"), {} }, // no digits: 0
    };
    for (const auto& c : cases) {
        // Each version runs on a fresh engine against the same archive; the trace names it in any
        // failure.
        SCOPED_TRACE(c.version.toStdString());
        // The second site with a day without its time and a date of another form.
        QByteArray document = syncsite::programDataDocument(c.version, twoSites());
        // The stored row below expects the day without a time as midnight and the date in the
        // other form as null.
        document = withKey(document, 2, QStringLiteral("TB01_DATAREG"), QJsonValue(QStringLiteral("2024-03-01")));
        document = withKey(document, 2, QStringLiteral("TB01_DATAMOD"), QJsonValue(QStringLiteral("01/03/2024")));
        serveProgramData(document);
        const std::unique_ptr<SyncEngine> engine = newEngine();
        QStringList announced;
        int sitesChanged = 0;
        QObject::connect(engine.get(), &SyncEngine::NewVersion, [&announced](const QString& v) { announced << v; });
        QObject::connect(engine.get(), &SyncEngine::SitesChanged, [&sitesChanged] { ++sitesChanged; });
        const QStringList log = runToEnd(*engine);
        EXPECT_EQ(lastLine(log), "Fine aggiornamento.");
        // Only a version above the program's build is announced; an equal one, "2.5" or one
        // without digits raises nothing.
        EXPECT_EQ(announced, c.announced);
        // SitesChanged comes once in each run, whatever the version.
        EXPECT_EQ(sitesChanged, 1);
    }

    // Read after the last run; the first site's registration time comes from the fixture document,
    // as asserted below.
    const RecordSetPtr rs = select(QStringLiteral(
        "select * from TB01_GIOCAONLINE where TB01_CODICE in ('SITO_UNO', 'SITO_DUE') order by TB01_ID"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->text(0, QStringLiteral("TB01_URL")), QStringLiteral("https://uno.example/gioca"));
    EXPECT_EQ(rs->date(0, QStringLiteral("TB01_DATAREG")), QDateTime(QDate(2024, 1, 15), QTime(9, 30)));
    EXPECT_EQ(rs->text(1, QStringLiteral("TB01_URL")), QStringLiteral("https://due.example/gioca"));
    EXPECT_EQ(rs->int64(1, QStringLiteral("TB01_INITIALTABS_WIN")), 7);
    EXPECT_EQ(rs->date(1, QStringLiteral("TB01_DATAREG")), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_TRUE(rs->isNull(1, QStringLiteral("TB01_DATAMOD")));
}

TEST_F(SyncEngineTest, FaultyProgramDataKeepsTheEntriesBeforeTheFaultAndEndsTheRun)
{
    const QString newer = versionText(AppVersion::kBuild + 1);
    // The second site loses TB01_URL, so the first site is stored and the second refused, which
    // ends the program-data step.
    serveProgramData(withKey(syncsite::programDataDocument(newer, twoSites()), 2, QStringLiteral("TB01_URL"), {}));
    // Requests are cleared so the check below sees that the run asked for the program data and
    // nothing after it.
    server.clearRequests();
    const std::unique_ptr<SyncEngine> engine = newEngine();
    QStringList announced;
    int sitesChanged = 0;
    QObject::connect(engine.get(), &SyncEngine::NewVersion, [&announced](const QString& v) { announced << v; });
    QObject::connect(engine.get(), &SyncEngine::SitesChanged, [&sitesChanged] { ++sitesChanged; });

    const QStringList log = runToEnd(*engine);
    // The site stored before the fault is shown.
    EXPECT_EQ(sitesChanged, 1);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("Aggiornamento interrotto (dati programma): "))
                && log.last().contains(QStringLiteral("TB01_URL")))
        << log.last().toStdString();
    // The version entry comes before the faulty site and is still announced.
    EXPECT_EQ(announced, QStringList { newer });
    EXPECT_EQ(requestedPaths(), QStringList { syncsite::programDataPath() });
    const RecordSetPtr rs = select(
        QStringLiteral("select TB01_CODICE from TB01_GIOCAONLINE where TB01_CODICE in ('SITO_UNO', 'SITO_DUE')"));
    ASSERT_TRUE(rs);
    // Only SITO_UNO is in the table: entries before the faulty one are kept.
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->text(0, QStringLiteral("TB01_CODICE")), QStringLiteral("SITO_UNO"));
}

TEST_F(SyncEngineTest, ManyVersionEntriesRaiseOneNoticeARun)
{
    QJsonArray document
        = QJsonDocument::fromJson(syncsite::programDataDocument(versionText(AppVersion::kBuild + 1), twoSites()))
              .array();
    // A copy of the version entry with its TB01_URL set two builds up, appended twice after the
    // sites.
    QJsonObject second = document.at(0).toObject();
    second.insert(QStringLiteral("TB01_URL"), versionText(AppVersion::kBuild + 2));
    document.append(second);
    document.append(second);
    serveProgramData(QJsonDocument(document).toJson());
    const std::unique_ptr<SyncEngine> engine = newEngine();
    QStringList announced;
    QObject::connect(engine.get(), &SyncEngine::NewVersion, [&announced](const QString& v) { announced << v; });
    EXPECT_EQ(lastLine(runToEnd(*engine)), "Fine aggiornamento.");
    // Only the first entry's version, one build up, is announced, and only once, despite the two
    // later entries.
    EXPECT_EQ(announced, QStringList { versionText(AppVersion::kBuild + 1) });
    // The next run raises it again.
    runToEnd(*engine);
    // A second run on the same engine announces again: the once-a-run limit starts over with each
    // Start.
    EXPECT_EQ(announced.size(), 2);
}

TEST_F(SyncEngineTest, TheBannerIsRefreshedOnceARunThatStoredADrawHasEnded)
{
    // A new archive and eight draws of 2011, all fresh.
    ASSERT_TRUE(useDraws(syncsite::fixtureDraws(8, QDate(2011, 1, 4), 5), 0));
    const std::unique_ptr<SyncEngine> engine = newEngine();
    QStringList events;
    QObject::connect(engine.get(), &SyncEngine::LogLine, [&events](const QString& line) { events << line; });
    // Log lines, the banner signal and Finished go into one list so their order can be checked.
    QObject::connect(engine.get(), &SyncEngine::PrizesChanged, [&events] { events << QStringLiteral("<banner>"); });
    QObject::connect(engine.get(), &SyncEngine::Finished, [&events] { events << QStringLiteral("<end>"); });
    runToEnd(*engine);
    // A new archive has no last draw to read again: the refresh follows the draws stored.
    ASSERT_GE(events.size(), 3);
    EXPECT_EQ(events.filter(QStringLiteral("<banner>")).size(), 1) << events.join(QLatin1Char('\n')).toStdString();
    // The refresh comes after the closing log line and before Finished.
    EXPECT_EQ(
        events.mid(events.size() - 3),
        (QStringList { QStringLiteral("Fine aggiornamento."), QStringLiteral("<banner>"), QStringLiteral("<end>") }));

    // A run that stores a draw and then fails refreshes it too.
    std::vector<syncsite::DrawFixture> more = syncsite::fixtureDraws(10, QDate(2011, 1, 4), 5);
    // Ten draws with the same start and seed, which the test takes as the eight already stored and
    // two more; the last answers 500, so the run stores one draw and then fails.
    syncsite::serveSite(server, more);
    server.setStatus(syncsite::drawPath(more.back().date), 500);
    events.clear();
    runToEnd(*engine);
    EXPECT_EQ(events.filter(QStringLiteral("<banner>")).size(), 1) << events.join(QLatin1Char('\n')).toStdString();
    // The interruption line is third from the end, followed by the banner and the end.
    EXPECT_TRUE(events.value(events.size() - 3).startsWith(QStringLiteral("Aggiornamento interrotto")));
}

// ---- Stop ----------------------------------------------------------------------------------------------

class SyncStopTest : public SyncEngineTest, public ::testing::WithParamInterface<Step>
{
};

TEST_P(SyncStopTest, TheStepUnderWayCompletesAndNothingFollows)
{
    // Two cases: a stop during the last stored draw's step, and one during the first new draw's.
    const bool lastDraw = GetParam() == Step::LastDraw;
    const QString page = pathOf(GetParam());
    // The line logged before the step's request, its first line and its last.
    const QString requested
        = lastDraw ? QStringLiteral("Aggiorno dati programma - END.") : QStringLiteral("Sincronizzo estrazione n.");
    const QString started = lastDraw ? QStringLiteral("Aggiorno ultima estrazione - INI...")
                                     : QStringLiteral("Sincronizzo estrazione - INI...");
    const QString ended = lastDraw ? QStringLiteral("Aggiorno ultima estrazione - END.")
                                   : QStringLiteral("Sincronizzo estrazione - END.");
    // Makes reading the last draw again visible; both cases expect its pool restored from the
    // page, since that step comes before any new draw.
    alterLastDrawPrizes();

    // Stop() follows the step's first line at once. So that it also comes before the step's
    // writes, they wait on a lock this test takes while the step's page is on its way (late).
    server.setDelay(page, 500);
    // A second connection that takes the write lock with "begin immediate", so the engine's writes
    // wait until the test commits.
    DbSQLite blocker;
    blocker.setDatabaseFile(archive);
    ASSERT_TRUE(blocker.Connect());
    const std::unique_ptr<SyncEngine> engine = newEngine();
    bool locked = false;
    bool stopped = false;
    // The lock is taken on the line logged just before the step's request; Stop is called on the
    // step's first line and the lock released right after, so every write of the step comes after
    // Stop.
    QObject::connect(engine.get(), &SyncEngine::LogLine, [&](const QString& line) {
        // Later lines are ignored, so neither the lock nor Stop is repeated.
        if (stopped)
            return;
        // startsWith, because the NewDraw header also carries contest, year and date.
        if (!locked && line.startsWith(requested)) {
            locked = blocker.SQLExecute(QStringLiteral("begin immediate"));
        } else if (line == started) {
            engine->Stop();
            stopped = true;
            if (locked)
                blocker.SQLExecute(QStringLiteral("commit"));
        }
    });

    const QStringList log = runToEnd(*engine);
    EXPECT_TRUE(locked);
    EXPECT_TRUE(stopped);
    // The step's END line is the last: nothing is logged after the step that was under way.
    EXPECT_EQ(lastLine(log), ended.toStdString()) << log.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(server.requests().isEmpty());
    // No request follows the step's page.
    EXPECT_EQ(server.requests().last().path.toStdString(), page.toStdString());
    // The step's writes all made: the last draw's prizes read again, or the new draw whole and
    // its position.
    std::vector<syncsite::DrawFixture> content = stored;
    if (!lastDraw)
        content.push_back(fresh.front());
    const QStringList diff = differencesFromReference(content);
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();

    // The same engine starts again and completes the archive.
    server.setDelay(page, 0);
    // Without the delay, the same engine's next Start adds the remaining fresh draws.
    const QStringList again = runToEnd(*engine);
    EXPECT_EQ(lastLine(again), "Fine aggiornamento.");
    EXPECT_TRUE(differencesFromReference().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Steps,
                         SyncStopTest,
                         ::testing::Values(Step::LastDraw, Step::NewDraw),
                         [](const ::testing::TestParamInfo<Step>& info) {
                             return std::string(info.param == Step::LastDraw ? "LastDraw" : "NewDraw");
                         });

TEST_F(SyncEngineTest, NumbersAreStoredInThePagesOrderWithTheirGapsAndRanks)
{
    // The site lists each new draw's numbers out of order: largest first, then the rest ascending.
    std::vector<syncsite::DrawFixture> all = draws;
    for (syncsite::DrawFixture& d : all) {
        // Rotating right moves the last, largest number to the front: 3 17 25 40 61 88 becomes 88
        // 3 17 25 40 61.
        if (d.year == 2024)
            std::rotate(d.numbers.begin(), d.numbers.end() - 1, d.numbers.end());
    }
    ASSERT_TRUE(useDraws(all, 2023));
    // Confirms the rotation took effect, since the page order is what is tested.
    ASSERT_GT(fresh.front().numbers[0], fresh.front().numbers[1]);
    const QStringList log = synchronise();
    EXPECT_EQ(lastLine(log), "Fine aggiornamento.") << log.join(QLatin1Char('\n')).toStdString();
    // ES01 keeps the order, ES04 the gaps between neighbours and each position's ranks.
    const QStringList diff = differencesFromReference();
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
    const RecordSetPtr rs
        = select(QStringLiteral("select * from ES01_ESTRAZIONI where ES01_ANNO = 2024 and ES01_CONCORSO = %1")
                     .arg(fresh[0].contest));
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    // Each ES01 number column holds the page's number at the same position, not the sorted one.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(rs->int64(0, QStringLiteral("ES01_NUM%1").arg(k + 1)), fresh[0].numbers[static_cast<size_t>(k)]) << k;
}

TEST_F(SyncEngineTest, TheLastDrawOfTheLiraIsReadAgainInEuro)
{
    // The archive ends before 10 December 2000; the site shows that draw's amounts in lire.
    const std::vector<syncsite::DrawFixture> all = syncsite::fixtureDraws(30, QDate(2000, 11, 2), 5);
    draws = all;
    stored.clear();
    fresh.clear();
    // Draws before 10 December 2000 are stored, those from that day on are fresh.
    for (const syncsite::DrawFixture& d : all)
        (d.date < QDate(2000, 12, 10) ? stored : fresh).push_back(d);
    ASSERT_FALSE(stored.empty());
    ASSERT_FALSE(fresh.empty());
    syncsite::serveSite(server, draws);
    QFile::remove(archive);
    ASSERT_TRUE(makeArchive(archive, stored));
    syncsite::DrawFixture inLire = stored.back();
    // Only the last stored draw's page changes: its amounts are multiplied by the rate, so a prize
    // of 10 shows as 19362.7.
    const double rate = 1936.27;
    inLire.pool *= rate;
    inLire.jackpot *= rate;
    inLire.totalAmount *= rate;
    for (syncsite::Prize& prize : inLire.prizes)
        prize.amount *= rate;
    server.setPage(syncsite::drawPath(inLire.date), syncsite::drawPage(inLire));
    // The altered pool makes sure that draw is read again; the reference holds the fixture's euro
    // figures, so the stored amounts must agree with them within sameValue's 0.005.
    alterLastDrawPrizes();

    const QStringList log = synchronise();
    EXPECT_EQ(lastLine(log), "Fine aggiornamento.") << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Aggiorno ultima estrazione - END.")));
    const QStringList diff = differencesFromReference();
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
}

// ---- Pages that must not move the archive --------------------------------------------------------------

TEST_F(SyncEngineTest, AYearListWithoutAnyDrawKeepsThePositionAndALaterSyncFillsTheYear)
{
    // A new archive at (2011, 0); the site has the last draws of 2011 and the first of 2012.
    ASSERT_TRUE(useDraws(syncsite::fixtureDraws(15, QDate(2011, 12, 10), 5), 0));
    ASSERT_EQ(draws.front().year, 2011);
    ASSERT_EQ(draws.back().year, 2012);
    // Two ways the 2011 list can lack every draw: a page with no list at all, and a proper list
    // without links.
    const QByteArray pages[] = {
        QByteArrayLiteral("<html><body><h1>Sito in manutenzione</h1></body></html>"),
        syncsite::yearListPage(2011, {}),
    };
    for (const QByteArray& page : pages) {
        SCOPED_TRACE(page.left(60).toStdString());
        server.setPage(syncsite::yearPath(2011), page);
        server.clearRequests();
        const QStringList log = synchronise();
        EXPECT_TRUE(log.value(log.size() - 1).startsWith(QStringLiteral("Aggiornamento interrotto (anno 2011): "))
                    && log.last().contains(QStringLiteral("non elenca")))
            << log.join(QLatin1Char('\n')).toStdString();
        // The run must not move on to 2012 while 2011 lists nothing.
        EXPECT_FALSE(requestedPaths().contains(syncsite::yearPath(2012))) << "rolled over to the next year";
        // The empty archive's position stays where it was.
        EXPECT_EQ(storedPosition(), (syncstore::Position { 2011, 0 }));
        const RecordSetPtr rows = select(QStringLiteral("select count(*) as N from ES01_ESTRAZIONI"));
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->int64(0, QStringLiteral("N")), 0);
    }

    // With the real list served again, the same archive fills both years.
    syncsite::serveSite(server, draws);
    const QStringList healed = synchronise();
    EXPECT_EQ(lastLine(healed), "Fine aggiornamento.") << healed.join(QLatin1Char('\n')).toStdString();
    const QStringList diff = differencesFromReference();
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SyncEngineTest, TheNextYearsPageBeforeItsFirstDrawEndsTheRunAsUpToDate)
{
    // The site has begun the list of 2012 but holds no draw of it yet.
    ASSERT_TRUE(useDraws(syncsite::fixtureDraws(15, QDate(2011, 12, 10), 5), 0));
    ASSERT_EQ(draws.back().year, 2012);
    syncsite::serveSite(server, draws);
    // The 2012 list exists but has no links; the test expects that taken as no new draws yet, not
    // as a failure.
    server.setPage(syncsite::yearPath(2012), syncsite::yearListPage(2012, {}));

    const QStringList log = synchronise();
    EXPECT_EQ(lastLine(log), "Fine aggiornamento.") << log.join(QLatin1Char('\n')).toStdString();
    std::vector<syncsite::DrawFixture> of2011;
    for (const syncsite::DrawFixture& d : draws)
        if (d.year == 2011)
            of2011.push_back(d);
    ASSERT_FALSE(of2011.empty());
    // The position is the last draw of 2011.
    EXPECT_EQ(storedPosition(), (syncstore::Position { 2011, of2011.back().contest }));
    const QStringList kept = differencesFromReference(of2011);
    EXPECT_TRUE(kept.isEmpty()) << kept.join(QLatin1Char('\n')).toStdString();

    // Once 2012's draws are listed, the next run adds them.
    syncsite::serveSite(server, draws);
    synchronise();
    const QStringList diff = differencesFromReference();
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SyncEngineTest, ALinkToAnEarlierDrawsPageStoresNothingOfIt)
{
    // The list of 2024 links its second draw to the first draw's page.
    ASSERT_GE(fresh.size(), 3u);
    std::vector<syncsite::DrawLink> links;
    // Links newest first; the second fresh draw's link points at the first one's page, a page the
    // run has just stored.
    for (auto d = fresh.rbegin(); d != fresh.rend(); ++d)
        links.push_back({ d->contest, d->contest == fresh[1].contest ? fresh[0].date : d->date });
    server.setPage(syncsite::yearPath(2024), syncsite::yearListPage(2024, links));

    const QStringList log = synchronise();
    EXPECT_TRUE(
        log.value(log.size() - 1)
            .startsWith(
                QStringLiteral("Aggiornamento interrotto (estrazione %1): ").arg(syncsite::drawPageName(fresh[0].date)))
        && log.last().contains(QStringLiteral("non segue")))
        << log.join(QLatin1Char('\n')).toStdString();
    // The first fresh draw is stored and the position stays on it.
    EXPECT_EQ(storedPosition(), (syncstore::Position { 2024, fresh[0].contest }));
    std::vector<syncsite::DrawFixture> content = stored;
    content.push_back(fresh[0]);
    const QStringList kept = differencesFromReference(content);
    EXPECT_TRUE(kept.isEmpty()) << kept.join(QLatin1Char('\n')).toStdString();

    syncsite::serveSite(server, draws);
    synchronise();
    const QStringList diff = differencesFromReference();
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SyncEngineTest, APositionBehindTheStoredDrawsMovesOverThemWhenTheyMatchThePages)
{
    const syncsite::DrawFixture& behind = stored[stored.size() - 6];
    const syncsite::DrawFixture& next = stored[stored.size() - 5];
    // The position is set back five draws while their rows stay, so the archive holds draws beyond
    // its position.
    execute(QStringLiteral("update UP01_SYNC set UP01_LAST_CONCORSO = %1").arg(behind.contest));

    // A stored draw that differs from its page ends the run, naming both, and keeps the position.
    execute(QStringLiteral("update ES01_ESTRAZIONI set ES01_NUMJ = %1 where ES01_ANNO = 2023 and ES01_CONCORSO = %2")
                .arg(next.jolly == 90 ? 89 : next.jolly + 1)
                .arg(next.contest));
    const QString before = dir.filePath(QStringLiteral("before.s3db"));
    ASSERT_TRUE(QFile::copy(archive, before));
    const QStringList refused = synchronise();
    // The log is expected to show both versions of the draw, so the day in this form appears
    // twice.
    const QString pageDay = next.date.toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(
        refused.value(refused.size() - 1)
            .startsWith(
                QStringLiteral("Aggiornamento interrotto (estrazione %1): ").arg(syncsite::drawPageName(next.date)))
        && refused.last().contains(QStringLiteral("J %1 ").arg(next.jolly))
        && refused.last().contains(QStringLiteral("J %1 ").arg(next.jolly == 90 ? 89 : next.jolly + 1))
        && refused.last().count(pageDay) == 2)
        << refused.join(QLatin1Char('\n')).toStdString();
    // The refused run keeps the position behind the stored draws.
    EXPECT_EQ(storedPosition(), (syncstore::Position { 2023, behind.contest }));
    const QStringList kept = differencesFrom(before);
    EXPECT_TRUE(kept.isEmpty()) << kept.join(QLatin1Char('\n')).toStdString();

    // With the stored draws as the pages show them, the run passes over them and goes on.
    execute(QStringLiteral("update ES01_ESTRAZIONI set ES01_NUMJ = %1 where ES01_ANNO = 2023 and ES01_CONCORSO = %2")
                .arg(next.jolly)
                .arg(next.contest));
    const QStringList log = synchronise();
    EXPECT_EQ(lastLine(log), "Fine aggiornamento.") << log.join(QLatin1Char('\n')).toStdString();
    // Only fresh draws are synchronised; the five stored ones are passed over without an INI line.
    EXPECT_EQ(log.filter(QStringLiteral("Sincronizzo estrazione - INI...")).size(),
              static_cast<qsizetype>(fresh.size()));
    const QStringList diff = differencesFromReference();
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SyncEngineTest, AFailedReadingOrAMissingColumnFailsTheDrawInsteadOfStoringWrongFigures)
{
    // Each case renames a column the new draw's statistics read or write, runs, then renames it
    // back.
    const struct
    {
        const char* name;
        const char* alter;
        const char* undo;
        const char* cause;
    } cases[] = {
        // The late ranking fails; the frequent one, read after it, succeeds.
        { "late ranking", "alter table ST03_NUMBERS rename column ST03_LAST to ST03_ULTIMA",
          "alter table ST03_NUMBERS rename column ST03_ULTIMA to ST03_LAST", "classifiche" },
        { "counter column", "alter table ST04_YEAR_NUMBERS rename column ST04_LAST_CONCORSO to ST04_ALTRO",
          "alter table ST04_YEAR_NUMBERS rename column ST04_ALTRO to ST04_LAST_CONCORSO", "ST04_LAST_CONCORSO" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        execute(QString::fromUtf8(c.alter));
        const QString before = dir.filePath(QStringLiteral("before.s3db"));
        QFile::remove(before);
        // The copy is taken after the rename; the older copy is removed first because QFile::copy
        // does not overwrite.
        ASSERT_TRUE(QFile::copy(archive, before));
        const QStringList log = synchronise();
        EXPECT_TRUE(log.value(log.size() - 1)
                        .startsWith(QStringLiteral("Aggiornamento interrotto (estrazione %1): ")
                                        .arg(syncsite::drawPageName(fresh.front().date)))
                    && log.last().contains(QString::fromUtf8(c.cause)))
            << log.join(QLatin1Char('\n')).toStdString();
        // Nothing of the failed draw is kept.
        const QStringList kept = differencesFrom(before);
        EXPECT_TRUE(kept.isEmpty()) << kept.join(QLatin1Char('\n')).toStdString();
        execute(QString::fromUtf8(c.undo));
    }
    // With both columns restored, a run completes the archive.
    synchronise();
    const QStringList diff = differencesFromReference();
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
}

// ---- Redirects, deadlines and a stop while a page arrives ------------------------------------------

TEST_F(SyncEngineTest, ARedirectWithinTheSiteIsFollowedAndALoopEndsTheRun)
{
    const QString page = syncsite::drawPath(fresh.front().date);
    // A relative redirect within the site to a path serving the same page; the draw must still be
    // stored.
    server.setRedirect(page, QStringLiteral("/altrove/pagina"));
    server.setPage(QStringLiteral("/altrove/pagina"), syncsite::drawPage(fresh.front()));
    const QStringList log = synchronise();
    EXPECT_EQ(lastLine(log), "Fine aggiornamento.") << log.join(QLatin1Char('\n')).toStdString();
    const QStringList diff = differencesFromReference();
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();

    // Two pages that send to each other end the run.
    const QString yearPage = syncsite::yearPath(2024);
    // An absolute 301 to this same server and a relative 302 back form a loop the engine must end.
    server.setRedirect(yearPage, server.baseUrl() + QStringLiteral("/altrove/anno"), 301);
    server.setRedirect(QStringLiteral("/altrove/anno"), yearPage, 302);
    const QStringList looped = synchronise();
    EXPECT_TRUE(looped.value(looped.size() - 1).startsWith(QStringLiteral("Aggiornamento interrotto (anno 2024): ")))
        << looped.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SyncEngineTest, AStopEndsTheRequestInFlightAtOnce)
{
    const QString page = syncsite::drawPath(fresh.front().date);
    // One byte every 2 s: the page would take hours, the deadline 30 s.
    server.setTrickle(page, syncsite::drawPage(fresh.front()), 2000);
    // Copied before the run, to check afterwards that the stopped draw left nothing.
    const QString before = dir.filePath(QStringLiteral("before.s3db"));
    ASSERT_TRUE(QFile::copy(archive, before));
    const std::unique_ptr<SyncEngine> engine = newEngine();
    QElapsedTimer sinceStop;
    qint64 stopToEnd = -1;
    // Stopped once the page's first bytes are on their way.
    QTimer poll;
    // The timer checks every 10 ms for the page's request, then waits 100 ms so bytes are on their
    // way before stopping the engine and starting the clock.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!sinceStop.isValid() && !server.requests().isEmpty() && server.requests().last().path == page) {
            // msleep blocks this thread, the one the event loop runs on, for those 100 ms.
            QThread::msleep(100);
            sinceStop.start();
            engine->Stop();
        }
    });
    poll.start(10);
    QObject::connect(engine.get(), &SyncEngine::Finished, [&] { stopToEnd = sinceStop.elapsed(); });

    const QStringList log = runToEnd(*engine);
    ASSERT_TRUE(sinceStop.isValid());
    // Far below the deadline: the stop does not wait for the reply.
    EXPECT_GE(stopToEnd, 0);
    // 10 s is well under the 30 s deadline, so the run did not wait for the page.
    EXPECT_LT(stopToEnd, 10000);
    // The draw's header is the last line: its INI line never came.
    EXPECT_TRUE(log.value(log.size() - 1).startsWith(QStringLiteral("Sincronizzo estrazione n.")))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(server.requests().last().path.toStdString(), page.toStdString());
    const QStringList kept = differencesFrom(before);
    EXPECT_TRUE(kept.isEmpty()) << kept.join(QLatin1Char('\n')).toStdString();

    // The same engine starts again and completes the archive.
    syncsite::serveSite(server, draws);
    const QStringList again = runToEnd(*engine);
    EXPECT_EQ(lastLine(again), "Fine aggiornamento.");
    EXPECT_TRUE(differencesFromReference().isEmpty());
}

// ---- A process killed while it writes ---------------------------------------------------------------

TEST_F(SyncEngineTest, AProcessKilledWhileItSynchronisesLeavesOnlyWholeDraws)
{
    const QDate first(2023, 1, 3);
    // 300 draws give many fresh ones, so the child spends a long time in draw transactions.
    const int count = 300;
    const quint32 seed = 5;
    ASSERT_TRUE(useDraws(syncsite::fixtureDraws(count, first, seed), 2023));
    // A new seed each run, shown by SCOPED_TRACE, so a failing kill timing can be replayed by
    // fixing the seed.
    const unsigned runSeed = std::random_device()();
    SCOPED_TRACE(runSeed);
    std::mt19937 random(runSeed);
    // SQLite's rollback journal beside the archive; left non-empty after a kill, it shows a
    // transaction was open.
    const QString journal = archive + QStringLiteral("-journal");

    // Rounds until three kills have come inside a draw's transaction (a journal left behind).
    int insideTransaction = 0;
    // At most 12 rounds; each round's child resumes from where the last one was killed.
    for (int round = 0; round < 12 && insideTransaction < 3; ++round) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The child synchronises the same archive from its own site, built from the same count,
        // start and seed.
        child.start(QStringLiteral(TIRVANA_SYNC_CHILD),
                    { archive, QString::number(count), first.toString(Qt::ISODate), QString::number(seed) });
        ASSERT_TRUE(child.waitForStarted());
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        while (!output.contains("Sincronizzo estrazione - INI...") && child.state() == QProcess::Running
               && clock.elapsed() < 30000) {
            // Output is read until a draw begins, the child ends, or 30 s pass.
            child.waitForReadyRead(100);
            output += child.readAllStandardOutput();
        }
        // If no draw began, the child must have completed the archive, and the rounds stop.
        if (!output.contains("Sincronizzo estrazione - INI...")) {
            child.waitForFinished();
            output += child.readAllStandardOutput();
            ASSERT_TRUE(output.contains("Fine aggiornamento.")) << output.toStdString();
            break;
        }
        // The kill comes 0 to 20 ms after a draw's first line, a random moment inside or just
        // after its writes.
        const int wait = std::uniform_int_distribution<int>(0, 20)(random);
        QThread::msleep(static_cast<unsigned long>(wait));
        child.kill();
        ASSERT_TRUE(child.waitForFinished());
        // A non-empty journal means the kill came inside a transaction; the next connection to
        // open the file rolls it back.
        if (QFileInfo(journal).size() > 0)
            ++insideTransaction;

        SCOPED_TRACE(QStringLiteral("round %1, killed %2 ms after a draw began").arg(round).arg(wait).toStdString());
        // integrity_check returns a single row reading "ok" for a sound file.
        const RecordSetPtr check = select(QStringLiteral("pragma integrity_check"));
        ASSERT_TRUE(check && check->RecordCount() == 1);
        EXPECT_EQ(check->value(0, 0).toString(), QStringLiteral("ok"));
        const RecordSetPtr written
            = select(QStringLiteral("select count(*) as N from ES01_ESTRAZIONI where ES01_ANNO > 2023"));
        ASSERT_TRUE(written);
        // Rows after 2023 count the fresh draws stored, never more than there are.
        ASSERT_LE(written->int64(0, QStringLiteral("N")), static_cast<qint64>(fresh.size()));
        std::vector<syncsite::DrawFixture> content = stored;
        // The expected archive is the stored draws plus that many fresh ones in order: only whole
        // draws, in sequence, may be present.
        content.insert(content.end(), fresh.begin(), fresh.begin() + written->int64(0, QStringLiteral("N")));
        const QStringList diff = differencesFromReference(content);
        ASSERT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
    }
    // At least one kill must have landed inside a transaction for the rollback to have been
    // exercised.
    EXPECT_GT(insideTransaction, 0) << "no kill came inside a draw's transaction";

    // This process's own site, serving the same draws, completes the archive.
    synchronise();
    const QStringList diff = differencesFromReference();
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
}

TEST(SyncEngineAddresses, OnlyHttpsOrTheLoopbackAreAccepted)
{
    // Both configured addresses must pass, and the results site must use https.
    EXPECT_TRUE(SyncEngine::acceptableBase(QUrl(QStringLiteral(TIRVANA_DATA_SERVER_URL))));
    EXPECT_TRUE(SyncEngine::acceptableBase(QUrl(QStringLiteral(TIRVANA_RESULTS_SITE_URL))));
    EXPECT_EQ(QUrl(QStringLiteral(TIRVANA_RESULTS_SITE_URL)).scheme(), QStringLiteral("https"));
    // Plain http is accepted on the loopback address, which the local test servers use.
    EXPECT_TRUE(SyncEngine::acceptableBase(QUrl(QStringLiteral("http://127.0.0.1:8080"))));
    EXPECT_FALSE(SyncEngine::acceptableBase(QUrl(QStringLiteral("http://example.com"))));
    // The loopback alone is not enough: the scheme must be http or https.
    EXPECT_FALSE(SyncEngine::acceptableBase(QUrl(QStringLiteral("ftp://127.0.0.1"))));
}

} // namespace
