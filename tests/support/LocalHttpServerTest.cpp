/*
 * Tests the server through QNetworkAccessManager and a raw socket: statuses, content types,
 * recorded requests, a blocking client, delays, client timeouts, dropped connections and large
 * bodies. Later tests serve generated draw pages and program data and read them back through the
 * syncpages parsers. The last test checks that the site fixtures match the synthetic archive
 * written to a fresh database. The fixture's start() starts the clock before sending. finish()
 * spins a local event loop until the reply ends or ten seconds pass.
 */
#include "LocalHttpServer.h"
#include "Schema.h"
#include "SyncPages.h"
#include "SyncProgramData.h"
#include "SyncSitePages.h"
#include "SyntheticArchive.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Fetched
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0; // 0 when no answer came
    QByteArray body;
    QByteArray contentType;
    // Stays -1 when the reply has no Content-Length header.
    qint64 contentLength = -1;
    qint64 elapsedMs = 0;
};

struct Pending
{
    // The reply is owned here and deleted when the Pending goes out of scope.
    std::unique_ptr<QNetworkReply> reply;
    QElapsedTimer clock;
};

class LocalHttpServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        // NoProxy keeps any proxy set in the environment away from requests to 127.0.0.1.
        manager.setProxy(QNetworkProxy::NoProxy);
    }

    Pending start(const QString& path, int timeoutMs = 0, const QByteArray& postBody = {})
    {
        QNetworkRequest request(QUrl(server.baseUrl() + path));
        // A timeout of 0 disables the transfer timer, so only the ten-second wait in finish()
        // bounds a request.
        request.setTransferTimeout(timeoutMs);
        Pending pending;
        pending.clock.start();
        // A null body selects GET; an empty but non-null body would still be sent as a POST.
        if (!postBody.isNull())
            request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        pending.reply.reset(postBody.isNull() ? manager.get(request) : manager.post(request, postBody));
        return pending;
    }

    /// Waits, processing events, for the reply; gives up after ten seconds.
    static Fetched finish(Pending& pending)
    {
        QNetworkReply* reply = pending.reply.get();
        // A reply that has already finished will not emit finished again, so the loop is skipped.
        if (!reply->isFinished()) {
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            // The timer ends the loop even if the reply never finishes; the expectation below then
            // reports it.
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        EXPECT_TRUE(reply->isFinished()) << "no answer within ten seconds";
        Fetched f;
        f.elapsedMs = pending.clock.elapsed();
        f.error = reply->error();
        f.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A closed reply is not read, so the body stays empty.
        f.body = reply->isOpen() ? reply->readAll() : QByteArray();
        f.contentType = reply->rawHeader("Content-Type");
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        f.contentLength = length.isValid() ? length.toLongLong() : -1;
        return f;
    }

    Fetched get(const QString& path, int timeoutMs = 0)
    {
        Pending pending = start(path, timeoutMs);
        return finish(pending);
    }

    LocalHttpServer server;
    QNetworkAccessManager manager;
};

using Request = LocalHttpServer::Request;

TEST_F(LocalHttpServerTest, AnswersEachPathAsSetAndRecordsTheRequestsInOrder)
{
    server.setPage(QStringLiteral("/page"), "<p>pagina</p>");
    server.setPage(QStringLiteral("/json"), "[]", 201, "application/json");
    server.setStatus(QStringLiteral("/error"), 500);
    server.setBlank(QStringLiteral("/blank"));
    // Each case names the expected status, content type and body; a null body means the error-page
    // or blank check below applies.
    const struct
    {
        const char* path;
        int status;
        QByteArray contentType;
        const char* body; // nullptr: any text that is not blank
    } cases[] = {
        { "/page", 200, "text/html; charset=utf-8", "<p>pagina</p>" },
        { "/json", 201, "application/json", "[]" },
        { "/error", 500, "text/html; charset=utf-8", nullptr },
        { "/missing", 404, "text/html; charset=utf-8", nullptr },
        { "/blank", 200, "text/html; charset=utf-8", nullptr },
    };
    QList<Request> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const Fetched f = get(QString::fromUtf8(c.path));
        EXPECT_EQ(f.status, c.status);
        EXPECT_EQ(f.contentType, c.contentType);
        // Every answer's Content-Length must equal the bytes received.
        EXPECT_EQ(f.contentLength, f.body.size());
        if (c.body)
            EXPECT_EQ(f.body, c.body);
        else
            EXPECT_EQ(f.body.trimmed().isEmpty(), c.path == std::string_view("/blank")) << f.body.toStdString();
        EXPECT_FALSE(f.body.isEmpty());
        expected.append({ "GET", QString::fromUtf8(c.path) });
    }

    // The server waits for the seven body bytes announced by Content-Length before answering, and
    // records the request as a POST.
    Pending post = start(QStringLiteral("/page"), 0, "a=1&b=2");
    EXPECT_EQ(finish(post).body, "<p>pagina</p>");
    expected.append({ "POST", QStringLiteral("/page") });
    // Each request finishes before the next starts, so the recorded order is the order of the
    // calls.
    EXPECT_EQ(server.requests(), expected);
    server.clearRequests();
    EXPECT_TRUE(server.requests().isEmpty());
}

