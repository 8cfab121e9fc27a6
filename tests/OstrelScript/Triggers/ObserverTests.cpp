/*
 * Checks the triggers that watch other objects: one waits for states in a given order, one for a
 * set of states at the same time, one for other triggers in order. Start puts the observer beside
 * the scripts "a", "b", "c" and the trigger "reset"; Play makes one move per letter, steps the rig
 * and writes one mark for what happened. A test therefore reads as two strings of equal length,
 * the moves and their trace.
 */
#include "../PuzzleRig.h"

#include "OstrelScript/ZScript/ZScriptObject.h"

namespace {

using namespace OstrelScript;
using testing::ElementsAre;
using testing::HasSubstr;

class ObserverTest : public testing::Test {
protected:
    /// Beside the observer, which is hidden, there are "a", "b" and "c", each a script and a trigger, and "reset".
    void Start(std::string_view observer) {
        // The observer's object is inactive, so the tests also require that it works while hidden.
        std::string objects = fmt::format(R"({{ "name": "Observer", "active": false, "components": [
            {{ "$guid": "observer", {} }} ] }})",
                                          observer);
        for (const char* name : {"a", "b", "c", "reset"}) {
            objects += fmt::format(R"(, {{ "name": "{0}", "$id": "{0}", "components": [
                {{ "$type": "ZScriptObject", "$guid": "{0}" }}, {{ "$type": "ManualTrigger" }} ] }})",
                                   name);
        }
        rig.Start(objects);
    }

    /// Those objects, each in the state "On".
    static std::string On(std::string_view names) {
        std::string list;
        for (const char name : names)
            list += fmt::format(R"(, {{ "StatefulObject": {{ "$ref": "{}" }}, "State": "On" }})", name);
        // Cuts off the comma in front of the first entry. With no names the list would be empty
        // and substr(1) would throw.
        return "[" + list.substr(1) + "]";
    }

    /// After each move "!" if the observer fired, "r" if "reset" did, else ".".
    std::string Play(std::string_view moves, const std::function<void(char)>& make) {
        const int& fired = rig.Firings("Observer");
        const int& resets = rig.Firings("reset");
        std::string trace;
        for (const char move : moves) {
            // The pair copies both numbers, while fired and resets are references that go on
            // counting; holding references here would make every move look quiet.
            const std::pair before(fired, resets);
            make(move);
            rig.Step();
            // A firing hides a reset that happens in the same move, and several firings in one
            // move still give one mark.
            trace += fired > before.first ? '!' : resets > before.second ? 'r' : '.';
        }
        return trace;
    }

    /// A capital switches that object on, a small letter off.
    std::string Switch(std::string_view moves) {
        return Play(moves, [this](char move) {
            const std::string name(1, static_cast<char>(std::tolower(move)));
            rig.Get<ZScript::ZScriptObject>(name).SetNewState(std::isupper(move) ? "On" : "Off");
        });
    }

    void StartOrder() {
        // The wanted order is a, b, a, with c as the wrong object.
        Start(fmt::format(R"("$type": "OrderObserverTrigger", "observationList": {}, "wrongList": {},
            "resetState": "Off", "resetTrigger": {{ "$ref": "reset" }})",
                          On("aba"), On("c")));
    }

    Testing::PuzzleRig rig;
};

TEST_F(ObserverTest, OrderOfStatesFiresOnceAndJudgesAnObjectListedTwiceOnce) {
    // Switching a or b off does not disturb the order, as "AaBbA" shows. A wrong move resets, and
    // does not count as a new start: in "AAABA" the second A resets and the third is the first
    // step again. In "ABcABA" it is switching c off that resets.
    const std::pair<std::string, std::string> cases[] = {
        {"ABAABA", "..!..."}, {"AaBbA", "....!"}, {"BABA", "r..!"}, {"AAABA", ".r..!"}, {"ABcABA", "..r..!"}};
    for (const auto& [moves, trace] : cases) {
        StartOrder();
        EXPECT_EQ(Switch(moves), trace) << moves;
    }
}

// The list has three entries, so -1 and 4 both lie outside the range and the restore throws. Once
// finished, the observer stays quiet after a reload even for C, which is in the wrong list.
TEST_F(ObserverTest, OrderOfStatesStaysFinishedAfterALoadAndRefusesABadIndex) {
    StartOrder();
    for (const char* index : {R"("index": -1)", R"("index": 4)"})
        EXPECT_THROW(rig.Restore(rig.SnapshotWith(R"("index": 0)", index)), Engine::Error);
    Switch("ABA");
    rig.Reload(rig.Snapshot());
    EXPECT_EQ(Switch("CBABA"), ".....");
}

// An unknown flag and an entry without an object are reported as errors in this order, and the
// level starts all the same.
TEST_F(ObserverTest, MistakesOfTheAuthorAreLoggedAtTheStart) {
    Start(R"("$type": "OrderObserverTrigger", "variableName": "typo", "observationList": [ { "State": "On" } ])");
    EXPECT_THAT(rig.TakeErrors(),
                ElementsAre(HasSubstr(R"(no flag "typo")"), HasSubstr("Observed stateful object is null")));
}

TEST_F(ObserverTest, StatesFireAtEveryChangeUntilDisabled) {
    const std::string observer = R"("$type": "StateObserverTrigger", "WrongStateTrigger": { "$ref": "reset" },
        "observationList": )" + On("ab");
    Start(observer);
    // A alone leaves b wrong and pulls the reset, B completes the set, and C is not observed.
    // Switching a off and on again gives another reset and another firing.
    EXPECT_EQ(Switch("ABCaA"), "r!.r!");

    Start(observer + R"(, "useOldState": true)");
    // The moves set only the new state, so an observer of old states sees no change.
    EXPECT_EQ(Switch("AB"), "..");

    Start(observer + R"(, "disableAfterActivation": true)");
    EXPECT_EQ(Switch("ABaA"), "r!..");
    rig.Reload(rig.Snapshot());
    EXPECT_EQ(Switch("aA"), "..");
}

TEST_F(ObserverTest, OrderOfTriggersStartsANewAttemptWithItsFirst) {
    // Unlike the order of states, a wrong trigger that is also the first in the list begins the
    // new attempt at once: in "aaba" the second a resets and counts, so only b and a are needed
    // after it. The flag decides whether a finished order can be played again.
    const struct {
        bool once;
        std::string moves, trace;
    } cases[] = {{true, "abaaba", "..!..."},
                 {false, "abaaba", "..!..!"},
                 {true, "aaba", ".r.!"},
                 {true, "baba", "r..!"},
                 {true, "abcaba", "..r..!"}};
    for (const auto& [once, moves, trace] : cases) {
        Start(fmt::format(R"("$type": "TriggerOrderObserverTrigger", "disableAfterTriggerFlag": {},
            "observationList": [ {{ "$ref": "a" }}, {{ "$ref": "b" }}, {{ "$ref": "a" }} ],
            "wrongList": [ {{ "$ref": "c" }} ], "resetTrigger": {{ "$ref": "reset" }})",
                          once));
        EXPECT_EQ(Play(moves, [this](char move) { rig.Fire(std::string(1, move)); }), trace) << moves;
    }
}

}
