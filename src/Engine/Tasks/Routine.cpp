/*
 * Moves control between nested routines that share one `RoutineRun`. Awaiting a routine makes its
 * frame `current` and jumps straight into it. Its end does the same for the outer one, so the
 * runner resumes just `current` at any depth.
 */
#include "Engine/Tasks/Routine.h"

namespace Engine {

bool Detail::RoutineRun::Begin(WaitCondition condition) {
    wait = Wait(std::move(condition), time);
    // A stopped run suspends even when the wait is already over, so that the runner can destroy it
    // there.
    return stopped || !wait.IsOverAtOnce();
}

Routine::~Routine() {
    if (frame)
        frame.destroy();
}

std::coroutine_handle<> Routine::promise_type::Nested::await_suspend(Frame outer) const {
    Detail::RoutineRun& run = *outer.promise().run;
    if (run.stopped)
        return std::noop_coroutine();
    inner.frame.promise().run = &run;
    inner.frame.promise().outer = outer;
    return run.current = inner.frame;
}

void Routine::promise_type::Nested::await_resume() const {
    if (inner.frame && inner.frame.promise().failure)
        std::rethrow_exception(inner.frame.promise().failure);
}

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    if (!promise.outer || promise.run->stopped)
        return std::noop_coroutine();
    return promise.run->current = promise.outer;
}

}
