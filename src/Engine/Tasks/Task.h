#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Object.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// How a cancelled task ends. It can be caught like any failure, but is never logged.
class Cancelled : public Error {
public:
    Cancelled() : Error("The operation was cancelled") {}
};

template <class T = void>
class Task;

namespace Detail {

/// Logs any failure but a cancellation.
void LogFailure(const std::exception_ptr& failure, const Object* context = nullptr);

/// A suspended task, owned by whatever it waits for: dropping it destroys the coroutine's frame.
class Waiter {
public:
    template <class Promise>
    explicit Waiter(std::coroutine_handle<Promise> frame) : frame(frame), owner(frame.promise().owner.get()) {}
    Waiter(Waiter&& other) noexcept : frame(std::exchange(other.frame, nullptr)), owner(other.owner) {}
    Waiter& operator=(Waiter&& other) noexcept;
    ~Waiter() { Drop(); }

    bool CanResume() const { return frame && (!owner || owner->alive); }
    /// Resumes the task, or drops it when its owner is gone.
    void Resume();
    void Drop();

private:
    std::coroutine_handle<> frame;
    const Lifetime* owner;
};

/// What the copies of one task share.
class TaskState {
public:
    enum class Status { Running, Done, Abandoned };

    TaskState() = default;
    TaskState(const TaskState&) = delete;
    ~TaskState();

    void Add(Waiter waiter);
    /// Ends a running task. Its waiters resume when it is done and are dropped when it is abandoned.
    void End(Status how);
    /// Throws unless the task succeeded.
    void Check();

    /// Drops every task that waits for another, which frees those that keep their own source alive.
    static void DropAllWaiters();

    Status status = Status::Running;
    std::exception_ptr failure;
    bool observed = false;

private:
    std::vector<Waiter> TakeWaiters();

    std::vector<Waiter> waiters;
    // The states that have waiters form a list.
    TaskState* next = nullptr;
    TaskState** link = nullptr;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskStateOf : TaskState {
    std::optional<Stored<T>> value;
};

/// The side of a task that ends it; the task is abandoned when this goes first.
template <class T>
struct Producer {
    Producer() = default;
    Producer(const Producer&) = delete;
    ~Producer() {
        if (state)
            state->End(TaskState::Status::Abandoned);
    }

    std::shared_ptr<TaskStateOf<T>> state = std::make_shared<TaskStateOf<T>>();
};

template <class T>
struct Returning : Producer<T> {
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : Producer<void> {
    void return_void() {}
};

template <class T>
struct TaskPromise : Returning<T> {
    struct Finish : std::suspend_always {
        void await_suspend(std::coroutine_handle<TaskPromise> frame) const noexcept {
            const auto state = std::move(frame.promise().state);
            frame.destroy();
            state->End(TaskState::Status::Done);
        }
    };

    TaskPromise() = default;
    template <class... Rest>
    explicit TaskPromise(const Object& self, const Rest&...) : owner(self.GetLifetime()) {}

    Task<T> get_return_object() { return Task<T>(this->state); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void unhandled_exception() { this->state->failure = std::current_exception(); }

    std::shared_ptr<const Lifetime> owner;
};

}

/// Work on the main thread that may finish in a later frame. A coroutine that returns one starts at once, and runs on
/// when the task is dropped; a failure that nobody looked at is logged when the last copy goes.
///
/// A coroutine whose `*this` (or first parameter) is an `Object` is never resumed after that object is gone. It is
/// abandoned instead: its frame is destroyed, as are those of the tasks that await it.
///
/// Take parameters by value, and write no coroutine as a capturing lambda: neither outlives the first wait.
template <class T>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    /// A task that is already done, with a default result.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskStateOf<T>> state) : state(std::move(state)) {}

    /// Whether it has succeeded or failed.
    bool IsDone() const { return !state || state->status == Detail::TaskState::Status::Done; }
    bool IsFailed() const { return state && IsDone() && state->failure; }
    /// Whether it never will be done.
    bool IsAbandoned() const { return state && state->status == Detail::TaskState::Status::Abandoned; }

    /// Rethrows a failure, and throws when the task is not done. A result that cannot be copied is moved out.
    T Result() const {
        if (!state) {
            if constexpr (std::is_void_v<T> || std::is_default_constructible_v<T>)
                return T();
            else
                throw Error("An empty task has no result");
        }
        state->Check();
        if constexpr (std::is_copy_constructible_v<T>)
            return *state->value;
        else if constexpr (!std::is_void_v<T>)
            return std::move(*state->value);
    }

    /// Calls `continuation`, with the result if it takes one, as soon as the task has succeeded. A failure is logged
    /// and skips it.
    template <class Function>
    void Then(Function continuation) const {
        Continue(*this, std::move(continuation), nullptr);
    }

    /// The same, but skipped too once `owner` is gone.
    template <class Function>
    void Then(const Object& owner, Function continuation) const {
        Continue(*this, std::move(continuation), owner.GetLifetime());
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        const auto kept = state;
        kept->Add(Detail::Waiter(frame));
    }
    T await_resume() const { return Result(); }

private:
    template <class Function>
    static Task<> Continue(Task task, Function continuation, std::shared_ptr<const Lifetime> owner) {
        if constexpr (std::is_invocable_v<Function&>) {
            co_await task;
            if (!owner || owner->alive)
                continuation();
        } else {
            T result = co_await task;
            if (!owner || owner->alive)
                continuation(std::move(result));
        }
    }

    std::shared_ptr<Detail::TaskStateOf<T>> state;
};

/// Ends a task by hand; its waiters resume inside the call. The first ending counts, and later ones return false.
/// Copies share the task, which is abandoned when the last of them goes.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(producer->state); }

    bool SetResult() const
        requires std::is_void_v<T>
    {
        return End([](auto&) {});
    }

    bool SetResult(Detail::Stored<T> value) const {
        return End([&](auto& state) { state.value.emplace(std::move(value)); });
    }

    bool SetError(std::exception_ptr failure) const {
        return End([&](auto& state) { state.failure = std::move(failure); });
    }

    bool Cancel() const { return SetError(std::make_exception_ptr(Cancelled())); }

private:
    template <class Fill>
    bool End(Fill fill) const {
        // A waiter may destroy this source.
        const auto state = producer->state;
        if (state->status != Detail::TaskState::Status::Running)
            return false;
        fill(*state);
        state->End(Detail::TaskState::Status::Done);
        return true;
    }

    std::shared_ptr<Detail::Producer<T>> producer = std::make_shared<Detail::Producer<T>>();
};

inline Task<> CompletedTask() {
    return {};
}

template <class T>
Task<T> CompletedTask(T value) {
    co_return std::move(value);
}

/// Done when all the tasks are; fails with the first of them, in list order, that fails.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Tells work that it is no longer wanted. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return flag && *flag; }
    void ThrowIfCancelled() const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> flag) : flag(std::move(flag)) {}

    std::shared_ptr<const bool> flag;
};

class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(flag); }
    bool IsCancelled() const { return *flag; }
    void Cancel() { *flag = true; }

private:
    std::shared_ptr<bool> flag = std::make_shared<bool>(false);
};

}
