#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <thread>

/// One piece of long work on a thread of its own: the pattern every stage, search and
/// synchronisation follows.
///
/// The body runs on the worker thread and never touches a widget. It reports progress through
/// setProgress() and polls stopRequested() once per item. The GUI thread reads progress() and
/// isFinished() from its timer; it reads the body's results only after join() (isFinished()
/// true means the body has returned and everything it wrote is visible).
///
/// Every live job is known to the program: stopAndJoinAll() stops and joins them all, so that
/// the main window can close the database connections knowing no worker still runs. The
/// destructor stops and joins the job; a thread is never terminated.
///
/// An exception that escapes the body (running out of memory, say) ends the run: it is logged,
/// failed() turns true and the job finishes as if the body had returned, so the owner can free
/// what the body held and tell the player. It never reaches the thread's edge.
class WorkerJob
{
public:
    using Body = std::function<void(WorkerJob& job)>;

    WorkerJob();
    ~WorkerJob();
    WorkerJob(const WorkerJob&) = delete;
    WorkerJob& operator=(const WorkerJob&) = delete;

    /// Starts the body on a new thread; false (and nothing started) while a previous run has not
    /// been joined. Progress, stop and finished are reset for the new run.
    bool start(Body body);

    /// Asks the body to stop at its next poll. Safe from any thread.
    void requestStop();
    /// True once a stop was asked for; the body polls it once per item.
    bool stopRequested() const { return m_stop.load(std::memory_order_acquire); }

    /// Written by the body.
    void setProgress(std::int64_t done) { m_progress.store(done, std::memory_order_release); }
    std::int64_t progress() const { return m_progress.load(std::memory_order_acquire); }

    /// True once the body has returned; what it wrote is then visible to the reader.
    bool isFinished() const { return m_finished.load(std::memory_order_acquire); }
    /// True when the last run's body ended by an exception; read once isFinished() is true.
    bool failed() const { return m_failed.load(std::memory_order_acquire); }
    /// True from start() until join().
    bool isRunning() const { return m_thread.joinable(); }

    /// Waits for the body to return. Harmless when nothing runs.
    void join();
    /// requestStop() and join().
    void stopAndJoin();

    /// Stops and joins every live job of the program. Called from the GUI thread.
    static void stopAndJoinAll();

private:
    static void logFailure(std::exception_ptr failure) noexcept;

    std::atomic<std::int64_t> m_progress { 0 };
    std::atomic<bool> m_stop { false };
    std::atomic<bool> m_finished { false };
    std::atomic<bool> m_failed { false };
    std::thread m_thread;
};
