#include "WorkerJob.h"

#include "DebugLog.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <vector>

namespace {

std::mutex& registryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<WorkerJob*>& registry()
{
    static std::vector<WorkerJob*> jobs;
    return jobs;
}

} // namespace

WorkerJob::WorkerJob()
{
    std::lock_guard lock(registryMutex());
    registry().push_back(this);
}

WorkerJob::~WorkerJob()
{
    stopAndJoin();
    std::lock_guard lock(registryMutex());
    auto& jobs = registry();
    jobs.erase(std::remove(jobs.begin(), jobs.end(), this), jobs.end());
}

bool WorkerJob::start(Body body)
{
    if (m_thread.joinable())
        return false;
    m_progress.store(0, std::memory_order_relaxed);
    m_stop.store(false, std::memory_order_relaxed);
    m_finished.store(false, std::memory_order_relaxed);
    m_failed.store(false, std::memory_order_relaxed);
    m_thread = std::thread([this, body = std::move(body)] {
        try {
            body(*this);
        } catch (...) {
            m_failed.store(true, std::memory_order_relaxed);
            logFailure(std::current_exception());
        }
        // Stored last: a reader that sees it also sees everything the body wrote.
        m_finished.store(true, std::memory_order_release);
    });
    return true;
}

void WorkerJob::logFailure(std::exception_ptr failure) noexcept
{
    // The failure may be the lack of memory itself: a line that cannot be written is left out.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        try {
            TIRVANA_LOG(QStringLiteral("WorkerJob - ") + QString::fromLocal8Bit(e.what()));
        } catch (...) {
        }
    } catch (...) {
        try {
            TIRVANA_LOG(QStringLiteral("WorkerJob - failed"));
        } catch (...) {
        }
    }
}

void WorkerJob::requestStop()
{
    m_stop.store(true, std::memory_order_release);
}

void WorkerJob::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void WorkerJob::stopAndJoin()
{
    requestStop();
    join();
}

void WorkerJob::stopAndJoinAll()
{
    // Jobs are created and destroyed on the GUI thread, so none leaves the list while this runs.
    std::vector<WorkerJob*> jobs;
    {
        std::lock_guard lock(registryMutex());
        jobs = registry();
    }
    for (WorkerJob* job : jobs)
        job->requestStop();
    for (WorkerJob* job : jobs)
        job->join();
}
