/*
 * Ends tasks and settles what becomes of those that wait for them. A `TaskState` owns its waiters:
 * ending as done resumes them inside the call, while abandonment destroys their frames, which may
 * abandon further tasks in turn. The states with waiters are linked into one list per thread, so
 * that a shutdown can reach them.
 */
#include "Engine/Tasks/Task.h"

#include "Engine/Core/Log.h"

namespace Engine {

namespace Detail {

namespace {

thread_local TaskState* firstAwaited = nullptr;

}

void LogFailure(const std::exception_ptr& failure, const Object* context) {
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        return;
    } catch (const std::exception& exception) {
        Log::Exception(exception, context);
    } catch (...) {
        Log::Write(LogType::Exception, "Unknown exception", context);
    }
}

Waiter& Waiter::operator=(Waiter&& other) noexcept {
    std::swap(frame, other.frame);
    std::swap(owner, other.owner);
    return *this;
}

void Waiter::Resume() {
    // The frame is cleared before it resumes, so that the destructor does not destroy it a second
    // time.
    if (CanResume())
        std::exchange(frame, nullptr).resume();
    else
        Drop();
}

void Waiter::Drop() {
    if (frame)
        std::exchange(frame, nullptr).destroy();
}

TaskState::~TaskState() {
    TakeWaiters();
    if (failure && !observed)
        LogFailure(failure);
}

void TaskState::Add(Waiter waiter) {
    if (status == Status::Abandoned)
        return;
    waiters.push_back(std::move(waiter));
    if (link)
        return;
    next = std::exchange(firstAwaited, this);
    // The address of the pointer that leads here, be it the head or a neighbour's `next`, so
    // removal needs no search.
    link = &firstAwaited;
    if (next)
        next->link = &next;
}

void TaskState::End(Status how) {
    if (status != Status::Running)
        return;
    status = how;
    for (Waiter& waiter : TakeWaiters()) {
        if (how == Status::Done)
            waiter.Resume();
    }
}

void TaskState::Check() {
    if (status != Status::Done)
        throw Error("The task is not done");
    observed = true;
    if (failure)
        std::rethrow_exception(failure);
}

void TaskState::DropAllWaiters() {
    // Destroying frames can change the list, so the head is read anew each time.
    while (firstAwaited)
        firstAwaited->TakeWaiters();
}

std::vector<Waiter> TaskState::TakeWaiters() {
    if (link) {
        *link = next;
        if (next)
            next->link = link;
        link = nullptr;
    }
    return std::exchange(waiters, {});
}

}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // Only one failure can leave, so later ones are logged: if tasks 2 and 3 fail, that of
            // 2 is thrown, whichever ended first.
            if (first)
                Detail::LogFailure(std::current_exception());
            else
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled())
        throw Cancelled();
}

}
