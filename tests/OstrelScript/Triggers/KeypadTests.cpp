/*
 * Types on a keypad and checks what its display shows, how often it fires and which choice it
 * reports. Start builds one pad from the given fields, Type presses its keys with "=" as the
 * checking key, and time passes only when a test steps the rig. That makes it possible to look at
 * a wrong entry before, during and after its flash.
 */
#include "../PuzzleRig.h"

#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/Triggers/KeypadTrigger.h"

namespace {

using OstrelScript::Triggers::KeypadTrigger;

class KeypadTest : public testing::Test {
protected:
    /// Gives the count of its firings.
    const int& Start(std::string_view fields) {
        rig.Start(fmt::format(R"({{ "name": "Pad", "components": [ {{ "$type": "Text", "$id": "display" }},
            {{ "$type": "KeypadTrigger", "$guid": "pad", "display": {{ "$ref": "display" }}, {} }} ] }})",
                              fields));
        // A reference to the running count, so a test can take it before typing and compare it
        // afterwards.
        return rig.Firings("Pad");
    }

    /// "=" is the key that checks.
    void Type(std::string_view keys) {
        for (const char key : keys) {
            if (key == '=')
                Pad().Enter();
            else
                Pad().OnSymbolClick(std::string(1, key));
        }
    }

    KeypadTrigger& Pad() { return rig.Get<KeypadTrigger>("Pad"); }
    Engine::Text& Display() { return rig.Get<Engine::Text>("Pad"); }
    // Looks at the green part alone, so the normal colour of the display must have some green in
    // it.
    bool IsRed() { return Display().GetColor().g == 0; }

    Testing::PuzzleRig rig;
};

TEST_F(KeypadTest, ChecksEntriesAsItsFieldsSay) {
    // Code "1" is listed twice, and the first entry wins, giving "short". The limit of 3 drops the
    // last key of "1234", which leaves "123" and the label "long".
    const std::string several = R"("multiCode": true, "maxLenght": 3, "choices": [ { "code": "1", "label": "short" },
        { "code": "123", "label": "long" }, { "code": "1", "label": "again" } ])";
    // Without a limit of its own the entry stops at the length of the code: "123" against "12"
    // shows "12". Under autoCheck "1312" is judged at "13", fails, and the next key begins a new
    // entry that succeeds. With useErrorLabel a wrong entry fires too, hence two firings for
    // "3=12=".
    const struct {
        std::string fields, keys, shown;
        int firings;
        std::string choice;
    } cases[] = {
        {R"("code": "12")", "123", "12", 0, ""},
        {R"("code": "12")", "123=", "", 1, ""},
        {R"("code": "12")", "13=", "13", 0, ""},
        {R"("code": "12", "autoCheck": true)", "1312", "", 1, ""},
        {R"("code": "12", "disableErrorAnimation": true)", "13=", "", 0, ""},
        {R"("code": "123", "passwordMode": true)", "12", "**", 0, ""},
        {R"("code": "12", "useErrorLabel": true)", "3=12=", "", 2, "Error"},
        {R"("code": "", "autoCheck": true)", "56", "", 2, ""},
        {several, "1=", "", 1, "short"},
        {several, "1234=", "", 1, "long"},
        {several, "12=", "12", 0, ""},
    };
    for (const auto& [fields, keys, shown, firings, choice] : cases) {
        SCOPED_TRACE(fields + " " + keys);
        const int& fired = Start(fields);
        Type(keys);
        // No frame has run since the keys, so a wrong entry that will flash is still on the
        // display, as "13" is.
        EXPECT_EQ(Display().GetText(), shown);
        EXPECT_EQ(fired, firings);
        EXPECT_EQ(Pad().GetChoice(), choice);
    }
}

TEST_F(KeypadTest, TheCodeCanBeTheVersion) {
    // Only the 57 comes from this content; the code to type has "1.0." in front of it.
    rig.AddContent("BuildVersion.json", R"({ "$type": "BuildVersion", "bundleVersion": "57" })");
    const int& fired = Start(R"("setCodeToAppVersion": true)");
    Type("1.0.57=");
    EXPECT_EQ(fired, 1);
}

TEST_F(KeypadTest, AWrongEntryFlashesTwiceAndGoesUnlessAKeyCutsItShort) {
    Start(R"("code": "12", "animationSettings": { "flashTime": 0.15 })");
    Type("9=");
    std::string frames;
    // Each letter is one step of a tenth of a second, the last being the step that emptied the
    // entry. The limit of 20 ends the loop should the flash never finish.
    while (!Pad().Buffer().empty() && frames.size() < 20) {
        rig.Step(1, 0.1f);
        frames += IsRed() ? 'R' : '-';
    }
    EXPECT_EQ(frames, "RRR---RRR--");

    Type("9=");
    rig.Step();
    // This key arrives during the flash: it replaces the wrong "9", ends the red, and is not
    // cleared later.
    Type("1");
    rig.StepSeconds(1);
    EXPECT_EQ(Display().GetText(), "1");
    EXPECT_FALSE(IsRed());
}

TEST_F(KeypadTest, ASavedFlashGoesOnAndABadEntryIsNotApplied) {
    Start(R"("code": "12", "passwordMode": true)");
    // A phase out of range makes the restore throw, whereas an entry of three symbols for a code
    // of two is merely left out.
    EXPECT_THROW(rig.Restore(rig.SnapshotWith(R"("phase": 0)", R"("phase": 8)")), Engine::Error);
    rig.Restore(rig.SnapshotWith(R"("buffer": "")", R"("buffer": "123")"));
    EXPECT_EQ(Pad().Buffer(), "");

    Type("99=");
    // Saved in the middle of the flash, the wrong entry is still shown after the reload, and then
    // goes as if nothing had happened.
    rig.Step(3);
    rig.Reload(rig.Snapshot());
    EXPECT_EQ(Display().GetText(), "**");
    rig.StepSeconds(0.6f);
    EXPECT_EQ(Display().GetText(), "");
}

}
