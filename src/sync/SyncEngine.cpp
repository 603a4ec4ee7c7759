/*
 * Synchronises the local archive with the results site on a thread of its own. SyncEngine owns the
 * thread and a SyncWorker moved onto it; `Start` queues `run`, which opens the archive and fetches
 * the program data, then `driver` reads the stored position and goes on page by page: the last
 * draw's page again, then year pages and draw pages, storing each new draw and calling `driver`
 * again. Each step runs when the previous request's handler fires, one request at a time. Every
 * failure or stop ends in `end`, whose `finished` signal hands the reached position back to the
 * engine and clears its running state.
 */
#include "SyncEngine.h"

#include "AppVersion.h"
#include "DbSQLite.h"
#include "DebugLog.h"
#include "SyncPages.h"
#include "SyncProgramData.h"
#include "mDB.h"

#include <QDateTime>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

/// A page larger than this is not one of the site's.
constexpr qint64 kMaxBody = 4 * 1024 * 1024;
/// Redirects followed within the base's own site before a request is given up.
constexpr int kMaxRedirects = 3;

QString lastCaption(const syncstore::Position& last, const std::optional<QDate>& date)
{
    QString caption = QStringLiteral("Ultima sincronizzazione: ") + QString::number(last.concorso)
        + QStringLiteral(" - ") + QString::number(last.anno);
    if (date)
        caption += QStringLiteral(" - ") + date->toString(QStringLiteral("dd/MM/yyyy"));
    return caption;
}

QString currentCaption(qint64 concorso, qint64 anno)
{
    return QStringLiteral("Sincronizzazione corrente: ") + QString::number(concorso) + QStringLiteral(" - ")
        + QString::number(anno);
}

/// Whether two addresses lie on the same site: scheme, host and port alike.
bool sameOrigin(const QUrl& a, const QUrl& b)
{
    // Without an explicit port, https counts as 443 and any other scheme as 80, so an address with
    // and one without its default port compare alike.
    const auto defaultPort = [](const QUrl& url) { return url.scheme() == QLatin1String("https") ? 443 : 80; };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

// The text form compared when a draw already stored under a number is met again: any difference in
// date, numbers, Jolly or SuperStar makes the texts differ.
QString drawText(const QDate& date, const std::array<qint64, 6>& numbers, qint64 jolly, qint64 superStar)
{
    QStringList six;
    for (qint64 n : numbers)
        six << QString::number(n);
    return date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(": ") + six.join(QLatin1Char(' '))
        + QStringLiteral(" J ") + QString::number(jolly) + QStringLiteral(" SS ") + QString::number(superStar);
}

/// A base with the path appended: the path never comes from a page.
QUrl withPath(const QUrl& base, const QString& path)
{
    QUrl url = base;
    QString basePath = url.path();
    // Trailing slashes are dropped first, so a base path "/a/" with "/estrazioni" gives
    // "/a/estrazioni", not a double slash.
    while (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    url.setPath(basePath + path);
    return url;
}

} // namespace

/// The synchronisation's work, on the engine's thread: one request at a time, each answer handled
/// as it arrives, every write on the thread's own connection.
class SyncWorker final : public QObject
{
    Q_OBJECT
public:
    // The stop flag is shared with the engine, which sets it from its own thread.
    SyncWorker(QUrl dataServer, QUrl resultsSite, QString archiveFile, std::shared_ptr<std::atomic<bool>> stop)
        : m_dataServer(std::move(dataServer))
        , m_resultsSite(std::move(resultsSite))
        , m_archiveFile(std::move(archiveFile))
        , m_stop(std::move(stop))
    { }

    void run(SyncEngine::Timeouts timeouts);
    void abort();
    /// Ends the request in flight at once; the run then ends as a stop.
    void abortRequest();

signals:
    void logLine(const QString& text);
    void captions(const QString& lastSync, const QString& currentSync);
    void running(bool on);
    void finished(qint64 anno, qint64 concorso);
    void prizesChanged();
    void sitesChanged();
    void newVersion(const QString& version);

private:
    using Handler = std::function<void(int status, const QString& body)>;

    /// Sends one GET; the handler gets the status and the body, or the run ends on a failure.
    void get(const QString& step, const QUrl& url, int timeoutMs, bool notFoundIsAnswer, const Handler& handler);
    /// Ends the run with one line naming the step and its cause.
    void fail(const QString& step, const QString& cause);
    void end();

    void programData(const QString& body);
    void driver(bool updateLast);
    void lastDraw(const QString& body);
    void requestYear();
    void yearPage(int status, const QString& body);
    void drawPage(const QString& body);

    // Fixed at construction; each run reads these bases and this archive file.
    QUrl m_dataServer;
    QUrl m_resultsSite;
    QString m_archiveFile;
    std::shared_ptr<std::atomic<bool>> m_stop;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<DbSQLite> m_db;
    // Becomes null by itself once the reply is deleted, so `abortRequest` never touches a freed
    // reply.
    QPointer<QNetworkReply> m_reply;
    SyncEngine::Timeouts m_timeouts;
    /// Whether this run changed the newest draw's prizes, stored a site, or announced a version.
    bool m_prizesChanged = false;
    bool m_storedSite = false;
    bool m_announced = false;

    // The stored position, read again at each `driver` pass.
    syncstore::Position m_last;
    std::optional<QDate> m_lastDate;
    // The year and draw number being looked for next.
    qint64 m_currAnno = 0;
    qint64 m_currConcorso = 0;
    // The draw page's path found on the year page, reused to parse and name the step.
    QString m_currPath;
};

// Flags are reset at each run; the network manager is made once, on the worker's thread, and kept
// for later runs, while the archive connection is opened anew and released in `end`.
void SyncWorker::run(SyncEngine::Timeouts timeouts)
{
    m_timeouts = timeouts;
    m_prizesChanged = false;
    m_storedSite = false;
    m_announced = false;
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        // The loopback address is reached directly, never through a proxy.
        if (QHostAddress(m_resultsSite.host()).isLoopback() || m_resultsSite.host() == QLatin1String("localhost"))
            m_network->setProxy(QNetworkProxy::NoProxy);
    }
    m_db = std::make_unique<DbSQLite>();
    m_db->setDatabaseFile(m_archiveFile);
    if (!m_db->Connect()) {
        fail(QStringLiteral("archivio"), m_db->ErrorMessage());
        return;
    }
    // From here each step continues from the handler of its request.
    emit logLine(QStringLiteral("Aggiorno dati programma - INI..."));
    get(QStringLiteral("dati programma"), withPath(m_dataServer, QStringLiteral("/get-program-data/")),
        m_timeouts.programDataMs, false, [this](int, const QString& body) { programData(body); });
}

