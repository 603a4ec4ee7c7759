// A synchronisation of 100 new draws over a synthetic archive of 3,000: the engine from Start to
// Finished against a site on the loopback; its archive writes alone, without the network; and
// beside them the same draws written the naive way: every write committed on its own, the two
// rankings read again for each drawn number, and each number's delay found by reading the whole
// archive newest first.

#include "DebugLog.h"
#include "LocalHttpServer.h"
#include "RecordSet.h"
#include "Schema.h"
#include "SyncEngine.h"
#include "SyncFigures.h"
#include "SyncSitePages.h"
#include "SyncStore.h"
#include "SyntheticArchive.h"
#include "mDB.h"
#include "mDB_Stats.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kStored = 3000;
constexpr int kNew = 100;
constexpr quint32 kSeed = 7;

/// A figure of the written archive that every path must give alike: the draws, the delay rows
/// and the ranks of the statistics rows.
QString signature(const QString& path)
{
    DbSQLite db;
    db.setDatabaseFile(path);
    if (!db.Connect())
        return {};
    const RecordSetPtr rs = db.SQLSelect(QStringLiteral(
        "select (select count(*) from ES01_ESTRAZIONI) || '/' || (select count(*) || ':' || total(ST05_RITARDO) "
        "from ST05_NUM_RITARDI) || '/' || (select total(ES04_NUM1_RIT_POS + ES04_NUM2_FREQ_POS + ES04_NUM6_RIT_POS) "
        "from ES04_STATS) || '/' || (select total(ST03_COUNT) from ST03_NUMBERS) as S"));
    return rs && rs->RecordCount() == 1 ? rs->text(0, QStringLiteral("S")) : QString();
}

/// The stored archive, the site that serves the new draws, and those draws as their pages give
/// them.
struct Fixture
{
    Fixture()
    {
        const std::vector<syncsite::DrawFixture> draws
            = syncsite::fixtureDraws(kStored + kNew, QDate(2011, 1, 4), kSeed);
        const std::vector<syncsite::DrawFixture> stored(draws.begin(), draws.begin() + kStored);
        base = dir.filePath(QStringLiteral("base.s3db"));
        work = dir.filePath(QStringLiteral("Tirvana.s3db"));
        schema::createDrawDatabase(base);
        {
            DbSQLite db;
            db.setDatabaseFile(base);
            ok = db.Connect() && synthetic::writeArchive(db, syncsite::syntheticDraws(stored), kSeed);
        }

        // The site from the first draw of the last stored draw's year on.
        auto from = draws.begin() + kStored - 1;
        while (from != draws.begin() && (from - 1)->year == stored.back().year)
            --from;
        syncsite::serveSite(server, std::vector<syncsite::DrawFixture>(from, draws.end()));
        server.setPage(syncsite::programDataPath(), syncsite::programDataDocument(QStringLiteral("2.47"), {}), 200,
                       QByteArrayLiteral("application/json"));

        for (auto d = draws.begin() + kStored; d != draws.end(); ++d) {
            const syncpages::DrawPageParse parsed = syncpages::parseDrawPage(
                QString::fromUtf8(syncsite::drawPage(*d)), syncsite::drawPageName(d->date), d->contest, d->year);
            ok = ok && parsed.page;
            if (parsed.page)
                records.push_back(syncpages::drawValues(*parsed.page, syncpages::LireRule::Apply));
        }

        // What every path must write: the engine's own writes of the same draws.
        ok = ok && freshCopy();
        {
            DbSQLite db;
            db.setDatabaseFile(work);
            QString problem;
            ok = ok && db.Connect();
            for (const syncstore::DrawRecord& record : records)
                ok = ok && syncstore::storeNewDraw(db, record, problem);
        }
        expected = signature(work);
        ok = ok && !expected.isEmpty();
    }

    /// A fresh copy of the stored archive, the one every run writes to.
    bool freshCopy() const
    {
        QFile::remove(work);
        return QFile::copy(base, work);
    }

    QTemporaryDir dir;
    LocalHttpServer server;
    QString base;
    QString work;
    std::vector<syncstore::DrawRecord> records;
    QString expected;
    bool ok = false;
};

