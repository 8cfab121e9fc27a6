#pragma once

#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/Waits.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Time;

/// Resumes tasks on the frame loop and runs slow work off it. Only `Post` may be called from another thread.
class Scheduler {
public:
    /// What a task awaits. A cancelled wait throws `Cancelled` in the next step.
    class [[nodiscard]] Awaitable {
    public:
        Awaitable(Scheduler& scheduler, WaitCondition condition, CancellationToken token);

        bool await_ready() const { return token.IsCancelled() || wait.IsOverAtOnce(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) {
            scheduler.Add(Detail::Waiter(frame), *this);
        }
        void await_resume() const;

        /// The wait as a task, to keep or to continue with `Then`.
        Task<> AsTask() const;

    private:
        friend class Scheduler;
        bool Poll();

        Scheduler& scheduler;
        Wait wait;
        CancellationToken token;
        std::exception_ptr failure;
    };

    explicit Scheduler(const Time& time);
    ~Scheduler();

    Awaitable NextFrame(CancellationToken token = {});
    Awaitable Delay(float seconds, CancellationToken token = {});
    Awaitable RealDelay(float seconds, CancellationToken token = {});
    Awaitable Until(std::function<bool()> predicate, CancellationToken token = {});

    /// Runs a function on the main thread in a later frame.
    void Post(std::function<void()> function);

    /// Runs a function on the one worker thread, after all that were handed in before it. The task is done in a later
    /// frame.
    template <class Function>
    Task<std::invoke_result_t<Function&>> Background(Function function) {
        auto job = std::make_unique<BackgroundJob<Function>>(std::move(function));
        auto task = job->source.GetTask();
        Submit(std::move(job));
        return task;
    }

    /// Once a frame: delivers what other threads have finished, then resumes the tasks whose wait is over.
    void Step();
    /// Blocks until the worker is idle; the results arrive with the next step.
    void Flush();
    /// Finishes the background work and abandons every waiting task. From then on, background work runs inside the
    /// call and nothing resumes.
    void Shutdown();

private:
    struct Job {
        virtual ~Job() = default;
        virtual void RunOnWorker() {}
        virtual void Deliver() = 0;

        /// The frame in which it was handed in.
        std::int64_t frame = -1;
        std::exception_ptr failure;
    };

    template <class Function>
    struct BackgroundJob final : Job {
        using Result = std::invoke_result_t<Function&>;

        explicit BackgroundJob(Function function) : function(std::move(function)) {}

        void RunOnWorker() override {
            if constexpr (std::is_void_v<Result>) {
                function();
                result.emplace();
            } else {
                result.emplace(function());
            }
        }

        void Deliver() override {
            if (result)
                source.SetResult(std::move(*result));
            else
                source.SetError(failure);
        }

        Function function;
        std::optional<Detail::Stored<Result>> result;
        CompletionSource<Result> source;
    };

    struct Waiting {
        Detail::Waiter waiter;
        /// Lives in the waiter's frame; null once that has been resumed.
        Awaitable* awaitable;
    };

    class Worker;

    void Add(Detail::Waiter waiter, Awaitable& awaitable);
    void Submit(std::unique_ptr<Job> job);

    const Time& time;
    std::unique_ptr<Worker> worker;
    std::vector<Waiting> waiting;
    bool shutDown = false;
};

}