void SyncWorker::abort()
{
    m_stop->store(true);
    abortRequest();
}

void SyncWorker::abortRequest()
{
    if (m_reply)
        m_reply->abort();
}

void SyncWorker::get(const QString& step, const QUrl& url, int timeoutMs, bool notFoundIsAnswer, const Handler& handler)
{
    TIRVANA_LOG(QStringLiteral("ClsHttp.CallHTTP - ") + url.toString());
    QNetworkRequest request(url);
    // Qt's own transfer time-out only notices a stalled transfer; the deadline timer below also
    // bounds a slow one.
    request.setTransferTimeout(timeoutMs);
    // Each redirect is checked before it is followed: only within the base's own site.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // One above the engine's own limit, so the hop counter below reports the loop before Qt's
    // limit can end the reply.
    request.setMaximumRedirectsAllowed(kMaxRedirects + 1);
    QNetworkReply* reply = m_network->get(request);
    // Kept so a stop can cancel this request from outside.
    m_reply = reply;
    // Why the reply was cancelled, when this engine cancelled it: a time-out and a stop cancel it too.
    enum class Cut
    {
        None,
        Oversize,
        Deadline,
        Redirect,
        RedirectLoop,
    };
    // Shared pointers because the lambdas outlive this call; `cut` tells the finished handler
    // which of the engine's own cancellations happened, and only the first one counts.
    auto cut = std::make_shared<Cut>(Cut::None);
    auto refused = std::make_shared<QUrl>();
    // Both the bytes received and the declared size are checked, so a declared size over the limit
    // cancels before any byte is read.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cut](qint64 received, qint64 total) {
        if (*cut == Cut::None && (received > kMaxBody || total > kMaxBody)) {
            *cut = Cut::Oversize;
            reply->abort();
        }
    });
    auto hops = std::make_shared<int>(0);
    connect(reply, &QNetworkReply::redirected, reply, [reply, url, cut, refused, hops](const QUrl& target) {
        if (*cut != Cut::None)
            return;
        // A relative target is resolved against the reply's current address, and the result is
        // compared with the first request's address.
        const QUrl resolved = reply->url().resolved(target);
        if (!sameOrigin(resolved, url)) {
            *refused = resolved;
            *cut = Cut::Redirect;
            reply->abort();
        } else if (++*hops > kMaxRedirects) {
            *cut = Cut::RedirectLoop;
            reply->abort();
        } else {
            // Under the user-verified policy Qt follows the redirect only after this signal.
            emit reply->redirectAllowed();
        }
    });
    // One deadline from the request's start to its last byte, however slowly the bytes come.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply, cut] {
        if (*cut == Cut::None && reply->isRunning()) {
            *cut = Cut::Deadline;
            reply->abort();
        }
    });
    deadline->start(timeoutMs);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, step, timeoutMs, notFoundIsAnswer, handler, cut, refused, deadline] {
                // The checks below go in order: a quiet stop, the engine's own cancellations,
                // time-outs, the HTTP status, then other network errors.
                deadline->stop();
                // Deleted later because this runs inside the reply's own signal.
                reply->deleteLater();
                if (m_reply == reply)
                    m_reply = nullptr;
                // Zero when no HTTP answer came at all.
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                const bool canceled = reply->error() == QNetworkReply::OperationCanceledError;
                // A cancellation caused by the stop flag, not by a limit, ends the run without a
                // failure line.
                if (m_stop->load() && canceled && *cut == Cut::None) {
                    end();
                    return;
                }
                if (*cut == Cut::Redirect) {
                    fail(step, QStringLiteral("la risposta rimanda a %1, fuori dal sito").arg(refused->toString()));
                    return;
                }
                if (*cut == Cut::RedirectLoop) {
                    fail(step, QStringLiteral("la risposta rimanda oltre %1 volte").arg(kMaxRedirects));
                    return;
                }
                if (*cut == Cut::Oversize) {
                    fail(step, QStringLiteral("la risposta supera %1 MB").arg(kMaxBody / (1024 * 1024)));
                    return;
                }
                // The engine's deadline and a time-out reported by Qt read alike.
                if (*cut == Cut::Deadline || reply->error() == QNetworkReply::TimeoutError) {
                    fail(step, QStringLiteral("nessuna risposta entro %1 secondi").arg(timeoutMs / 1000));
                    return;
                }
                // A missing page is an answer only where the caller allows it; its handler then
                // gets an empty body.
                if (status == 404 && notFoundIsAnswer) {
                    handler(status, QString());
                    return;
                }
                // Any status outside 200 to 299 fails the step; a status of 0 goes on to the error
                // checks.
                if (status != 0 && (status < 200 || status > 299)) {
                    fail(step, QStringLiteral("il server risponde %1").arg(status));
                    return;
                }
                // Any other cancellation is reported as a time-out.
                if (canceled) {
                    fail(step, QStringLiteral("nessuna risposta entro %1 secondi").arg(timeoutMs / 1000));
                    return;
                }
                if (reply->error() != QNetworkReply::NoError) {
                    fail(step, reply->errorString());
                    return;
                }
                // A reply that ended in an error is closed: only a complete one is read.
                const QByteArray bytes = reply->bytesAvailable() > kMaxBody ? QByteArray() : reply->readAll();
                // Trimmed first, so a body of only white space counts as empty.
                const QString body = QString::fromUtf8(bytes).trimmed();
                if (body.isEmpty()) {
                    fail(step, QStringLiteral("la risposta è vuota"));
                    return;
                }
                handler(status, body);
            });
}

