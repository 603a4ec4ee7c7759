/*
 * Implements the test HTTP server. The routes and the recorded requests live in one Shared block
 * behind a mutex, held by both the owner and the server's thread. The constructor moves a
 * QTcpServer to a private thread and listens there, handing each connection to serve(). serve()
 * gathers the request head and any body announced by Content-Length, records the method and path,
 * and copies that path's route under the lock. It then calls answer(), after the route's delay if
 * one is set. answer() sends everything at once, one byte per timer tick, or filler in chunks as
 * the socket drains, then disconnects.
 */
#include "LocalHttpServer.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <map>
#include <optional>

namespace localhttp {

/// What a path answers. An absent body means a short error page for the status.
struct Route
{
    // A default-built route is a 404 with a generated error page, which is what an unknown path
    // answers.
    int status = 404;
    QByteArray contentType = QByteArrayLiteral("text/html; charset=utf-8");
    std::optional<QByteArray> body = std::nullopt;
    qint64 fillerBytes = 0; // when positive, a generated body of this length instead of body
    bool dropped = false;
    int delayMs = 0;
    QByteArray location = QByteArray(); // when not empty, sent as the Location header
    int trickleMs = 0; // when positive, the body is sent one byte at each such interval
};

struct Shared
{
    mutable QMutex mutex;
    std::map<QString, Route> routes;
    QList<LocalHttpServer::Request> requests;
};

} // namespace localhttp

namespace {

using localhttp::Route;
using localhttp::Shared;

// kChunkBytes caps how much filler waits in a socket's write buffer; kMaxHeadBytes caps how much
// is read while looking for the end of the headers.
constexpr qint64 kChunkBytes = 64 * 1024;
constexpr qsizetype kMaxHeadBytes = 64 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return QByteArrayLiteral("OK");
    case 301:
        return QByteArrayLiteral("Moved Permanently");
    case 302:
        return QByteArrayLiteral("Found");
    case 404:
        return QByteArrayLiteral("Not Found");
    case 500:
        return QByteArrayLiteral("Internal Server Error");
    case 503:
        return QByteArrayLiteral("Service Unavailable");
    default:
        // Any other status gets a generic phrase; clients read the numeric code.
        return QByteArrayLiteral("Status");
    }
}

QByteArray errorPage(int status)
{
    // For 404 the title and heading are "404 Not Found".
    const QByteArray title = QByteArray::number(status) + ' ' + reasonPhrase(status);
    return "<!DOCTYPE html>\n<html><head><title>" + title + "</title></head><body><h1>" + title
        + "</h1></body></html>\n";
}

QByteArray head(const Route& route, qint64 length)
{
    // The header starts with CRLF so it follows the Content-Length line directly.
    const QByteArray location = route.location.isEmpty() ? QByteArray() : "\r\nLocation: " + route.location;
    return "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reasonPhrase(route.status)
        + "\r\nContent-Type: " + route.contentType + "\r\nContent-Length: " + QByteArray::number(length) + location
        + "\r\nConnection: close\r\n\r\n";
}

/// Sends the route's answer, then closes the connection once everything is written.
void answer(QTcpSocket* socket, const Route& route)
{
    // Nothing is written, so the client sees the connection close with no status line.
    if (route.dropped) {
        socket->close();
        return;
    }
    if (route.trickleMs > 0) {
        const QByteArray body = route.body.value_or(errorPage(route.status));
        socket->write(head(route, body.size()));
        // The counter is shared so the timer lambda, stored by value in the connection, can
        // advance it. The timer is a child of the socket and goes away with it.
        auto sent = std::make_shared<qsizetype>(0);
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
            // After the last byte the timer stops and disconnectFromHost closes the connection
            // once pending data is written.
            if (*sent >= body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid(*sent, 1));
            ++*sent;
        });
        timer->start(route.trickleMs);
        return;
    }
    if (route.fillerBytes <= 0) {
        const QByteArray body = route.body.value_or(errorPage(route.status));
        socket->write(head(route, body.size()) + body);
        socket->disconnectFromHost();
        return;
    }
    // Written as the client takes it, so that a large body never sits whole in memory.
    socket->write(head(route, route.fillerBytes));
    // The count is shared with pump. Setting it to -1 after the last chunk stops a later
    // bytesWritten signal from disconnecting a second time.
    auto remaining = std::make_shared<qint64>(route.fillerBytes);
    const auto pump = [socket, remaining] {
        static const QByteArray filler(kChunkBytes, 'x');
        // Tops up the buffer only while under one chunk. For 3 MiB, the first call finds only the
        // head pending and writes one 64 KiB chunk, which lifts the buffer past the limit. Each
        // bytesWritten then adds more until the remaining count reaches 0.
        while (*remaining > 0 && socket->bytesToWrite() < kChunkBytes) {
            const qint64 n = std::min(*remaining, kChunkBytes);
            socket->write(filler.constData(), n);
            *remaining -= n;
        }
        if (*remaining == 0) {
            *remaining = -1;
            socket->disconnectFromHost();
        }
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, pump);
    pump();
}

