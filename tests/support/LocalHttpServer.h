#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>

#include <memory>

class QTcpServer;

namespace localhttp {
struct Shared;
} // namespace localhttp

/// A small HTTP/1.1 server on 127.0.0.1 for tests of code that fetches pages.
///
/// It listens on a port that the system chooses and runs on a thread of its own, so it answers
/// while the test's thread blocks, waits on a worker or spins its event loop: the test needs no
/// event loop for it. Every answer carries Content-Length and "Connection: close". The setters
/// may be called at any time from any thread; a request gets the behaviour that its path has when
/// its headers have arrived. A path is the request target exactly as sent ("/estrazioni/2024").
class LocalHttpServer final
{
    Q_DISABLE_COPY_MOVE(LocalHttpServer)
public:
    struct Request
    {
        QByteArray method;
        QString path;
        bool operator==(const Request&) const = default;
    };

    /// Starts the server's thread and listens; isListening() tells whether a port was found.
    LocalHttpServer();
    /// Stops the thread; connections still open are closed without an answer.
    ~LocalHttpServer();

    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    /// "http://127.0.0.1:<port>", without a trailing slash.
    QString baseUrl() const;

    /// Answers the path with the body, the status and the content type. Keeps the path's delay.
    void setPage(const QString& path,
                 const QByteArray& body,
                 int status = 200,
                 const QByteArray& contentType = QByteArrayLiteral("text/html; charset=utf-8"));
    /// Answers the path with the status and a short error page (never a blank body).
    void setStatus(const QString& path, int status);
    /// Answers the path with status 200 and a body of nothing but blanks and line ends.
    void setBlank(const QString& path);
    /// Answers the path with a redirect status and a Location header of the given text.
    void setRedirect(const QString& path, const QString& location, int status = 302);
    /// Answers the path with status 200 and the body, sent one byte at each interval of the given
    /// milliseconds.
    void setTrickle(const QString& path, const QByteArray& body, int milliseconds);
    /// Waits the given milliseconds before answering the path (a known page, a behaviour or the
    /// 404), without holding up other requests.
    void setDelay(const QString& path, int milliseconds);
    /// Closes the connection of a request for the path without sending anything.
    void setDropped(const QString& path);
    /// Answers the path with status 200 and a body of the given number of MiB (1,048,576 bytes
    /// each), filler text sent as the client takes it.
    void setOversize(const QString& path, int megabytes);

    /// Every request received, method and path, in the order their headers arrived.
    QList<Request> requests() const;
    void clearRequests();

private:
    std::shared_ptr<localhttp::Shared> m_shared; // the routes and the requests, shared with the thread
    QThread m_thread;
    QTcpServer* m_server = nullptr; // lives on m_thread, deleted there when it finishes
    quint16 m_port = 0;
};