void SyncWorker::fail(const QString& step, const QString& cause)
{
    TIRVANA_LOG(QStringLiteral("wSync - ") + step + QStringLiteral(" - ") + cause);
    emit logLine(QStringLiteral("Aggiornamento interrotto (") + step + QStringLiteral("): ") + cause);
    end();
}

// The archive connection is closed before the signals; `finished` carries the last position read,
// which the engine keeps.
void SyncWorker::end()
{
    m_db.reset();
    // The banner shows the newest draw's prizes: refreshed once a run, when the last draw's prizes
    // were read again or a new draw was stored, however the run ends.
    if (m_prizesChanged)
        emit prizesChanged();
    emit running(false);
    emit finished(m_last.anno, m_last.concorso);
}

void SyncWorker::programData(const QString& body)
{
    const syncpages::ProgramData data = syncpages::parseProgramData(body);
    // A problem found while parsing is kept, so it ends the step after the parsed entries are
    // stored.
    QString problem = data.problem;
    {
        // While `use` lives, the writes in this block go through the worker's own archive
        // connection.
        const mDB::ThreadConnection use(*m_db);
        for (const TB01_GIOCAONLINE& entry : data.entries) {
            // The first failed write stops the loop; entries written before it stay stored.
            if (!mDB::InsertUpdate_TB01(entry)) {
                problem = QStringLiteral("TB01_GIOCAONLINE - %1 - %2")
                              .arg(m_db->ErrorCode())
                              .arg(m_db->ErrorMessage().trimmed());
                break;
            }
            m_storedSite = true;
            // One notice a run, however many entries announce a version.
            if (const std::optional<QString> version = syncpages::announcedVersion(entry, AppVersion::kBuild);
                version && !m_announced) {
                m_announced = true;
                emit newVersion(*version);
            }
        }
    }
    // The sites stored before a faulty entry are shown too.
    if (m_storedSite && !problem.isEmpty())
        emit sitesChanged();
    if (!problem.isEmpty()) {
        fail(QStringLiteral("dati programma"), problem);
        return;
    }
    // Emitted on success even when no entry was stored.
    emit sitesChanged();
    emit logLine(QStringLiteral("Aggiorno dati programma - END."));
    // True: the newest stored draw's page is read again first.
    driver(true);
}

