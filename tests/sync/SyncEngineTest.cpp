#include "SyncEngine.h"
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
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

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

bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    bool numberA = false;
    bool numberB = false;
    const double x = a.toString().toDouble(&numberA);
    const double y = b.toString().toDouble(&numberB);
    if (numberA && numberB)
        return std::fabs(x - y) < 0.005;
    return a.toString().left(10) == b.toString().left(10);
}

/// Every difference between the two archives' synchronised tables, one line each.
QStringList differences(DbSQLite& got, DbSQLite& want)
{
    QStringList lines;
    for (const auto& [table, order] : kTables) {
        const QString sql
            = QStringLiteral("select * from %1 order by %2").arg(QLatin1String(table), QLatin1String(order));
        const RecordSetPtr a = got.SQLSelect(sql);
        const RecordSetPtr b = want.SQLSelect(sql);
        if (!a || !b || a->RecordCount() != b->RecordCount()) {
            lines << QStringLiteral("%1: %2 rows, expected %3")
                         .arg(QLatin1String(table))
                         .arg(a ? a->RecordCount() : -1)
                         .arg(b ? b->RecordCount() : -1);
            continue;
        }
        for (int row = 0; row < a->RecordCount() && lines.size() < 20; ++row) {
            for (int field = 0; field < a->FieldCount(); ++field) {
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

/// An archive holding the draws of 2023, a site listing them and the first draws of 2024.
class SyncEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(server.isListening());
        draws = syncsite::fixtureDraws(160, QDate(2023, 1, 3), 5);
        for (const syncsite::DrawFixture& d : draws)
            (d.year == 2023 ? stored : fresh).push_back(d);
        ASSERT_FALSE(fresh.empty());
        archive = dir.filePath(QStringLiteral("Tirvana.s3db"));
        ASSERT_TRUE(makeArchive(archive, stored));
        syncsite::serveSite(server, draws);
        server.setPage(syncsite::programDataPath(), syncsite::programDataDocument(QStringLiteral("2.47"), {}), 200,
                       QByteArrayLiteral("application/json"));
    }

    static bool makeArchive(const QString& path, const std::vector<syncsite::DrawFixture>& content)
    {
        if (!schema::createDrawDatabase(path))
            return false;
        DbSQLite db;
        db.setDatabaseFile(path);
        return db.Connect() && synthetic::writeArchive(db, syncsite::syntheticDraws(content), 5);
    }

    /// Runs a synchronisation to its end and returns its log.
    QStringList synchronise()
    {
        SyncEngine engine(QUrl(server.baseUrl()), QUrl(server.baseUrl()), archive);
        QStringList log;
        bool finished = false;
        QObject::connect(&engine, &SyncEngine::LogLine, [&log](const QString& line) { log << line; });
        QObject::connect(&engine, &SyncEngine::Finished, [&finished] { finished = true; });
        engine.Open();
        EXPECT_TRUE(engine.Start());
        EXPECT_FALSE(engine.Start()) << "a second start while running";
        QElapsedTimer clock;
        clock.start();
        while (!finished && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_TRUE(finished) << log.join(QLatin1Char('\n')).toStdString();
        return log;
    }

    QStringList differencesFromReference()
    {
        const QString reference = dir.filePath(QStringLiteral("reference.s3db"));
        QFile::remove(reference);
        EXPECT_TRUE(makeArchive(reference, draws));
        DbSQLite got;
        got.setDatabaseFile(archive);
        DbSQLite want;
        want.setDatabaseFile(reference);
        EXPECT_TRUE(got.Connect());
        EXPECT_TRUE(want.Connect());
        return differences(got, want);
    }

    QTemporaryDir dir;
    LocalHttpServer server;
    std::vector<syncsite::DrawFixture> draws;
    std::vector<syncsite::DrawFixture> stored;
    std::vector<syncsite::DrawFixture> fresh;
    QString archive;
};

TEST_F(SyncEngineTest, NewDrawsAreStoredWithEveryDerivedRow)
{
    const QStringList log = synchronise();
    QStringList expected { QStringLiteral("Inizio Aggiornamento..."),
                           QStringLiteral("Aggiorno dati programma - INI..."),
                           QStringLiteral("Aggiorno dati programma - END."),
                           QStringLiteral("Aggiorno ultima estrazione - INI..."),
                           QStringLiteral("Aggiorno ultima estrazione - END.") };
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
    QStringList paths;
    for (const LocalHttpServer::Request& r : server.requests())
        paths << r.path;
    QStringList wanted { syncsite::programDataPath(), syncsite::drawPath(stored.back().date),
                         syncsite::yearPath(2023) };
    for (const syncsite::DrawFixture& d : fresh)
        wanted << syncsite::yearPath(2024) << syncsite::drawPath(d.date);
    wanted << syncsite::yearPath(2024) << syncsite::yearPath(2025);
    EXPECT_EQ(paths, wanted);

    const QStringList diff = differencesFromReference();
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();

    // A second synchronisation finds nothing new and adds nothing.
    const QStringList again = synchronise();
    EXPECT_EQ(again.filter(QStringLiteral("Sincronizzo")).size(), 0) << again.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(differencesFromReference().isEmpty());
}

TEST_F(SyncEngineTest, AFailedDrawKeepsNothingOfItAndALaterSyncFillsTheGap)
{
    const syncsite::DrawFixture& second = fresh.at(1);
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
        EXPECT_EQ(rs->int64(0, QStringLiteral("UP01_LAST_ANNO")), 2024);
        EXPECT_EQ(rs->int64(0, QStringLiteral("UP01_LAST_CONCORSO")), fresh.front().contest);
        EXPECT_EQ(db.SQLSelect(QStringLiteral("select * from ES01_ESTRAZIONI where ES01_ANNO = 2024"))->RecordCount(),
                  1);
    }
    syncsite::serveSite(server, draws);
    synchronise();
    const QStringList diff = differencesFromReference();
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
}

TEST(SyncEngineAddresses, OnlyHttpsOrTheLoopbackAreAccepted)
{
    EXPECT_TRUE(SyncEngine::acceptableBase(QUrl(QStringLiteral(TIRVANA_DATA_SERVER_URL))));
    EXPECT_TRUE(SyncEngine::acceptableBase(QUrl(QStringLiteral(TIRVANA_RESULTS_SITE_URL))));
    EXPECT_EQ(QUrl(QStringLiteral(TIRVANA_RESULTS_SITE_URL)).scheme(), QStringLiteral("https"));
    EXPECT_TRUE(SyncEngine::acceptableBase(QUrl(QStringLiteral("http://127.0.0.1:8080"))));
    EXPECT_FALSE(SyncEngine::acceptableBase(QUrl(QStringLiteral("http://example.com"))));
    EXPECT_FALSE(SyncEngine::acceptableBase(QUrl(QStringLiteral("ftp://127.0.0.1"))));
}

} // namespace
