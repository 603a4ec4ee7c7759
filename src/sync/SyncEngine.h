#pragma once

#include "SyncStore.h"

#include <QObject>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <memory>

class SyncWorker;

/// Brings the draw archive up to date from the web: the program data, the prizes of the last
/// stored draw, then each new draw, found on its year's list, fetched, checked and stored with
/// every row derived from it.
///
/// The work runs on a thread of its own, with its own network access and its own connection to
/// the archive file; it touches no widget. What the window shows arrives through the signals,
/// always on the thread that made the engine.
class SyncEngine final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SyncEngine)
public:
    /// `dataServer` and `resultsSite` are the two bases the paths are appended to; either must be
    /// https, or http on the loopback address. `archiveFile` is the draw database.
    SyncEngine(const QUrl& dataServer, const QUrl& resultsSite, const QString& archiveFile, QObject* parent = nullptr);
    /// Stops a running synchronisation: the request is aborted and the thread joined.
    ~SyncEngine() override;

    /// How long a request may take, from its start to its last byte.
    struct Timeouts
    {
        int programDataMs = 31000;
        int pageMs = 30000;
    };

    /// Whether a base may be used: https, or http on 127.0.0.1, ::1 or localhost.
    static bool acceptableBase(const QUrl& base);

    /// Reads the stored position (storing the default one when there is none) and shows it.
    syncstore::Position Open();
    /// Starts a synchronisation; refused (false) while one runs.
    bool Start();
    /// Stops the running synchronisation: a request in flight is aborted at once, a step that is
    /// writing completes, and nothing follows.
    void Stop();
    /// The request deadlines of the next runs.
    void setTimeouts(const Timeouts& timeouts) { m_timeouts = timeouts; }
    bool isRunning() const { return m_running; }
    /// The position the last synchronisation read or stored.
    syncstore::Position position() const { return m_position; }

signals:
    /// A line of the synchronisation's log.
    void LogLine(const QString& text);
    /// The two position captions.
    void Captions(const QString& lastSync, const QString& currentSync);
    /// True while a step of the draw chain runs (the stop button's state); false when idle.
    void RunningChanged(bool running);
    /// The synchronisation ended, however it ended.
    void Finished();
    /// The prizes of the newest draw may have changed.
    void PrizesChanged();
    /// The betting sites were stored anew.
    void SitesChanged();
    /// The data server announces a newer program version.
    void NewVersion(const QString& version);

private:
    void workerFinished();

    QUrl m_dataServer;
    QUrl m_resultsSite;
    QString m_archiveFile;
    QThread m_thread;
    SyncWorker* m_worker = nullptr;
    std::shared_ptr<std::atomic<bool>> m_stop;
    bool m_running = false;
    Timeouts m_timeouts;
    syncstore::Position m_position;
};