// Called after every step: the position is read from the archive again each time, so each stored
// draw moves the search on by one.
void SyncWorker::driver(bool updateLast)
{
    TIRVANA_LOG(QStringLiteral("------------ AvviaProcessoSync() ---------"));
    if (m_stop->load()) {
        end();
        return;
    }
    emit running(true);
    m_last = syncstore::readPosition(*m_db);
    m_lastDate = syncstore::storedDrawDate(*m_db, m_last);
    m_currAnno = m_last.anno;
    // The next draw is sought in the stored year; moving on to the next year happens in
    // `yearPage`.
    m_currConcorso = m_last.concorso + 1;
    // A position without a dated draw (a new archive) has no page to read again.
    if (updateLast && m_lastDate) {
        emit captions(lastCaption(m_last, m_lastDate), currentCaption(m_currConcorso, m_currAnno));
        // The draw's page is named by its date, as day-month-year with dashes.
        const QString path = m_lastDate->toString(QStringLiteral("dd-MM-yyyy"));
        get(QStringLiteral("ultima estrazione"), withPath(m_resultsSite, QStringLiteral("/estrazioni/") + path),
            m_timeouts.pageMs, false, [this](int, const QString& body) { lastDraw(body); });
        return;
    }
    emit captions(lastCaption(m_last, std::nullopt), currentCaption(m_currConcorso, m_currAnno));
    requestYear();
}

void SyncWorker::lastDraw(const QString& body)
{
    // `m_lastDate` is set here, since `driver` only requests this page when a dated draw exists.
    const syncpages::DrawPageParse parsed = syncpages::parseDrawPage(
        body, m_lastDate->toString(QStringLiteral("dd-MM-yyyy")), m_last.concorso, m_last.anno);
    if (!parsed.page) {
        fail(QStringLiteral("ultima estrazione"), parsed.problem);
        return;
    }
    emit logLine(QStringLiteral("Aggiorno ultima estrazione - INI..."));
    QString problem;
    // Amounts of a draw held in lire are turned into euro here too, as for a new draw.
    if (!syncstore::updateLastDraw(*m_db, syncpages::drawValues(*parsed.page, syncpages::LireRule::Apply), problem)) {
        fail(QStringLiteral("ultima estrazione"), problem);
        return;
    }
    emit logLine(QStringLiteral("Aggiorno ultima estrazione - END."));
    // Marks the banner for a refresh at `end`.
    m_prizesChanged = true;
    // False, so the last draw is not read again and the run goes on to the year pages.
    driver(false);
}

// A missing page is accepted as an answer only for a year after the stored one.
void SyncWorker::requestYear()
{
    get(QStringLiteral("anno ") + QString::number(m_currAnno),
        withPath(m_resultsSite, QStringLiteral("/estrazioni/") + QString::number(m_currAnno)), m_timeouts.pageMs,
        m_currAnno > m_last.anno, [this](int status, const QString& body) { yearPage(status, body); });
}

