/*
 * Runs small scripts frame by frame and checks when entries act, block, jump, fail and survive
 * saving. Play loads a script built from JSON entries, Frames steps it and returns the text its
 * entries wrote, and Fire sets off a named trigger. The machine's registers, running list and
 * blocking index are inspected between frames. Because a wait ends one frame after its trigger and
 * the script resumes in the next, the number of frames in each step matters.
 */
#include "OstrelScript/ScriptRig.h"
#include "OstrelScript/Triggers/MonoTrigger.h"
#include "support/AllocationCounter.h"

namespace Testing {
namespace {

using OstrelScript::VirtualMachine::Registers;
using testing::ElementsAre;
using testing::HasSubstr;

class VMTest : public testing::Test, public ScriptRig {
protected:
    /// Gathers the script's reports: '<' for the start of a transition, '>' for its end, '.' for an instant change.
    void Watch() {
        // Subscribes to the script that is current now, so Watch has to follow each Play and come
        // before the first step.
        watching.push_back(Script().OnStartTransition.Subscribe([this](auto&) { reports += '<'; }));
        watching.push_back(Script().OnEndTransition.Subscribe([this](auto&) { reports += '>'; }));
        watching.push_back(Script().OnInstantTransition.Subscribe([this] { reports += '.'; }));
    }

    std::string Reports(int frames) {
        Step(frames, 0.25f);
        // Empties the log as it returns it, so each call yields only what was reported since the
        // last one.
        return std::exchange(reports, "");
    }

