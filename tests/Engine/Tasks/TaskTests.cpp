/*
 * Drives tasks, the scheduler and routines frame by frame on a clock that the tests advance by
 * hand. The fixture's Step moves time, then the scheduler, then the routine runner, so a task
 * finished by the scheduler can be seen by routines in the same frame. Coroutines record their
 * progress in a trace, and a log listener collects failures that nobody caught. The use count of
 * one shared pointer, copied into coroutine frames, shows whether those frames have been freed.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Tasks/RoutineRunner.h"
#include "Engine/Tasks/Scheduler.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Actor : Object {
    // The unused parameter is copied into the coroutine frame, so its use count stays raised for
    // as long as that frame exists.
    Task<int> Double(Task<int> input, std::shared_ptr<int> local = nullptr) {
        (void)local;
        co_return 2 * co_await input;
    }

    Task<> Poll(Scheduler& scheduler, int& polls) {
        // The condition counts its own calls, which lets a test see whether polling went on after
        // the actor was destroyed.
        co_await scheduler.Until([&polls] { return ++polls > 100; });
    }
};

struct Coroutines : testing::Test {
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // One step is 0.1 seconds of real time, so a wait of 0.2 seconds needs two steps.
            time.Advance(0.1f);
            scheduler.Step();
            runner.Step();
        }
    }

    Task<> Fail() {
        co_await scheduler.NextFrame();
        throw Error("broken");
    }

    Routine Note(std::string text, float seconds) {
        trace.push_back(text + " begins");
        co_await WaitSeconds{seconds};
        trace.push_back(text + " ends");
    }

    // Order matters here: members are destroyed in reverse, so the log and trace outlive the
    // listener, scheduler and runner that may still write to them, and the clock outlives both of
    // its users.
    std::vector<std::string> logged;
    std::vector<std::string> trace;
    LogListener listener{[this](const LogMessage& m) { logged.push_back(fmt::format("{}: {}", m.context, m.text)); }};
    Time time;
    Scheduler scheduler{time};
    RoutineRunner runner{time};
    Actor actor;
    std::shared_ptr<int> local = std::make_shared<int>();
};

using TaskTest = Coroutines;
using SchedulerTest = Coroutines;
using RoutineTest = Coroutines;

TEST_F(TaskTest, ResultReachesEveryWaiterAndTheFirstEndingCounts) {
    const CompletionSource<int> source;
    const Task<int> doubled = actor.Double(source.GetTask());
    std::vector<int> results;
    doubled.Then([&](int value) { results.push_back(value); });
    actor.Double(doubled).Then([&](int value) { results.push_back(value); });
    // Asking for the result of an unfinished task throws; it does not block.
    EXPECT_THROW(doubled.Result(), Error);

    EXPECT_TRUE(source.SetResult(3));
    EXPECT_FALSE(source.SetResult(4));
    // A continuation added after the end runs at once with the stored result, as no step is taken
    // before the check. The results are 2 * 3, then 2 * 6, then 6 again.
    doubled.Then([&](int value) { results.push_back(value); });
    EXPECT_THAT(results, ElementsAre(6, 12, 6));
}

TEST_F(TaskTest, FailuresAreLoggedOnceUnlessCaughtOrCancelled) {
    Fail();
    // The success continuation is skipped, and having one does not count as catching the error, so
    // this failure is logged like the one above.
    Fail().Then([] { FAIL(); });
    CancellationSource cancellation;
    // Cancellation also skips the continuation, but it leaves no message in the log.
    scheduler.Delay(10, cancellation.Token()).AsTask().Then([] { FAIL(); });
    cancellation.Cancel();
    {
        const Task<> caught = WhenAll({Fail(), scheduler.Delay(0.2f).AsTask()});
        Step();
        // WhenAll waits for all its tasks even if one has failed: after 0.1 seconds the 0.2 second
        // delay is still open.
        EXPECT_FALSE(caught.IsDone());
        // Twenty seconds pass, which also takes the clock beyond the cancelled ten second delay.
        Step(200);
        // Taking the result hands the error to the caller, so the log below holds two entries and
        // not three.
        EXPECT_THROW(caught.Result(), Error);
    }
    EXPECT_THAT(logged, ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
}

TEST_F(TaskTest, NothingResumesOrPollsOnceItsOwnerIsGone) {
    const CompletionSource<int> source;
    auto owner = std::make_unique<Actor>();
    // The inner frame belongs to the owner and the outer one to the actor. Destroying the owner
    // ends the inner task, and the outer, which can no longer get its input, must be abandoned
    // with it.
    const Task<int> outer = actor.Double(owner->Double(source.GetTask(), local), local);
    source.GetTask().Then(*owner, [] { FAIL(); });
    int polls = 0;
    owner->Poll(scheduler, polls);

    owner.reset();
    source.SetResult(1);
    Step();
    EXPECT_TRUE(outer.IsAbandoned());
    // The single poll is the one made when the wait began; the step after the owner's end adds
    // none.
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(local.use_count(), 1);
}

TEST_F(TaskTest, FramesAreFreedWithTheirSourceOrAtShutdown) {
    // The temporary source dies at the end of this statement, leaving a task that nothing can
    // complete.
    const Task<int> orphan = CompletionSource<int>().GetTask();
    EXPECT_TRUE(actor.Double(orphan, local).IsAbandoned());
    EXPECT_EQ(local.use_count(), 1);

    // This frame owns the very source it waits for, so no code outside can finish it. The pointer
    // is passed as a parameter because a capture would live in the temporary lambda, not in the
    // frame.
    [](std::shared_ptr<int>) -> Task<> {
        const CompletionSource<> own;
        co_await own.GetTask();
    }(local);
    scheduler.Delay(5).AsTask().Then([kept = local] {});
    scheduler.Shutdown();
    EXPECT_EQ(local.use_count(), 1);
}

TEST_F(SchedulerTest, DelaysFollowTheirClockAndNeverEndInTheSameFrame) {
    time.SetTimeScale(0.5f);
    const Task<> next = scheduler.NextFrame().AsTask();
    const Task<> scaled = scheduler.Delay(1).AsTask();
    const Task<> real = scheduler.RealDelay(1).AsTask();
    bool posted = false;
    scheduler.Post([&] { posted = true; });
    // The scheduler runs without the clock advancing, so this is still the same frame and neither
    // the wait nor the posted call may finish.
    scheduler.Step();
    EXPECT_FALSE(next.IsDone() || posted);

    // Nine steps make 0.9 real seconds. The tenth completes the real delay while scaled time
    // stands at 0.5, and ten more bring scaled time to 1.
    Step(9);
    EXPECT_TRUE(next.IsDone() && posted && !real.IsDone());
    Step();
    EXPECT_TRUE(real.IsDone() && !scaled.IsDone());
    Step(10);
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(SchedulerTest, BackgroundWorkKeepsItsOrderAndAnswersOnTheMainThread) {
    const auto main = std::this_thread::get_id();
    scheduler.Background([] { return std::this_thread::get_id(); }).Then([&](std::thread::id worker) {
        EXPECT_NE(worker, main);
        EXPECT_EQ(std::this_thread::get_id(), main);
        trace.emplace_back("first");
    });
    // Nobody takes this task's result, so its error has to reach the log.
    scheduler.Background([] { throw Error("disk full"); });
    scheduler.Background([&] { scheduler.Post([&] { trace.emplace_back("posted"); }); });
    scheduler.Flush();
    Step();
    EXPECT_THAT(trace, ElementsAre("first", "posted"));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("disk full")));

    std::vector<int> order;
    // The vector has no lock, so this relies on background work running one piece at a time and in
    // the order given.
    for (int i = 0; i < 3; ++i)
        scheduler.Background([&order, i] { order.push_back(i); });
    scheduler.Shutdown();
    // After shutdown the work is done before the call returns, since the check on the next line
    // already expects the 3.
    scheduler.Background([&] { order.push_back(3); });
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3));
}

TEST_F(SchedulerTest, LoopingOverFramesAllocatesNothing) {
    const Testing::AllocationCounter starting;
    // The scheduler comes as a parameter because the temporary lambda is gone after this
    // statement, while the coroutine keeps running.
    [](Scheduler& frames) -> Task<> {
        for (;;)
            co_await frames.NextFrame();
    }(scheduler);
    const auto loop = []() -> Routine {
        for (;;)
            co_await WaitSeconds{0.2f};
    };
    runner.Start(loop(), actor);
    // The first step lets one-time allocations happen before counting. The check after it proves
    // that the counter does notice allocations.
    Step();
    ASSERT_GT(starting.Count(), 0);

    const Testing::AllocationCounter running;
    Step(10);
    EXPECT_EQ(running.Count(), 0);
}

TEST_F(RoutineTest, NestsWithoutLosingFramesAndAwaitsTasks) {
    const CompletionSource<int> source;
    // The lambda is kept in a variable because its captures live in the closure, which must
    // outlast the suspended routine.
    const auto body = [&]() -> Routine {
        co_await Note("a", 0.2f);
        co_await WaitUntil{[] { return true; }};
        co_await Note("b", 0);
        trace.push_back(std::to_string(co_await source.GetTask()));
    };
    const RoutineId id = runner.Start(body(), actor);
    Step();
    EXPECT_THAT(trace, ElementsAre("a begins"));
    Step();
    // The 0.2 seconds end on this step. A condition that already holds costs no frame, so "b"
    // begins in the same step, but even a wait of zero seconds does not end in it.
    EXPECT_THAT(trace, ElementsAre("a begins", "a ends", "b begins"));
    Step(3);
    source.SetResult(7);
    // Completing the task does not resume the routine on the spot; it goes on at the runner's next
    // step.
    EXPECT_TRUE(runner.IsRunning(id));
    Step();
    EXPECT_EQ(trace.back(), "7");
    EXPECT_FALSE(runner.IsRunning(id));
}

TEST_F(RoutineTest, MayStopItselfAndOthersOrLoseItsOwner) {
    auto other = std::make_unique<Actor>();
    const auto stopper = [&](std::shared_ptr<int>) -> Routine {
        co_await NextFrame{};
        // The routine stops itself here, yet runs on to its next co_await. There it ends, so
        // "never begins" must not appear in the trace.
        runner.StopAll(actor);
        other.reset();
        trace.emplace_back("runs to its next wait");
        co_await Note("never", 0);
    };
    // The stopper is started first so that its turn comes before the zero second waits of "a" and
    // "b" run out.
    runner.Start(stopper(local), actor);
    runner.Start(Note("a", 0), actor);
    runner.Start(Note("b", 0), *other);
    Step(3);
    EXPECT_THAT(trace, ElementsAre("a begins", "b begins", "runs to its next wait"));
    EXPECT_EQ(local.use_count(), 1);
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(RoutineTest, FailureOfANestedRoutineEndsTheOuterOneAndNamesTheOwner) {
    const auto inner = [&]() -> Routine { co_await Fail(); };
    const auto outer = [&]() -> Routine {
        co_await inner();
        ADD_FAILURE();
    };
    const RoutineId id = runner.Start(outer(), actor);
    Step(2);
    EXPECT_FALSE(runner.IsRunning(id));
    // The error passes from the task through both routines and is logged once, with the owner's
    // type in the message.
    EXPECT_THAT(logged, ElementsAre(testing::AllOf(HasSubstr("Actor"), HasSubstr("broken"))));
}

}
}