// The server has its own thread: a client that blocks the test's thread is still answered.
TEST_F(LocalHttpServerTest, AnswersWhileTheTestThreadBlocks)
{
    server.setPage(QStringLiteral("/raw"), "ciao", 200, "text/plain");
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(socket.waitForConnected(5000));
    // The request is written by hand, so the exact bytes of the answer can be compared.
    socket.write("GET /raw HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray answer;
    // The loop ends when the server closes after the body ("Connection: close") or when five
    // seconds pass with no data.
    while (socket.waitForReadyRead(5000))
        answer += socket.readAll();
    answer += socket.readAll();
    EXPECT_EQ(answer,
              "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 4\r\nConnection: close\r\n\r\nciao");
    // An unconnected socket shows that the server closed the connection after answering.
    EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState);
}

TEST_F(LocalHttpServerTest, SlowAnswerHoldsUpNoOtherRequest)
{
    server.setPage(QStringLiteral("/slow"), "tardi");
    server.setDelay(QStringLiteral("/slow"), 1500);
    server.setPage(QStringLiteral("/fast"), "subito");
    Pending slow = start(QStringLiteral("/slow"));
    // /fast is answered while /slow is still in its delay.
    EXPECT_EQ(get(QStringLiteral("/fast")).body, "subito");
    EXPECT_FALSE(slow.reply->isFinished());
    const Fetched late = finish(slow);
    EXPECT_EQ(late.body, "tardi");
    // The clock starts before sending, so the elapsed time includes the whole delay.
    EXPECT_GE(late.elapsedMs, 1500);
}

TEST_F(LocalHttpServerTest, ClientTimeOutShorterThanTheDelayFires)
{
    server.setDelay(QStringLiteral("/slow"), 5000); // delays the 404 of an unknown path as well
    // The client gives up after 200 ms, well before the 5000 ms delay ends.
    const Fetched f = get(QStringLiteral("/slow"), 200);
    EXPECT_NE(f.error, QNetworkReply::NoError);
    // Status 0 shows that no status line arrived.
    EXPECT_EQ(f.status, 0);
    EXPECT_TRUE(f.body.isEmpty());
    EXPECT_LT(f.elapsedMs, 5000);
}

TEST_F(LocalHttpServerTest, DroppedConnectionAnswersNothing)
{
    server.setPage(QStringLiteral("/gone"), "mai");
    server.setDropped(QStringLiteral("/gone"));
    const Fetched f = get(QStringLiteral("/gone"));
    // The server closes without writing, which the client reports as the remote host closing.
    EXPECT_EQ(f.error, QNetworkReply::RemoteHostClosedError);
    EXPECT_EQ(f.status, 0);
    EXPECT_TRUE(f.body.isEmpty());
    // The request is recorded before the route is applied, so a dropped one still appears.
    EXPECT_EQ(server.requests().value(0), (Request { "GET", QStringLiteral("/gone") }));
}

TEST_F(LocalHttpServerTest, OversizeBodyHasItsLength)
{
    server.setOversize(QStringLiteral("/huge"), 3);
    const Fetched f = get(QStringLiteral("/huge"));
    EXPECT_EQ(f.status, 200);
    // setOversize(…, 3) means 3 × 1,048,576 bytes, in both the header and the body received.
    EXPECT_EQ(f.contentLength, 3 * 1024 * 1024);
    EXPECT_EQ(f.body.size(), 3 * 1024 * 1024);
}

