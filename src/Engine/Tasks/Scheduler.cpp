/*
 * Serves two kinds of work from `Step`: finished jobs, which are delivered first, and suspended
 * tasks, which are polled in the order in which they began to wait. A background job goes through
 * the worker's queue, runs on its thread and comes back through `finished`, where posted functions
 * join it. The mutex guards both queues and the stop flag, while `waiting` and `shutDown` belong
 * to the main thread and have no lock.
 */
#include "Engine/Tasks/Scheduler.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {

namespace {

// Counts the schedulers of this thread that are not shut down, so one must be shut down on the
// thread that created it.
thread_local int runningSchedulers = 0;

// The copy lives in this coroutine's frame, so the address that `Add` keeps holds until the task
// resumes.
Task<> Await(Scheduler::Awaitable awaitable) {
    co_await awaitable;
}

}

/// The thread, started on first use, and the two queues that it shares with the main thread.
class Scheduler::Worker {
public:
    static void Run(Job& job) {
        try {
            job.RunOnWorker();
        } catch (...) {
            job.failure = std::current_exception();
        }
    }

    bool OnMainThread() const { return std::this_thread::get_id() == mainThread; }

    void Queue(std::unique_ptr<Job> job) {
        const std::scoped_lock lock(mutex);
        queued.push_back(std::move(job));
        if (!thread.joinable())
            thread = std::thread([this] { Loop(); });
        changed.notify_all();
    }

    void AddFinished(std::unique_ptr<Job> job) {
        const std::scoped_lock lock(mutex);
        finished.push_back(std::move(job));
    }

    /// The finished jobs that were handed in before `frame`, in order.
    std::vector<std::unique_ptr<Job>> TakeFinished(std::int64_t frame) {
        const std::scoped_lock lock(mutex);
        std::vector<std::unique_ptr<Job>> due;
        for (auto& job : finished) {
            // A job handed in during frame 7 is skipped by a step in frame 7 and due in frame 8.
            // Moving it out leaves null, which marks it for the erase below.
            if (job->frame < frame)
                due.push_back(std::move(job));
        }
        std::erase(finished, nullptr);
        return due;
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return queued.empty(); });
    }

    void Stop() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
            changed.notify_all();
        }
        if (thread.joinable())
            thread.join();
    }

private:
    void Loop() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopping || !queued.empty(); });
            // Even when stopping, the thread leaves only once the queue is empty, so jobs already
            // handed in still run.
            if (queued.empty())
                return;
            // The job stays queued while it runs, so an empty queue means idle.
            Job& job = *queued.front();
            lock.unlock();
            Run(job);
            lock.lock();
            finished.push_back(std::move(queued.front()));
            queued.pop_front();
            changed.notify_all();
        }
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::unique_ptr<Job>> queued;
    std::vector<std::unique_ptr<Job>> finished;
    bool stopping = false;
    std::thread thread;
};

Scheduler::Awaitable::Awaitable(Scheduler& scheduler, WaitCondition condition, CancellationToken token)
    : scheduler(scheduler), wait(std::move(condition), scheduler.time), token(std::move(token)) {}

void Scheduler::Awaitable::await_resume() const {
    if (failure)
        std::rethrow_exception(failure);
    token.ThrowIfCancelled();
}

Task<> Scheduler::Awaitable::AsTask() const {
    return Await(*this);
}

bool Scheduler::Awaitable::Poll() {
    try {
        return token.IsCancelled() || wait.IsOver(scheduler.time);
    } catch (...) {
        // Kept for `await_resume`, so that the exception is thrown in the waiting task and not in
        // `Step`.
        failure = std::current_exception();
        return true;
    }
}

Scheduler::Scheduler(const Time& time) : time(time), worker(std::make_unique<Worker>()) {
    ++runningSchedulers;
}

Scheduler::~Scheduler() {
    Shutdown();
    // More tasks may have begun to wait since an earlier shutdown.
    if (runningSchedulers == 0)
        Detail::TaskState::DropAllWaiters();
}

Scheduler::Awaitable Scheduler::NextFrame(CancellationToken token) {
    return {*this, Engine::NextFrame{}, std::move(token)};
}

Scheduler::Awaitable Scheduler::Delay(float seconds, CancellationToken token) {
    return {*this, WaitSeconds{seconds}, std::move(token)};
}

Scheduler::Awaitable Scheduler::RealDelay(float seconds, CancellationToken token) {
    return {*this, WaitRealSeconds{seconds}, std::move(token)};
}

Scheduler::Awaitable Scheduler::Until(std::function<bool()> predicate, CancellationToken token) {
    return {*this, WaitUntil{std::move(predicate)}, std::move(token)};
}

void Scheduler::Post(std::function<void()> function) {
    struct PostedJob final : Job {
        void Deliver() override { function(); }
        std::function<void()> function;
    };
    auto job = std::make_unique<PostedJob>();
    job->function = std::move(function);
    if (worker->OnMainThread())
        job->frame = time.FrameCount();
    worker->AddFinished(std::move(job));
}

void Scheduler::Step() {
    if (shutDown)
        return;
    for (const auto& job : worker->TakeFinished(time.FrameCount()))
        Guarded(nullptr, [&] { job->Deliver(); });

    // By index, as a resumed task may add to the list.
    for (std::size_t i = 0, count = waiting.size(); i < count && !shutDown; ++i) {
        // A waiter whose owner is gone is not polled, as its predicate may use that owner;
        // `Resume` then destroys its frame.
        if (waiting[i].waiter.CanResume() && !waiting[i].awaitable->Poll())
            continue;
        waiting[i].awaitable = nullptr;
        // Moved to a temporary, since a resumed task that waits again may make `waiting`
        // reallocate.
        Detail::Waiter(std::move(waiting[i].waiter)).Resume();
    }
    std::erase_if(waiting, [](const Waiting& entry) { return !entry.awaitable; });
}

void Scheduler::Flush() {
    worker->WaitUntilIdle();
}

void Scheduler::Shutdown() {
    if (std::exchange(shutDown, true))
        return;
    worker->Stop();
    // The largest frame number takes in jobs of the current frame too. They go undelivered, so a
    // failure would be lost if it were not logged here.
    for (const auto& job : worker->TakeFinished(std::numeric_limits<std::int64_t>::max())) {
        if (job->failure)
            Detail::LogFailure(job->failure);
    }
    std::exchange(waiting, {}).clear();
    // The list of awaited tasks belongs to the whole thread, so it is dropped just when the last
    // scheduler there shuts down.
    if (--runningSchedulers == 0)
        Detail::TaskState::DropAllWaiters();
}

void Scheduler::Add(Detail::Waiter waiter, Awaitable& awaitable) {
    // After a shutdown the waiter is dropped as the call ends, which destroys the task's frame.
    if (!shutDown)
        waiting.push_back({std::move(waiter), &awaitable});
}

void Scheduler::Submit(std::unique_ptr<Job> job) {
    if (shutDown) {
        Worker::Run(*job);
        if (job->failure)
            Detail::LogFailure(job->failure);
        // The job goes undelivered and takes its source with it, so the task that `Background`
        // returns is abandoned.
        return;
    }
    job->frame = time.FrameCount();
    worker->Queue(std::move(job));
}

}