void SyncWorker::yearPage(int status, const QString& body)
{
    const bool nextYear = m_currAnno > m_last.anno;
    // The year after the stored one not yet published: the archive is up to date.
    if (status == 404 && nextYear) {
        emit logLine(QStringLiteral("Fine aggiornamento."));
        end();
        return;
    }
    const syncpages::YearPageResult search
        = syncpages::searchYearPage(body, m_currAnno, nextYear ? 0 : m_last.concorso);
    switch (search.outcome) {
    case syncpages::YearPageOutcome::NextDraw:
        m_currPath = search.drawPath;
        emit logLine(QStringLiteral("Sincronizzo estrazione n.") + QString::number(m_currConcorso)
                     + QStringLiteral(" - Anno ") + QString::number(m_currAnno) + QStringLiteral(" - Data ")
                     + m_currPath.trimmed());
        get(QStringLiteral("estrazione ") + m_currPath,
            withPath(m_resultsSite, QStringLiteral("/estrazioni/") + m_currPath), m_timeouts.pageMs, false,
            [this](int, const QString& page) { drawPage(page); });
        return;
    case syncpages::YearPageOutcome::NoDrawListed:
        // The next year's page before its first draw: nothing new. The stored year's page must
        // list its draws, or the year would be skipped.
        if (nextYear)
            break;
        [[fallthrough]];
    case syncpages::YearPageOutcome::NotAYearList:
        fail(QStringLiteral("anno ") + QString::number(m_currAnno), search.problem);
        return;
    case syncpages::YearPageOutcome::StoredDrawIsLast:
        break;
    }
    if (nextYear) {
        emit logLine(QStringLiteral("Fine aggiornamento."));
        end();
        return;
    }
    // With the stored position at year Y, draw 100, and that draw last on Y's page, the search
    // moves to year Y + 1, draw 1; `m_last.anno` stays Y, so a 404 or an empty list for Y + 1 then
    // ends the run as up to date.
    m_currAnno += 1;
    m_currConcorso = 1;
    emit captions(lastCaption(m_last, std::nullopt), currentCaption(m_currConcorso, m_currAnno));
    requestYear();
}

void SyncWorker::drawPage(const QString& body)
{
    const syncpages::DrawPageParse parsed = syncpages::parseDrawPage(body, m_currPath, m_currConcorso, m_currAnno);
    if (!parsed.page) {
        fail(QStringLiteral("estrazione ") + m_currPath, parsed.problem);
        return;
    }
    const QString step = QStringLiteral("estrazione ") + m_currPath;
    const syncpages::DrawPage& page = *parsed.page;
    QString problem;
    // A position behind the stored draws (an archive restored from a copy): the same draw is passed
    // over, another one under its number ends the run.
    if (const std::optional<syncstore::StoredDraw> stored
        = syncstore::storedDraw(*m_db, { m_currAnno, m_currConcorso })) {
        // Compared as text built the same way for both, so a page that agrees field by field
        // counts as the same draw.
        const QString storedText = drawText(stored->date, stored->numbers, stored->jolly, stored->superStar);
        const QString pageText = drawText(page.date, page.numbers, page.jolly, page.superStar);
        if (storedText != pageText) {
            fail(step,
                 QStringLiteral("l'estrazione %1 del %2 è già nell'archivio come %3, la pagina dà %4")
                     .arg(m_currConcorso)
                     .arg(m_currAnno)
                     .arg(storedText, pageText));
            return;
        }
        // The position moves on to the draw already stored, and `driver` reads it back to seek the
        // one after.
        if (!syncstore::advancePosition(*m_db, { m_currAnno, m_currConcorso }, problem)) {
            fail(step, problem);
            return;
        }
        driver(false);
        return;
    }
    // A link that repeats an earlier draw's page is no new draw.
    if (m_lastDate && page.date <= *m_lastDate) {
        fail(step,
             QStringLiteral("la data %1 non segue quella dell'ultima estrazione nell'archivio, %2")
                 .arg(page.date.toString(QStringLiteral("dd/MM/yyyy")),
                      m_lastDate->toString(QStringLiteral("dd/MM/yyyy"))));
        return;
    }
    emit logLine(QStringLiteral("Sincronizzo estrazione - INI..."));
    // Lire amounts are converted to euro as for the last draw.
    if (!syncstore::storeNewDraw(*m_db, syncpages::drawValues(page, syncpages::LireRule::Apply), problem)) {
        fail(step, problem);
        return;
    }
    // Marks the banner for a refresh at `end`.
    m_prizesChanged = true;
    emit logLine(QStringLiteral("Sincronizzo estrazione - END."));
    driver(false);
}

