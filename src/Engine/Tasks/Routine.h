#pragma once

#include "Engine/Tasks/Waits.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

template <class T>
class Task;

/// Names one run of a routine; the default names none.
struct RoutineId {
    std::uint64_t value = 0;

    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

namespace Detail {

/// What a running routine shares with those nested in it.
struct RoutineRun {
    /// Returns whether the routine has to suspend.
    bool Begin(WaitCondition condition);

    const Time& time;
    /// The innermost routine, which resumes next.
    std::coroutine_handle<> current;
    Wait wait;
    bool stopped = false;
};

}

/// A coroutine that does nothing until a `RoutineRunner` starts it or another routine awaits it, and that can be
/// stopped at any wait. It may await `NextFrame{}`, `WaitSeconds{s}`, `WaitRealSeconds{s}`, `WaitUntil{predicate}`,
/// a routine or a task. Take parameters by value.
class [[nodiscard]] Routine {
public:
    class promise_type;

    /// A routine that ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine();

private:
    friend class RoutineRunner;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

class Routine::promise_type {
public:
    struct Pause : std::suspend_always {
        bool await_ready() const { return !needed; }
        bool needed;
    };

    struct Nested {
        bool await_ready() const { return !inner.frame; }
        std::coroutine_handle<> await_suspend(Frame outer) const;
        void await_resume() const;
        Routine inner;
    };

    struct Finish : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    template <class T>
    struct ForTask {
        bool await_ready() const {
            return !run.Begin(WaitUntil{[this] {
                run.stopped |= task.IsAbandoned();
                return task.IsDone();
            }});
        }
        void await_suspend(Frame) const {}
        T await_resume() const { return task.Result(); }

        Task<T> task;
        Detail::RoutineRun& run;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(WaitCondition condition) const { return {{}, run->Begin(std::move(condition))}; }
    Nested await_transform(Routine inner) const { return {std::move(inner)}; }
    template <class T>
    ForTask<T> await_transform(Task<T> task) const {
        return {std::move(task), *run};
    }

private:
    friend class RoutineRunner;

    Detail::RoutineRun* run = nullptr;
    std::coroutine_handle<> outer;
    std::exception_ptr failure;
};

}