    std::string reports;
    // Members are destroyed in reverse order, so the subscriptions go before the string their
    // callbacks write to.
    Engine::Subscriptions watching;
};

TEST_F(VMTest, AWaitEndsInTheFrameAfterItsTriggerAndTheScriptGoesOnInTheNext) {
    Play(Entries({Mark("A"), Mark("B"), WaitFor("a"), Mark("C")}));
    EXPECT_EQ(Frames(1), "AB");
    EXPECT_EQ(Frames(10), "");
    EXPECT_EQ(Machine().GetBlockingIndex(), 2);

    Fire("a");
    EXPECT_EQ(Frames(1), "");
    EXPECT_EQ(Machine().GetBlockingIndex(), std::nullopt);
    EXPECT_EQ(Frames(1), "C");
    EXPECT_EQ(Frames(10), "");
}

TEST_F(VMTest, PhasesFollowTheWindowAndAreNeverNaN) {
    // The phase is the share of the duration that has passed, mapped onto the timing window and
    // clamped to 0 to 1. With duration 2 and window 0.25 to 0.75, the third frame is at 0.375,
    // giving (0.375 - 0.25) / 0.5 = 0.25. An empty window jumps from 0 to 1, and a zero duration
    // gives 1 at once, even when the frame time is 0 as well.
    const std::tuple<const char*, float, const char*> cases[] = {
        {R"("duration": 1)", 0.25f, "0.25 0.5 0.75 1 "},
        {R"("duration": 2, "timing": [0.25, 0.75])", 0.25f, "0 0 0.25 0.5 0.75 1 1 1 "},
        {R"("duration": 1, "timing": [0.5, 0.5])", 0.25f, "0 1 1 1 "},
        {R"("duration": 0)", 0.25f, "1 "},
        {R"("duration": 0)", 0, "1 "},
    };
    for (const auto& [fields, frameTime, phases] : cases) {
        Play(fmt::format(R"({{ "$type": "Phases", {} }})", fields));
        EXPECT_EQ(Frames(12, frameTime), phases) << fields;
    }
}

TEST_F(VMTest, ADelayedEntryActsOnceAndDoesNotBlock) {
    Play(Entries({R"({ "$type": "Later", "text": "L", "delay": 0.5 })", Mark("A")}));
    // Two frames reach 0.4 s, short of the 0.5 s delay, while the entry behind it already acts.
    // The third reaches 0.6 s.
    EXPECT_EQ(Frames(2, 0.2f), "A");
    EXPECT_EQ(Frames(1, 0.2f), "L");
    EXPECT_EQ(Frames(5, 0.2f), "");
}

TEST_F(VMTest, AnEntryReachedWhileItRunsStartsOverAndIsSteppedTwice) {
    Play(Entries({Label("top"), R"({ "$type": "Phases", "duration": 2 })", WaitFor("a"), Goto("top")}));
    Frames(1, 0.25f);
    Fire("a");
    EXPECT_EQ(Frames(1, 0.25f), "0.25 ");
    // The jump starts entry 1 again while it is still running. It is then listed twice but shares
    // one clock, so a frame advances it by 0.125 twice.
    EXPECT_EQ(Frames(1, 0.25f), "0.125 0.25 ");
    EXPECT_THAT(Machine().GetRunning(), ElementsAre(1, 1, 2));
    // Six steps in three frames take the phase from 0.25 to 1. After one further frame both
    // listings are gone and only the wait at 2 remains.
    Frames(3, 0.25f);
    Frames(1, 0.25f);
    EXPECT_THAT(Machine().GetRunning(), ElementsAre(2));
}

TEST_F(VMTest, AJumpTakesTheFirstLabelAndHaltsSilentlyWithoutOne) {
    // The first jump skips the dash and lands on the earlier of two x labels. Labels are
    // case-sensitive, so the jump to X finds none and B is not reached.
    Play(Entries({Goto("x"), Mark("-"), Label("x"), Mark("A"), Goto("X"), Label("x"), Mark("B")}));
    EXPECT_EQ(Frames(5), "A");
    EXPECT_EQ(Machine().GetData().pc, Registers::Halted);

    // The halted state is saved too; otherwise the reloaded script would write A again.
    Reload(Snapshot());
    EXPECT_EQ(Frames(5), "");
}

TEST_F(VMTest, ALoopWithoutAWaitIsHaltedAndNamed) {
    Play(Entries({Label("top"), Goto("top")}));
    Step(3);
    // Three frames give a single error, since a halted script does not enter the loop again.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("OstrelScript::Script pc=")));
    EXPECT_EQ(Machine().GetData().pc, Registers::Halted);
}

TEST_F(VMTest, OnlyALoneWaitForThePlayerIsNoTransition) {
    const std::string second = R"({ "$type": "WaitForSeconds", "duration": 1 })";
    const std::pair<std::string, const char*> cases[] = {
        {"", ""},
        {Mark("A"), "."},
        {WaitFor("a"), "."},
        {R"({ "$type": "WaitTriggerSwitch", "SwitchList": [ { "Trigger": { "$ref": "a" } } ] })", "."},
        {R"({ "$type": "WaitTriggerSwitchRandom", "Trigger": { "$ref": "a" } })", ".<"},
        {second, ".<>."},
        {Entries({R"({ "$type": "Phases", "duration": 1 })", WaitFor("a")}), ".<>"},
    };
    for (const auto& [entries, expected] : cases) {
        Play(entries);
        Watch();
        EXPECT_EQ(Reports(8), expected) << entries;
    }

    Play(second, R"("dontReportTransition": true)");
    Watch();
    EXPECT_EQ(Reports(8), "");
}

TEST_F(VMTest, AFailingEntryIsLoggedAgainstItsScriptAndNothingActsTwice) {
    Play(Entries({R"({ "$type": "Later", "text": "L" })", R"({ "$type": "Later", "text": "!" })", WaitFor("a"), "null",
                  Mark("Z")}));
    // The null entry is reported while loading, before any frame. It is reported again with pc=3
    // when the script reaches it, and the script then continues to Z.
    EXPECT_THAT(TakeErrors(), ElementsAre("Instruction data is null"));
    // Both entries act once over three frames, although the second one fails as it acts.
    EXPECT_EQ(Frames(3), "L!");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Script"), HasSubstr("bang"))));

    Fire("a");
    EXPECT_EQ(Frames(3), "Z");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error::OstrelScript::Script pc=3 Insturction is null")));
}

TEST_F(VMTest, LoadingDropsWhatRunsAndStartsTheSavedEntryOver) {
    Play(Entries({WaitFor("a"), Mark("A"), WaitFor("b"), Mark("B")}));
    Step();
    const std::string atFirstWait = Snapshot();
    Fire("a");
    EXPECT_EQ(Frames(2), "A");

    Restore(atFirstWait);
    EXPECT_FALSE(Get<OstrelScript::Triggers::MonoTrigger>("b").IsAwaited());
    // One step arms the wait, the trigger fires, and the next step ends the wait. A is written
    // during the second round and B only in the Frames call after the loop, which returns both.
    for (const char* trigger : {"a", "b"}) {
        Step();
        Fire(trigger);
        Step();
    }
    EXPECT_EQ(Frames(1), "AB");

    // Also once the script has ended.
    Restore(atFirstWait);
    Step();
    EXPECT_EQ(Machine().GetBlockingIndex(), 0);
}

TEST_F(VMTest, ASnapshotRightAfterLoadingKeepsThePlace) {
    Play(Entries({Mark("A"), WaitFor("a"), Mark("B")}));
    EXPECT_EQ(Frames(1), "A");
    Reload(Snapshot());
    // The second snapshot is taken before any frame has run, so the place must be saved correctly
    // even while the script has not yet resumed.
    Reload(Snapshot());
    EXPECT_EQ(Frames(3), "");
    EXPECT_EQ(Machine().GetBlockingIndex(), 1);
}

TEST_F(VMTest, ALoopingScriptAllocatesNothing) {
    // Such a label exceeds the small buffer of a std::string, so copying it during a jump would
    // show up as an allocation.
    Play(
        Entries({Label("a label too long to be a short string"), If(No), Else, EndIf, WaitFor("a"),
                 R"({ "$type": "WaitForSeconds", "duration": 0.05 })", Goto("a label too long to be a short string")}));
    auto& updates = Resolve<OstrelScript::Services::UpdateService>();
    auto& trigger = Get<OstrelScript::Triggers::MonoTrigger>("a");
    const auto loop = [&] {
        for (int frame = 0; frame < 20; ++frame) {
            updates.Tick();
            trigger.Activate(nullptr);
        }
    };
    // The first pass may allocate while buffers grow to their working size; only the second is
    // counted.
    loop();
    const AllocationCounter allocations;
    loop();
    EXPECT_EQ(allocations.Count(), 0u);
}

}
}