// The pages read back, through the synchronisation's own reading, as the draws they were made of.
TEST_F(LocalHttpServerTest, SitePagesReadBackAsTheirDraws)
{
    const std::vector<syncsite::DrawFixture> draws = syncsite::fixtureDraws(8, QDate(2023, 12, 19), 11);
    ASSERT_EQ(draws.size(), 8u);
    // The eight draws cross into a new year, where contest numbering restarts.
    EXPECT_EQ(draws.back().year, 2024);
    EXPECT_EQ(draws.back().contest, 2); // numbered afresh in the new year
    syncsite::serveSite(server, draws);

    for (const syncsite::DrawFixture& d : draws) {
        SCOPED_TRACE(d.date.toString(Qt::ISODate).toStdString());
        // Passing contest - 1 as the stored contest makes this draw the next one the year page
        // must find.
        const syncpages::YearPageResult found
            = syncpages::searchYearPage(QString::fromUtf8(get(syncsite::yearPath(d.year)).body), d.year, d.contest - 1);
        ASSERT_EQ(found.outcome, syncpages::YearPageOutcome::NextDraw) << found.problem.toStdString();
        EXPECT_EQ(found.drawPath, syncsite::drawPageName(d.date));

        const QString html = QString::fromUtf8(get(syncpages::drawPagePath(found.drawPath)).body);
        const syncpages::DrawPageParse parsed = syncpages::parseDrawPage(html, found.drawPath, d.contest, d.year);
        ASSERT_TRUE(parsed.page) << parsed.problem.toStdString();
        const syncpages::DrawValues v = syncpages::drawValues(*parsed.page, syncpages::LireRule::Apply);
        EXPECT_EQ(v.numbers,
                  (std::array<qint64, 6> { d.numbers[0], d.numbers[1], d.numbers[2], d.numbers[3], d.numbers[4],
                                           d.numbers[5] }));
        EXPECT_EQ(v.jolly, d.jolly);
        EXPECT_EQ(v.superStar, d.superstar);
        EXPECT_EQ(v.totalWinners, d.totalWinners);
        EXPECT_DOUBLE_EQ(v.totalAmount, d.totalAmount);
        EXPECT_DOUBLE_EQ(v.prizes.montepremio, d.pool);
        EXPECT_DOUBLE_EQ(v.prizes.jackpot, d.jackpot);
        // Compares each prize tier's winners and amount with the fixture's, in the fixture's
        // order.
        for (size_t t = 0; t < d.prizes.size(); ++t) {
            EXPECT_EQ(v.prizes.tiers[t].numWin, d.prizes[t].winners) << t;
            EXPECT_DOUBLE_EQ(v.prizes.tiers[t].quota, d.prizes[t].amount) << t;
        }
    }
    const syncsite::DrawFixture& last = draws.back();
    // With the year's last contest stored, the year page must report that no newer draw exists.
    EXPECT_EQ(
        syncpages::searchYearPage(QString::fromUtf8(get(syncsite::yearPath(last.year)).body), last.year, last.contest)
            .outcome,
        syncpages::YearPageOutcome::StoredDrawIsLast);
}

TEST_F(LocalHttpServerTest, ProgramDataDocumentReadsBackAsItsEntries)
{
    syncsite::ProgramDataEntry site;
    site.TB01_ID = 4;
    site.TB01_CODICE = QStringLiteral("LOTTOMATICA");
    site.TB01_URL = QStringLiteral("https://lottomatica.example/");
    site.TB01_HTMLFOCUS_MAC = 2; // only 1 is true
    server.setPage(QString::fromUtf8(syncpages::kProgramDataPath),
                   syncsite::programDataDocument(QStringLiteral("2.48"), { site }), 200, "application/json");

    const syncpages::ProgramData data
        = syncpages::parseProgramData(QString::fromUtf8(get(syncsite::programDataPath()).body));
    EXPECT_TRUE(data.problem.isEmpty()) << data.problem.toStdString();
    ASSERT_EQ(data.entries.size(), 2u);
    // The document carries a version entry with ID 0 before the site entries, and "2.48" reads as
    // 248.
    EXPECT_EQ(data.entries[0].TB01_ID, 0);
    EXPECT_EQ(data.entries[0].TB01_CODICE, QStringLiteral("VERSIONE"));
    EXPECT_EQ(syncpages::versionNumber(data.entries[0].TB01_URL), 248);
    const TB01_GIOCAONLINE& read = data.entries[1];
    EXPECT_EQ(read.TB01_ID, 4);
    EXPECT_EQ(read.TB01_CODICE, site.TB01_CODICE);
    EXPECT_EQ(read.TB01_URL, site.TB01_URL);
    EXPECT_EQ(read.TB01_DATAREG, site.TB01_DATAREG);
    EXPECT_EQ(read.TB01_DATAMOD, site.TB01_DATAMOD);
    EXPECT_TRUE(read.TB01_HTMLFOCUS_WIN);
    // The value 2 reads back as false.
    EXPECT_FALSE(read.TB01_HTMLFOCUS_MAC);
    EXPECT_EQ(read.TB01_INITIALTABS_WIN, site.TB01_INITIALTABS_WIN);
    EXPECT_EQ(read.TB01_TABAFTERSS_WIN, site.TB01_TABAFTERSS_WIN);
}