/// Made by the first benchmark that asks; let go of in main, while the application still stands.
std::unique_ptr<Fixture> g_fixture;

Fixture& fixture()
{
    if (!g_fixture)
        g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

// ---- The naive write path ------------------------------------------------------------------------

qint64 positionIn(const RecordSetPtr& ranking, qint64 number)
{
    for (int row = 0; ranking && row < ranking->RecordCount(); ++row) {
        if (ranking->int64(row, QStringLiteral("ST03_NUMBER")) == number)
            return row + 1;
    }
    return 0;
}

bool addToTotals(const syncfigures::DrawFigures& figures, bool overall, qint64 anno, DbSQLite& db)
{
    const auto read = [&] { return overall ? mDB::GetRs_ST01() : mDB::GetRs_ST02(anno); };
    RecordSetPtr rs = read();
    if (!rs || rs->RecordCount() == 0) {
        if (!(overall ? mDB::Insert_ST01() : mDB::Insert_ST02(anno)))
            return false;
        rs = read();
    }
    if (!rs || rs->RecordCount() == 0)
        return false;
    const QString prefix = overall ? QStringLiteral("ST01_") : QStringLiteral("ST02_");
    const auto added = syncfigures::totalsAdded(figures);
    for (size_t c = 0; c < added.size(); ++c) {
        const QString column = prefix + QString::fromLatin1(syncfigures::kTotalsSuffixes[c]);
        rs->setValue(0, column, rs->int64(0, column) + added[c]);
    }
    return db.UpdateRecord(*rs, 0) && (overall ? mDB::Update_ST01_SOMME() : mDB::Update_ST02_SOMME(anno));
}

bool countNumber(const syncstore::DrawRecord& draw, qint64 n, bool yearly, DbSQLite& db)
{
    const QString prefix = yearly ? QStringLiteral("ST04_") : QStringLiteral("ST03_");
    const auto read = [&] { return yearly ? mDB::GetRs_ST04(draw.year, n) : mDB::GetRs_ST03(n); };
    RecordSetPtr rs = read();
    if (!rs || rs->RecordCount() == 0) {
        if (!(yearly ? mDB::Insert_ST04(draw.year, n, 0) : mDB::Insert_ST03(n, 0)))
            return false;
        rs = read();
    }
    if (!rs || rs->RecordCount() == 0)
        return false;
    rs->setValue(0, prefix + QStringLiteral("COUNT"), rs->int64(0, prefix + QStringLiteral("COUNT")) + 1);
    rs->setValue(0, prefix + QStringLiteral("LAST"), draw.date.date());
    rs->setValue(0, prefix + QStringLiteral("LAST_ANNO"), draw.year);
    rs->setValue(0, prefix + QStringLiteral("LAST_CONCORSO"), draw.drawNumber);
    return db.UpdateRecord(*rs, 0);
}

/// A new draw and every row derived from it, each write committed as it is made.
bool storeNaively(DbSQLite& db, const syncstore::DrawRecord& draw)
{
    const mDB::ThreadConnection use(db);
    const std::array<qint64, 6>& n = draw.numbers;
    if (!mDB::Insert_ES01(draw.year, draw.drawNumber, draw.date, n[0], n[1], n[2], n[3], n[4], n[5], draw.jolly,
                          draw.superStar)
        || !mDB::Insert_ES02(draw.year, draw.drawNumber, draw.date, draw.prizes)
        || !mDB::Insert_ES03(draw.year, draw.drawNumber, draw.date, draw.totalWinners, draw.totalAmount, draw.youtube))
        return false;

    // Both rankings read again for each number, before the counters move.
    const syncfigures::DrawFigures figures = syncfigures::drawFigures(n);
    std::array<qint64, 39> row {};
    std::copy(figures.begin(), figures.end(), row.begin());
    for (size_t k = 0; k < 6; ++k) {
        row[27 + 2 * k] = positionIn(mDB::GetRs_ST03_Ritardatari(999), n[k]);
        row[28 + 2 * k] = positionIn(mDB::GetRs_ST03_Frequenti(999), n[k]);
    }
    if (!mDB::Insert_ES04(draw.year, draw.drawNumber, draw.date, row) || !addToTotals(figures, true, draw.year, db)
        || !addToTotals(figures, false, draw.year, db))
        return false;
    for (bool yearly : { false, true }) {
        for (qint64 number : n) {
            if (!countNumber(draw, number, yearly, db))
                return false;
        }
    }

    // Each drawn number's delay: every older draw read, newest first, up to the first holding it.
    std::array<qint64, 6> sorted = n;
    std::sort(sorted.begin(), sorted.end());
    for (qint64 number : sorted) {
        const RecordSetPtr older
            = db.select(QStringLiteral("select * from ES01_ESTRAZIONI where ES01_ANNO < ?1 or (ES01_ANNO = ?1 and "
                                       "ES01_CONCORSO < ?2) order by ES01_ANNO desc, ES01_CONCORSO desc"),
                        { draw.year, draw.drawNumber });
        if (!older)
            return false;
        for (int r = 0; r < older->RecordCount(); ++r) {
            bool held = false;
            for (int k = 1; k <= 6; ++k)
                held = held || older->int64(r, QStringLiteral("ES01_NUM%1").arg(k)) == number;
            if (held) {
                if (!db.execute(
                        QStringLiteral("insert into ST05_NUM_RITARDI (ST05_NUMBER, ST05_RITARDO) values (?, ?)"),
                        { number, r }))
                    return false;
                break;
            }
        }
    }

    const RecordSetPtr position = mDB::GetRs_UP01();
    if (!position || position->RecordCount() == 0)
        return false;
    position->setValue(0, QStringLiteral("UP01_LAST_ANNO"), draw.year);
    position->setValue(0, QStringLiteral("UP01_LAST_CONCORSO"), draw.drawNumber);
    return db.UpdateRecord(*position, 0);
}

// ---- The benchmarks ------------------------------------------------------------------------------

/// The engine's writes of the 100 draws, without the network.
void BM_StoreNewDraws(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.freshCopy();
        auto db = std::make_unique<DbSQLite>();
        db->setDatabaseFile(f.work);
        db->Connect();
        state.ResumeTiming();
        bool stored = f.ok;
        QString problem;
        for (const syncstore::DrawRecord& record : f.records)
            stored = stored && syncstore::storeNewDraw(*db, record, problem);
        state.PauseTiming();
        db.reset();
        if (!stored || signature(f.work) != f.expected)
            state.SkipWithError(qPrintable(QStringLiteral("a draw was not stored: ") + problem));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kNew);
}
BENCHMARK(BM_StoreNewDraws)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