/// Reads one request from the socket, records it and answers it as its path's route says.
void serve(QTcpSocket* socket, const std::shared_ptr<Shared>& shared)
{
    // A socket is deleted on the server's thread once it reports disconnected.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto received = std::make_shared<QByteArray>();
    auto handled = std::make_shared<bool>(false);
    // read runs once per readyRead and accumulates data in received. handled makes each connection
    // answer a single request and ignore anything sent after it.
    const auto read = [socket, shared, received, handled] {
        if (*handled)
            return;
        *received += socket->readAll();
        const qsizetype headEnd = received->indexOf("\r\n\r\n");
        if (headEnd < 0) {
            // A head still unfinished past the cap is cut off rather than buffered without bound.
            if (received->size() > kMaxHeadBytes)
                socket->abort();
            return;
        }
        const QList<QByteArray> lines = received->left(headEnd).split('\n');
        qint64 contentLength = 0;
        // Skips the request line and matches the header name in any case. A non-numeric value
        // reads as 0, and a later Content-Length line overrides an earlier one.
        for (const QByteArray& line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
                contentLength = line.mid(colon + 1).trimmed().toLongLong();
        }
        // The 4 skips the blank line's CRLFCRLF. A POST of "a=1&b=2" with Content-Length 7 waits
        // until those 7 bytes have arrived.
        if (received->size() < headEnd + 4 + contentLength)
            return;
        *handled = true;

        // "GET /page HTTP/1.1" gives method "GET" and path "/page"; a missing part becomes empty
        // through value().
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        const LocalHttpServer::Request request { requestLine.value(0), QString::fromUtf8(requestLine.value(1)) };
        Route route;
        {
            // The route is copied under the lock, so a setter called afterwards does not change an
            // answer already under way; an unknown path keeps the default 404.
            QMutexLocker lock(&shared->mutex);
            shared->requests.append(request);
            if (const auto found = shared->routes.find(request.path); found != shared->routes.end())
                route = found->second;
        }
        // The delay runs as a timer on the socket, so the thread's event loop keeps serving other
        // connections. Destroying the socket cancels the pending answer.
        if (route.delayMs > 0)
            QTimer::singleShot(route.delayMs, socket, [socket, route] { answer(socket, route); });
        else
            answer(socket, route);
    };
    QObject::connect(socket, &QTcpSocket::readyRead, socket, read);
    // Data may already be buffered before readyRead was connected, so one read happens straight
    // away.
    read();
}

} // namespace

LocalHttpServer::LocalHttpServer()
    : m_shared(std::make_shared<Shared>())
{
    m_thread.setObjectName(QStringLiteral("LocalHttpServer"));
    // Created without a parent because an object with a parent cannot be moved to another thread;
    // the finished connection below deletes it on that thread.
    m_server = new QTcpServer;
    m_server->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
    m_thread.start();
    // The blocking call returns only after listen has run on the server's thread, so m_port is
    // set, or still 0 on failure, when the constructor ends. Port 0 lets the system pick one.
    QMetaObject::invokeMethod(
        m_server,
        [this] {
            // The lambda captures the server and the shared block, not this. The loop drains every
            // pending connection because one signal can stand for several.
            QObject::connect(m_server, &QTcpServer::newConnection, m_server, [server = m_server, shared = m_shared] {
                while (QTcpSocket* socket = server->nextPendingConnection())
                    serve(socket, shared);
            });
            if (m_server->listen(QHostAddress::LocalHost, 0))
                m_port = m_server->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

LocalHttpServer::~LocalHttpServer()
{
    // wait returns once the thread has stopped, so no handler runs on the server or its sockets
    // after the destructor.
    m_thread.quit();
    m_thread.wait();
}

QString LocalHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

namespace {

/// Gives the path a new answer, keeping its delay. Called with the mutex held.
void setAnswer(Shared& shared, const QString& path, Route answer)
{
    // operator[] creates a default 404 route for a new path. The old delay is carried over, so
    // setDelay works whether it comes before or after the other setters.
    Route& route = shared.routes[path];
    answer.delayMs = route.delayMs;
    route = std::move(answer);
}

} // namespace

void LocalHttpServer::setPage(const QString& path, const QByteArray& body, int status, const QByteArray& contentType)
{
    QMutexLocker lock(&m_shared->mutex);
    setAnswer(*m_shared, path, Route { .status = status, .contentType = contentType, .body = body });
}

void LocalHttpServer::setStatus(const QString& path, int status)
{
    QMutexLocker lock(&m_shared->mutex);
    setAnswer(*m_shared, path, Route { .status = status });
}

void LocalHttpServer::setBlank(const QString& path)
{
    QMutexLocker lock(&m_shared->mutex);
    setAnswer(*m_shared, path, Route { .status = 200, .body = QByteArrayLiteral("  \r\n\t \r\n  ") });
}

void LocalHttpServer::setRedirect(const QString& path, const QString& location, int status)
{
    QMutexLocker lock(&m_shared->mutex);
    setAnswer(*m_shared, path, Route { .status = status, .location = location.toUtf8() });
}

void LocalHttpServer::setTrickle(const QString& path, const QByteArray& body, int milliseconds)
{
    QMutexLocker lock(&m_shared->mutex);
    setAnswer(*m_shared, path, Route { .status = 200, .body = body, .trickleMs = milliseconds });
}

void LocalHttpServer::setDelay(const QString& path, int milliseconds)
{
    QMutexLocker lock(&m_shared->mutex);
    // Changes only the delay; for an unknown path it creates a default route, so the 404 answer is
    // delayed too.
    m_shared->routes[path].delayMs = milliseconds;
}

void LocalHttpServer::setDropped(const QString& path)
{
    QMutexLocker lock(&m_shared->mutex);
    setAnswer(*m_shared, path, Route { .dropped = true });
}

void LocalHttpServer::setOversize(const QString& path, int megabytes)
{
    QMutexLocker lock(&m_shared->mutex);
    // The cast to qint64 comes before the multiplication, so large counts do not overflow int; 3
    // gives 3,145,728 bytes.
    setAnswer(*m_shared, path, Route { .status = 200, .fillerBytes = qint64(megabytes) * 1024 * 1024 });
}

QList<LocalHttpServer::Request> LocalHttpServer::requests() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->requests;
}

void LocalHttpServer::clearRequests()
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->requests.clear();
}
