/*
 * Replays records through the player service and checks when each event plays, what it leaves in
 * the live record and what the overlay shows. The player keeps a clock that starts at the first
 * event's time and plays at most one due event a frame. Most timing tests use plain load events,
 * since only their times matter, and compare the frame numbers in which they played.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "OstrelScript/Triggers/ItemTrigger.h"
#include "Porvan/PlayRecorder/RecordEvents.h"
#include "Porvan/PlayRecorder/RecordPlayerService.h"
#include "support/Game.h"

namespace {

using namespace OstrelScript::PlayRecorder;
using namespace Porvan::PlayRecorder;
using namespace testing;

// The default kind serves where only the time counts.
template <class Event = LoadEvent>
std::shared_ptr<Event> At(float time) {
    auto event = std::make_shared<Event>();
    event->time = time;
    return event;
}

struct RecordPlayerTest : Test {
    RecordPlayerTest() { game.PlayLevel("TwoRooms"); }

    RecordPlayerService& Player() { return game.Resolve<RecordPlayerService>(); }
    const Record& Live() { return game.Resolve<IPlayRecorder>().PlayRecord(); }

    /// The frame in which each event played, the first after the start being 1. Four frames make a second.
    std::vector<int> FramesOf(const Record& record, bool skip) {
        std::vector<int> frames;
        int frame = 0;
        const Engine::Subscription played = Player().OnActionText.Subscribe([&](auto&) { frames.push_back(frame); });
        Player().PlayRecord(record, skip);
        // An empty record is never playing, so the frame stays 0. The limit ends the loop if the
        // player never stops.
        while (Player().IsPlaying() && ++frame < 1000)
            game.Step(1, 0.25f);
        // The player is still playing in the frame of its last event and stops in the one after.
        EXPECT_EQ(frame, frames.empty() ? 0 : frames.back() + 1);
        return frames;
    }

    Testing::Game game;
};

TEST_F(RecordPlayerTest, EventsKeepTheirSpacingAtMostOneAFrame) {
    EXPECT_THAT(FramesOf({}, true), IsEmpty());
    // Frame 1 has 10.25 on the clock. The second event is due as well but waits for frame 2, and
    // 11.1 is first passed in frame 5, at 11.25.
    EXPECT_THAT(FramesOf({At(10), At(10), At(11.1f)}, true), ElementsAre(1, 2, 5));
    EXPECT_THAT(FramesOf({At(0), At(60.1f)}, false), ElementsAre(1, 241));
    // After a restart the times begin again.
    EXPECT_THAT(FramesOf({At(90), At(1), At(3)}, true), ElementsAre(1, 2, 3));
}

TEST_F(RecordPlayerTest, ALongWaitShrinksToTwoSecondsAndWhatFollowsMovesWithIt) {
    // The wait is cut in frame 2, as if the clock stood at 58. It reaches 60 in frame 10, or 11 if
    // rounding falls short, and passes 61.1 in frame 15 either way.
    EXPECT_THAT(FramesOf({At(0), At(60), At(61.1f)}, true), ElementsAre(1, AnyOf(10, 11), 15));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith("Skip long wait: 59.")));

    Player().PlayRecord({At(10), At(15)}, true);
    // Ticking by hand lets no time pass. The first tick plays the event at 10, the second looks at
    // the wait of 5, which is not yet too long; cut to two seconds, it would put the clock at 13.
    Player().Tick();
    Player().Tick();
    EXPECT_EQ(Player().RecordIndex(), 1);
    EXPECT_EQ(Player().PlayTime(), 10) << "exactly five seconds are kept";
}

TEST_F(RecordPlayerTest, WhatDoesNotFitIsPassedOverAndATurnIsRecordedAgain) {
    game.Resolve<IPlayRecorder>().RecordItemTrigger(game.Get<OstrelScript::Triggers::ItemTrigger>("Chest"), nullptr,
                                                    {});
    const auto noItem = std::dynamic_pointer_cast<ItemTriggerItemRecordEvent>(Live().at(0));
    const auto beyond = std::make_shared<ItemTriggerItemRecordEvent>(*noItem);
    // Beyond the items held, while the original has -1 for no item.
    beyond->ItemIndex = 2;
    const auto otherKind = At<TapTriggerTapRecordEvent>(0);
    otherKind->guid = noItem->guid;
    // Empties the live record, so that what it holds afterwards comes from the replay.
    game.Resolve<IPlayRecorder>().ClearRecord();

    // All four are announced, even those that find nothing to act on.
    EXPECT_THAT(FramesOf({noItem, beyond, otherKind, At<RotateViewRecordEvent>(0)}, true), SizeIs(4));
    ASSERT_THAT(Live(), SizeIs(1));
    EXPECT_EQ(Live()[0]->Type(), RecordType::RotateView);
}

TEST_F(RecordPlayerTest, TheOverlayShowsEachEventForAMoment) {
    game.GetScene().Instantiate(game.Resolve<Engine::Assets>().Load<Engine::Template>("debug/replay"));
    game.Step();
    const Engine::SceneObject& point = game.Object("ReplayPoint");
    const Engine::SceneObject& text = game.Object("ReplayAction");
    EXPECT_FALSE(point.IsActiveSelf() || text.IsActiveSelf());

    game.hand.Tap("Leaves");
    game.hand.Tap("LoadRecord");
    ASSERT_THAT(Live(), SizeIs(1)) << "there is no stored record to replace it";
    // Copied out, so it doesn't depend on the live record during the replay.
    const Engine::Vector3 tapped = dynamic_cast<const TapTriggerTapRecordEvent&>(*Live()[0]).Position;

    game.hand.Tap("PlayRecord");
    game.StepSeconds(0.6f);
    game.Photograph("replay");
    EXPECT_TRUE(point.IsActiveSelf());
    // The marker lies within one unit of where the camera projects the tapped position.
    EXPECT_LT(glm::distance(
                  game.hand.CenterOf("ReplayPoint"),
                  Engine::Vector2(game.Resolve<OstrelScript::CameraView::CameraSelector>().WordToScreenPoint(tapped))),
              1);
    // The marker goes first: at 1.2 s only the text is left, and at 1.4 s that is gone too.
    game.StepSeconds(0.6f);
    EXPECT_FALSE(point.IsActiveSelf());
    EXPECT_TRUE(text.IsActiveSelf());
    EXPECT_EQ(text.RequireComponent<Engine::Text>().GetText(), "TapTriggerTap");
    game.StepSeconds(0.2f);
    EXPECT_FALSE(text.IsActiveSelf());
}

}
