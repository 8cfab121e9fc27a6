/*
 * Plays with the widgets of the scene named Widgets by touch, keyboard and wheel, and checks the
 * values they report and the state they end in. The tests find the widgets by object name, so they
 * depend on the names and the starting values in that scene. Handlers subscribed in a test record
 * what is announced, which tells a silent change from a reported one.
 */
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/ScrollView.h"
#include "Engine/UI/Widgets/Slider.h"
#include "Engine/UI/Widgets/TextInput.h"
#include "Engine/UI/Widgets/Toggle.h"
#include "support/Hand.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Widgets : public testing::Test, public Testing::TestWorld {
protected:
    Widgets() { App().Scenes().LoadScene("Widgets"); }

    Testing::Hand hand{*this};
};

TEST_F(Widgets, AButtonCallsItsHandlersOnlyWhileItResponds) {
    Button& play = Get<Button>("Play");
    auto& group = Object("Panel").AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    hand.Tap("Play");
    group.SetInteractable(true);

    hand.Press("Play");
    EXPECT_TRUE(play.IsPressed());
    play.SetInteractable(false);
    hand.Release();
    // A click on Play shows the Badge, so its absence covers both the tap while the group was off
    // and the press that was cut short.
    EXPECT_FALSE(Object("Badge").IsActiveSelf());

    play.SetInteractable(true);
    hand.Tap("Play");
    EXPECT_TRUE(Object("Badge").IsActiveSelf());
}

TEST_F(Widgets, AGroupKeepsOneToggleOn) {
    std::vector<std::string> changes;
    Subscriptions subscriptions;
    for (const char* name : {"Low", "Medium", "High"}) {
        subscriptions.push_back(Get<Toggle>(name).OnValueChanged.Subscribe(
            [&, name](bool on) { changes.push_back(fmt::format("{} {}", name, on)); }));
    }

    hand.Tap("High");
    hand.Tap("High");
    Get<Toggle>("Low").SetIsOnWithoutNotify(true);
    // Medium is on at first. A second tap on High cannot switch it off but is announced again,
    // while the silent change of Low switches High off without a word.
    EXPECT_THAT(changes, ElementsAre("Medium false", "High true", "High true"));
    EXPECT_FALSE(Get<Toggle>("High").IsOn());
}

TEST_F(Widgets, ASliderFollowsTheFingerWithinItsRange) {
    Slider& slider = Get<Slider>("Slider");
    // Starts outside the slider's range, so a missing call could not pass for a value.
    float heard = -1;
    const auto subscription = slider.OnValueChanged.Subscribe([&](float value) { heard = value; });

    hand.Press("Slider");
    EXPECT_NEAR(heard, 0.5f, 0.001f);
    hand.MoveTo({0, 0});
    hand.Release();
    EXPECT_EQ(heard, 0);
    slider.SetValueWithoutNotify(7);
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(heard, 0);
}

TEST_F(Widgets, ATextInputEditsAtItsCaretWhileItHasTheFocus) {
    TextInput& name = Get<TextInput>("Name");
    hand.Type("lost");
    hand.Tap("Name");
    hand.Type("Яна\t!");
    hand.PressKey(Key::LeftArrow);
    hand.PressKey(Key::Backspace);
    hand.Type("\xFF");
    // The text typed before the focus is lost and the tab is dropped. The caret then steps before
    // the exclamation mark, Backspace removes the third letter, and the invalid byte goes in as
    // U+FFFD.
    EXPECT_EQ(name.GetText(), "Ян\uFFFD!");

    // A tap near the left edge puts the caret at the start, so Delete removes the first letter.
    hand.Tap(hand.CenterOf("Name") - Vector2(420, 0));
    hand.PressKey(Key::Delete);
    hand.Tap("Notes");
    hand.PressKey(Key::End);
    hand.PressKey(Key::Enter);
    hand.Type("x");
    EXPECT_EQ(name.GetText(), "н\uFFFD!");
    EXPECT_THAT(Get<TextInput>("Notes").GetText(), testing::EndsWith("earlier\nx"));
    EXPECT_TRUE(Resolve<InputDevices>().WantsText());
}

TEST_F(Widgets, AScrollViewClipsTouchesAndADragPressesNoButton) {
    ScrollView& list = Get<ScrollView>("List");
    int clicks = 0;
    const auto subscription = Get<Button>("Cell 2").OnClick.Subscribe([&] { ++clicks; });
    EXPECT_FALSE(hand.CanReach("Cell 12"));

    const Vector2 start = hand.CenterOf("Cell 2");
    hand.Drag(start, start + Vector2(0, 60));
    StepSeconds(1);
    EXPECT_NEAR(hand.CenterOf("Cell 2").y, start.y + 60, 1);
    EXPECT_EQ(clicks, 0);

    // Position 0 is the end of the list, whereas Progress, used in the next test, is 1 there.
    list.SetVerticalNormalizedPosition(0);
    EXPECT_TRUE(hand.CanReach("Cell 12"));
    EXPECT_FALSE(hand.CanReach("Cell 2"));
}

TEST_F(Widgets, AScrollViewGlidesToItsEndAndTakesTheWheel) {
    ScrollView& list = Get<ScrollView>("List");
    const Vector2 start = hand.CenterOf("List");
    hand.Press(start);
    hand.MoveTo(start + Vector2(0, 150), 0.08f);
    hand.Release();
    // The quick flick lets go before the end is reached; the rest of the way is the glide.
    EXPECT_LT(list.Progress(), 1);
    StepSeconds(2);
    EXPECT_EQ(list.Progress(), 1);

    Resolve<InputDevices>().FeedWheel({0, 50});
    Step();
    EXPECT_EQ(list.Progress(), 0);
}

}
}