// The fixtures are the synthetic archive's draws: an archive synchronised from their pages can be
// compared with synthetic::writeArchive(syntheticDraws(fixtures), seed).
TEST(SyncSiteFixtures, MatchTheSyntheticArchiveOfTheSameDraws)
{
    // The same seed feeds both the fixtures and randomDraws, so their numbers must match.
    constexpr quint32 seed = 23;
    // The final argument sets the first contest number, checked on the next line.
    const std::vector<syncsite::DrawFixture> draws = syncsite::fixtureDraws(40, QDate(2024, 12, 3), seed, 140);
    EXPECT_EQ(draws.front().contest, 140);
    const std::vector<synthetic::Draw> same = synthetic::randomDraws(40, seed);
    QTemporaryDir dir;
    // A fresh database in a temporary directory, removed when dir goes out of scope.
    const QString path = dir.filePath(QStringLiteral("Tirvana.s3db"));
    ASSERT_TRUE(schema::createDrawDatabase(path));
    DbSQLite db;
    db.setDatabaseFile(path);
    ASSERT_TRUE(db.Connect());
    ASSERT_TRUE(synthetic::writeArchive(db, syncsite::syntheticDraws(draws), seed));
    // Joins the three tables on year and contest, ordered so that row r matches draws[r].
    const RecordSetPtr rows = db.SQLSelect(QStringLiteral(
        "select * from ES01_ESTRAZIONI join ES02_MONTEPREMI on ES02_ANNO = ES01_ANNO and ES02_CONCORSO = ES01_CONCORSO "
        "join ES03_INFO on ES03_ANNO = ES01_ANNO and ES03_CONCORSO = ES01_CONCORSO order by ES01_ANNO, ES01_CONCORSO"));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->RecordCount(), 40);

    QDate previous;
    for (int r = 0; r < 40; ++r) {
        const syncsite::DrawFixture& d = draws[static_cast<size_t>(r)];
        SCOPED_TRACE(r);
        EXPECT_EQ(d.numbers, same[static_cast<size_t>(r)].nums);
        EXPECT_EQ(d.jolly, same[static_cast<size_t>(r)].jolly);
        EXPECT_EQ(d.superstar, same[static_cast<size_t>(r)].superstar);
        if (r > 0) {
            // Consecutive draws are two or three days apart.
            EXPECT_TRUE(previous.daysTo(d.date) == 2 || previous.daysTo(d.date) == 3);
            // The contest rises by one within a year and restarts at 1 in a new year.
            EXPECT_EQ(d.contest, d.year == previous.year() ? draws[static_cast<size_t>(r) - 1].contest + 1 : 1);
        }
        previous = d.date;
        EXPECT_EQ(rows->int64(r, QStringLiteral("ES01_ANNO")), d.year);
        EXPECT_EQ(rows->int64(r, QStringLiteral("ES01_CONCORSO")), d.contest);
        // Only the first ten characters, the ISO date, are compared.
        EXPECT_EQ(rows->text(r, QStringLiteral("ES01_DATA")).left(10), d.date.toString(Qt::ISODate));
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(rows->int64(r, QStringLiteral("ES01_NUM%1").arg(k + 1)), d.numbers[static_cast<size_t>(k)]);
        EXPECT_EQ(rows->int64(r, QStringLiteral("ES01_NUMJ")), d.jolly);
        EXPECT_EQ(rows->int64(r, QStringLiteral("ES01_NUMSS")), d.superstar);
        EXPECT_DOUBLE_EQ(rows->real(r, QStringLiteral("ES02_MONTEPREMIO")), d.pool);
        EXPECT_DOUBLE_EQ(rows->real(r, QStringLiteral("ES02_JACKPOT")), d.jackpot);
        // The tier suffixes follow the order of d.prizes, so index t names the same tier in both.
        const char* tiers[] = { "2", "3", "4", "5", "6", "5P", "0SS", "1SS", "2SS", "3SS", "4SS", "5SS" };
        for (size_t t = 0; t < std::size(tiers); ++t) {
            const QString tier = QString::fromUtf8(tiers[t]);
            EXPECT_EQ(rows->int64(r, QStringLiteral("ES02_NUMWIN_") + tier), d.prizes[t].winners) << tiers[t];
            EXPECT_DOUBLE_EQ(rows->real(r, QStringLiteral("ES02_QUOTA_") + tier), d.prizes[t].amount) << tiers[t];
        }
        EXPECT_EQ(rows->int64(r, QStringLiteral("ES03_NUMTOTWIN")), d.totalWinners);
        EXPECT_DOUBLE_EQ(rows->real(r, QStringLiteral("ES03_IMPTOTWIN")), d.totalAmount);
    }
    // Forty draws from 2024-12-03 run into 2025, so the year change is covered.
    EXPECT_EQ(draws.back().year, 2025);
}

} // namespace
