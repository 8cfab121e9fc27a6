/*
 * Records player actions in a level, sends them through the record file and plays them in a
 * freshly loaded level. Events refer to triggers by guid rather than by object, which is why a
 * recorded tap can find its target after the level has been loaded again. An event whose target or
 * state doesn't fit is expected to do nothing.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/Time.h"
#include "OstrelScript/PlayRecorder/RecordContext.h"
#include "OstrelScript/Services/GameStatus.h"
#include "OstrelScript/Triggers/ItemTrigger.h"
#include "OstrelScript/Triggers/TapTrigger.h"
#include "OstrelScript/Triggers/UITriggers.h"
#include "Porvan/LevelSave/PlayRecordSaveToFile.h"
#include "Porvan/PlayRecorder/RecordEvents.h"
#include "support/Game.h"
#include "support/MemoryFileSystem.h"

namespace {

using namespace OstrelScript;
using namespace Porvan::PlayRecorder;

struct PlayRecorderTest : testing::Test {
    PlayRecorderTest() { game.PlayLevel("TwoRooms"); }

    PlayRecorder::IPlayRecorder& Recorder() { return game.Resolve<PlayRecorder::IPlayRecorder>(); }

    template <class Trigger>
    Trigger& AddTrigger() {
        // One inactive object carries the triggers that the level is not relied on to have. It is
        // instantiated at the first call, and later calls with another type take a different
        // component of the same object.
        game.AddContent("trigger.json", R"({ "active": false, "components": [ { "$type": "BoxCollider" },
            { "$type": "Button" }, { "$type": "ItemTrigger", "$guid": "item" },
            { "$type": "UIButtonTrigger", "$guid": "button" } ] })");
        if (!triggers)
            triggers = game.GetScene().Instantiate(game.Resolve<Engine::Assets>().Load<Engine::Template>("trigger"));
        return triggers->RequireComponent<Trigger>();
    }

    Testing::Game game;
    Engine::Handle<Engine::SceneObject> triggers;
};

TEST_F(PlayRecorderTest, EveryKindOfEventComesBackFromTheFile) {
    auto& recorder = Recorder();
    // The calls follow the numbering of RecordType, because the loop below compares each event's
    // type with its index. A new kind of event needs its call at the matching place.
    recorder.RecordTapTrigger(game.Get<Triggers::TapTrigger>("Cabinet"), {1, 2, 3});
    recorder.RecordItemTrigger(AddTrigger<Triggers::ItemTrigger>(), nullptr, {4, 5, 6});
    recorder.RecordItemTrigger(AddTrigger<Triggers::ItemTrigger>(), {7, 8, 9});
    recorder.RecordBack();
    recorder.RecordUIButtonTrigger(AddTrigger<Triggers::UIButtonTrigger>());
    recorder.RecordDialogSkip();
    recorder.RecordDialogNext();
    recorder.RecordDialogClose();
    recorder.RecordRotate(true);
    recorder.RecordInventoryShow3d(2);
    recorder.RecordInventoryHide3d();
    recorder.RecordItemRotationEnd(game.Object("Sun").GetTransform());
    recorder.RecordShowHint();
    recorder.RecordHintShowButton();
    recorder.RecordHintSolveButton();
    recorder.RecordHintCloseButton();
    // Loading the record into itself keeps its 16 events and adds one for the loading, which makes
    // 17.
    recorder.LoadRecord(recorder.PlayRecord());

    auto& file = game.Resolve<Porvan::LevelSave::PlayRecordSaveToFile>();
    EXPECT_EQ(file.SaveToFile({recorder.PlayRecord()}), "/data/player/TwoRooms.recordSave");
    const auto read = file.LoadCurrent().value().playRecord;

    ASSERT_EQ(read.size(), 17u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i]->Type(), static_cast<RecordType>(i));
        // The game isn't stepped while recording, so every event bears the present time.
        EXPECT_EQ(read[i]->Time(), static_cast<float>(game.Resolve<Engine::Time>().Now()));
    }
    const auto& drop = dynamic_cast<const ItemTriggerItemRecordEvent&>(*read[1]);
    EXPECT_EQ(drop.Position, Engine::Vector3(4, 5, 6));
    // The null item was stored as index -1.
    EXPECT_EQ(drop.ItemIndex, -1);
    EXPECT_FALSE(drop.guid.IsEmpty());
    EXPECT_TRUE(dynamic_cast<const RotateViewRecordEvent&>(*read[8]).isLeft);
    EXPECT_EQ(dynamic_cast<const InventoryShow3dRecordEvent&>(*read[9]).itemIndex, 2);
    EXPECT_LT(Engine::Angle(dynamic_cast<const ItemRotationEndRecordEvent&>(*read[11]).rotation,
                            game.Object("Sun").GetTransform().LocalRotation()),
              0.1f);
}

TEST_F(PlayRecorderTest, ATriggerWithoutAGuidIsNotRecorded) {
    // Built outside any scene, it has no guid by which a replay could find it.
    Triggers::TapTrigger stranger;
    Recorder().RecordTapTrigger(stranger, {});
    EXPECT_THAT(Recorder().PlayRecord(), testing::IsEmpty());
}

TEST_F(PlayRecorderTest, ARecordedTapPlaysInAFreshLevelAndWhatDoesNotFitIsPassedOver) {
    game.hand.Tap("Cabinet");
    // Sharing ownership keeps the event alive when the level and its record are replaced.
    const auto tap = std::dynamic_pointer_cast<TapTriggerTapRecordEvent>(Recorder().PlayRecord().at(0));
    game.PlayLevel("TwoRooms");
    auto& context = game.Resolve<RecordContext>();

    ItemTriggerTapRecordEvent otherKind;
    // The guid exists but belongs to a tap trigger, so an event for item triggers finds nothing to
    // play on.
    otherKind.guid = tap->guid;
    otherKind.Play(context);
    InventoryShow3dRecordEvent noSuchItem;
    noSuchItem.itemIndex = 7;
    noSuchItem.Play(context);
    HintShowButtonRecordEvent().Play(context);
    game.Settle();
    // None of the three may have had the effect of the tap that follows.
    EXPECT_FALSE(game.Resolve<Services::GameStatus>().isInCloseup);

    tap->Play(context);
    game.Settle();
    EXPECT_TRUE(game.Resolve<Services::GameStatus>().isInCloseup);
}

}