/// The same draws written the naive way.
void BM_NaiveWrites(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.freshCopy();
        auto db = std::make_unique<DbSQLite>();
        db->setDatabaseFile(f.work);
        db->Connect();
        state.ResumeTiming();
        bool stored = f.ok;
        for (const syncstore::DrawRecord& record : f.records)
            stored = stored && storeNaively(*db, record);
        state.PauseTiming();
        db.reset();
        if (!stored || signature(f.work) != f.expected)
            state.SkipWithError("the naive writes differ from the engine's");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kNew);
}
BENCHMARK(BM_NaiveWrites)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

/// The engine from Start to Finished: program data, the last stored draw, then each new draw's
/// year list and page from the loopback site, checked and stored.
void BM_SyncEngine(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.freshCopy();
        auto engine = std::make_unique<SyncEngine>(QUrl(f.server.baseUrl()), QUrl(f.server.baseUrl()), f.work);
        engine->Open();
        QEventLoop loop;
        QObject::connect(engine.get(), &SyncEngine::Finished, &loop, &QEventLoop::quit);
        state.ResumeTiming();
        engine->Start();
        loop.exec();
        state.PauseTiming();
        engine.reset();
        if (!f.ok || signature(f.work) != f.expected)
            state.SkipWithError("the synchronised archive differs from the engine's writes");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kNew);
}
BENCHMARK(BM_SyncEngine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    DebugLog::setSink([](const QString&) {});
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_fixture.reset();
    return 0;
}