// ---- The engine -----------------------------------------------------------------------------------

SyncEngine::SyncEngine(const QUrl& dataServer, const QUrl& resultsSite, const QString& archiveFile, QObject* parent)
    : QObject(parent)
    , m_dataServer(dataServer)
    , m_resultsSite(resultsSite)
    , m_archiveFile(archiveFile)
    , m_stop(std::make_shared<std::atomic<bool>>(false))
{
    // Made without a parent so it can be moved to the thread; it is deleted there when the thread
    // finishes.
    m_worker = new SyncWorker(m_dataServer, m_resultsSite, m_archiveFile, m_stop);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SyncWorker::logLine, this, &SyncEngine::LogLine);
    connect(m_worker, &SyncWorker::captions, this, &SyncEngine::Captions);
    connect(m_worker, &SyncWorker::running, this, &SyncEngine::RunningChanged);
    connect(m_worker, &SyncWorker::prizesChanged, this, &SyncEngine::PrizesChanged);
    connect(m_worker, &SyncWorker::sitesChanged, this, &SyncEngine::SitesChanged);
    connect(m_worker, &SyncWorker::newVersion, this, &SyncEngine::NewVersion);
    // The position reported by the worker is stored before the running state is cleared.
    connect(m_worker, &SyncWorker::finished, this, [this](qint64 anno, qint64 concorso) {
        m_position = { anno, concorso };
        workerFinished();
    });
    m_thread.setObjectName(QStringLiteral("sync"));
    m_thread.start();
}

// Sets the stop flag, then cancels the request in flight on the worker's thread and waits for that
// call to return, before the thread is told to quit and joined.
SyncEngine::~SyncEngine()
{
    m_stop->store(true);
    QMetaObject::invokeMethod(m_worker, &SyncWorker::abort, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

// https is accepted for any host; plain http only for localhost or a literal loopback address;
// every other scheme is refused, as is an address without a host.
bool SyncEngine::acceptableBase(const QUrl& base)
{
    if (!base.isValid() || base.host().isEmpty())
        return false;
    if (base.scheme() == QLatin1String("https"))
        return true;
    if (base.scheme() != QLatin1String("http"))
        return false;
    if (base.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(base.host());
    return !address.isNull() && address.isLoopback();
}

// Reads the position through a short-lived connection on the caller's thread; if the archive
// cannot be opened, the position last known is returned and no captions are sent.
syncstore::Position SyncEngine::Open()
{
    DbSQLite db;
    db.setDatabaseFile(m_archiveFile);
    if (!db.Connect()) {
        TIRVANA_LOG(QStringLiteral("wSync.Open - ") + db.ErrorMessage());
        return m_position;
    }
    m_position = syncstore::readPosition(db);
    emit Captions(lastCaption(m_position, std::nullopt), currentCaption(m_position.concorso + 1, m_position.anno));
    return m_position;
}

bool SyncEngine::Start()
{
    // A second start while a run is going is refused.
    if (m_running)
        return false;
    if (!acceptableBase(m_dataServer) || !acceptableBase(m_resultsSite)) {
        emit LogLine(QStringLiteral("Aggiornamento interrotto: gli indirizzi dei server non sono sicuri."));
        return false;
    }
    m_running = true;
    // Cleared before the run is queued, so a stop from an earlier run does not end this one.
    m_stop->store(false);
    emit LogLine(QStringLiteral("Inizio Aggiornamento..."));
    // Queued onto the worker's thread, with the time-outs copied into the call.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, timeouts = m_timeouts] { worker->run(timeouts); }, Qt::QueuedConnection);
    return true;
}

void SyncEngine::Stop()
{
    TIRVANA_LOG(QStringLiteral("FERMA"));
    m_stop->store(true);
    // The request in flight is ended at once, not waited for.
    if (m_running)
        QMetaObject::invokeMethod(m_worker, &SyncWorker::abortRequest, Qt::QueuedConnection);
    // The window is told at once, while `m_running` stays true until the worker's `finished`
    // arrives, so `Start` keeps refusing until the run has really ended.
    emit RunningChanged(false);
}

void SyncEngine::workerFinished()
{
    // Reached only through the worker's `finished`, which every run sends once from `end`.
    m_running = false;
    emit Finished();
}

#include "SyncEngine.moc"
