/*
 * Tests WorkerJob, which runs a body on its own thread and gives it a progress value and a stop
 * flag to poll, and exposes finished and failed states. The order a caller must keep is start,
 * wait for isFinished, join, and only then start again. isRunning stays true between finishing and
 * joining. stopAndJoin, stopAndJoinAll and the destructor each stop and join a live body. An
 * exception leaving a body ends the run as failed, keeps its progress and writes one log line.
 */
#include "Fakes.h"
#include "WorkerJob.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

/// Runs until it is asked to stop, counting items.
void countUntilStopped(WorkerJob& job)
{
    // Progress is set before each sleep, so it is above zero after the first pass; tests wait for
    // that before stopping the job.
    std::int64_t done = 0;
    while (!job.stopRequested()) {
        job.setProgress(++done);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool waitFor(const std::function<bool()>& condition)
{
    // Polls up to 5000 times at 1 ms each, about five seconds in all.
    for (int i = 0; i < 5000 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Checks once more after the loop, so the result reflects the last state even when the loop
    // ran out.
    return condition();
}

TEST(WorkerJob, TheResultIsReadAfterFinishedAndTheJobRunsAgainOnlyOnceJoined)
{
    WorkerJob job;
    std::vector<int> result;
    // result is written only by the body; the test reads it after join, when the thread has ended.
    ASSERT_TRUE(job.start([&result](WorkerJob& self) {
        for (int i = 1; i <= 1000; ++i) {
            result.push_back(i);
            self.setProgress(i);
        }
    }));
    ASSERT_TRUE(waitFor([&job] { return job.isFinished(); }));
    EXPECT_EQ(job.progress(), 1000);
    EXPECT_TRUE(job.isRunning()); // finished, but not yet joined
    // A second start before join is refused and returns false.
    EXPECT_FALSE(job.start([](WorkerJob&) {}));
    job.join();
    EXPECT_FALSE(job.isRunning());
    ASSERT_EQ(result.size(), 1000u);
    EXPECT_EQ(result.back(), 1000);

    // A new run starts from nothing.
    ASSERT_TRUE(job.start(countUntilStopped));
    // The new run is not finished while its body keeps looping.
    EXPECT_FALSE(job.isFinished());
    job.stopAndJoin();
    EXPECT_TRUE(job.isFinished());
}

TEST(WorkerJob, TheDestructorStopsAndJoinsARunningBody)
{
    std::atomic<bool> returned { false };
    {
        // The job lives in an inner scope, so leaving the scope runs the destructor while the body
        // is still counting.
        WorkerJob job;
        job.start([&returned](WorkerJob& self) {
            countUntilStopped(self);
            returned = true;
        });
        ASSERT_TRUE(waitFor([&job] { return job.progress() > 0; }));
    }
    // returned is set only after countUntilStopped sees the stop request, so true here means the
    // destructor stopped the body and waited for it.
    EXPECT_TRUE(returned);
}

TEST(WorkerJob, StopAndJoinAllReachesEveryLiveJob)
{
    WorkerJob first;
    WorkerJob second;
    // idle was never started; stopAndJoinAll must leave it not running.
    WorkerJob idle;
    first.start(countUntilStopped);
    second.start(countUntilStopped);
    ASSERT_TRUE(waitFor([&] { return first.progress() > 0 && second.progress() > 0; }));
    WorkerJob::stopAndJoinAll();
    EXPECT_TRUE(first.isFinished());
    EXPECT_TRUE(second.isFinished());
    EXPECT_FALSE(first.isRunning());
    EXPECT_FALSE(second.isRunning());
    EXPECT_FALSE(idle.isRunning());
}

TEST(WorkerJob, AnExceptionEndsTheRunAsFailedAndTheJobStaysUsable)
{
    WorkerJob job;
    struct Case
    {
        const char* name;
        std::function<void()> fail;
        const char* line;
    };
    // A runtime_error logs its message after "WorkerJob - ", and a thrown value that is no
    // std::exception logs "failed".
    const Case cases[] = {
        { "out of memory", [] { throw std::bad_alloc(); }, "WorkerJob - std::bad_alloc" },
        { "any std::exception", [] { throw std::runtime_error("disk gone"); }, "WorkerJob - disk gone" },
        { "something else", [] { throw 42; }, "WorkerJob - failed" },
    };
    for (const Case& c : cases) {
        fakes::log().reset();
        std::atomic<bool> reached { false };
        ASSERT_TRUE(job.start([&](WorkerJob& self) {
            self.setProgress(7);
            c.fail();
            reached = true;
        })) << c.name;
        ASSERT_TRUE(waitFor([&job] { return job.isFinished(); })) << c.name;
        EXPECT_TRUE(job.failed()) << c.name;
        // Still false: the throw leaves the body before that line is reached.
        EXPECT_FALSE(reached) << c.name;
        // The progress set before the throw is kept.
        EXPECT_EQ(job.progress(), 7) << c.name;
        // The log is compared after join, once the failing thread has ended.
        job.join();
        EXPECT_EQ(fakes::log().lines(), QStringList { QString::fromLatin1(c.line) }) << c.name;
    }
    // The next run starts with no failure and keeps none when its body returns.
    ASSERT_TRUE(job.start([](WorkerJob&) {}));
    job.join();
    EXPECT_TRUE(job.isFinished());
    EXPECT_FALSE(job.failed());
}

} // namespace
