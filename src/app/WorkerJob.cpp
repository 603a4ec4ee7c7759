#include "WorkerJob.h"

#include <algorithm>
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
    m_thread = std::thread([this, body = std::move(body)] {
        body(*this);
        // Stored last: a reader that sees it also sees everything the body wrote.
        m_finished.store(true, std::memory_order_release);
    });
    return true;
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
