/*
 * Works the inventory bar and the display of a single item by finger and by calls. Requests to the
 * bar take effect when a frame is stepped, so Give ends with a Step, and Held then sums up the
 * cells as text that the tests compare. The InventoryBar tests cover picking up, stacking,
 * dropping, highlights and saves. The ItemDisplay tests open an item from its cell, turn and zoom
 * it and close it again. Two tests go further and carry the bar through a restart or feed it bad
 * saves.
 */
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "OstrelScript/ITransitionMonitor.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Overrides/IOverridesManager.h"
#include "ViewWorld.h"
#include "ZView/Inventory/InventoryViewBehaviour.h"
#include "support/AllocationCounter.h"
#include "support/Game.h"
#include "support/Matchers.h"

using namespace Testing;
using namespace testing;
using namespace ZView::Inventory;
using Engine::Vector2;
using OstrelScript::Inventory::Item3dZoomStatus;

namespace {

struct InventoryBar : Test, ViewWorld {
    /// What the first three cells hold: "leaf*2 - key*1".
    std::string Held() {
        std::string text;
        auto& entities = Resolve<Engine::EntityWorld>();
        for (const Engine::Entity entity : Engine::Filter<InventoryCell>(entities)) {
            const auto& cell = entities.Get<InventoryCell>(entity);
            // A negative item index marks an empty cell, which is written as a dash.
            if (cell.cellIndex < 3)
                text += cell.itemIndex < 0
                            ? " -"
                            : fmt::format(" {}*{}", Bar().GetItem(cell.itemIndex).Name(), cell.itemCount);
        }
        // Each cell adds a leading space, and the first one is cut off here. On an empty text
        // substr(1) throws, so at least one of the three cells must exist.
        return text.substr(1);
    }

    void Give(std::initializer_list<const InventoryItem*> items) {
        for (const InventoryItem* item : items)
            Bar().AddItemInstant(*item);
        Step();
    }

    bool Shows(std::string_view image) { return Get<Engine::UIImage>(image).IsActiveAndEnabled(); }
    // A cell is at rest when its own picture shows and the icon that flies or follows the finger
    // does not. Both have to be checked, as the two take turns.
    bool IsAtRest(const std::string& cell) { return Shows(cell + "/Picture") && !Shows(cell + "/Above/DraggedIcon"); }
    Vector2 IconOf(const std::string& cell) { return Object(cell + "/Above/DraggedIcon").GetTransform().Position(); }
    Engine::Transform& Holder() { return Object("ItemHolder").GetTransform(); }

    void Open3d(std::string_view cell) {
        hand.Tap(cell);
        // Enough for the display to open, to switch to another item or to close, depending on
        // which cell was tapped.
        StepSeconds(0.4f);
    }
};

// Adds nothing to the fixture; it gives the tests of the display a suite name of their own.
struct ItemDisplay : InventoryBar {};

TEST_F(InventoryBar, AKeyIsPickedUpFliesToItsCellAndOpensTheChest) {
    const Vector2 key = hand.CenterOf("Key");
    hand.Tap("Key");
    // Stops on the first frame in which the cell counts the key. The icon is then still near the
    // place of the key in the room, so the count comes before the landing.
    ASSERT_TRUE(StepUntil([&] { return Held() == "key*1 - -"; }, 0.2f));
    EXPECT_LT(glm::distance(IconOf("Cell0"), key), 60);
    EXPECT_FALSE(Shows("Cell0/Picture"));
    StepSeconds(0.5f);
    EXPECT_TRUE(IsAtRest("Cell0"));

    hand.Press("Cell0");
    hand.MoveTo(hand.CenterOf("Chest"));
    EXPECT_LT(glm::distance(IconOf("Cell0"), hand.CenterOf("Chest")), 30);
    hand.Release();
    // The key is spent as soon as it is dropped, while the lid is only checked after the settling.
    EXPECT_EQ(Held(), "- - -");
    EXPECT_FALSE(Object("Cell0").IsActiveSelf());
    Settle();
    EXPECT_FALSE(Object("Lid").IsActiveSelf());
    ExpectRoomView("Study", 0);
}

TEST_F(InventoryBar, StacksItemsAndFillsTheLowestFreeCell) {
    std::vector<std::string> changes;
    const auto listening = Bar().OnInventoryChanged.Subscribe(
        [&](const InventoryItem& item, int count) { changes.push_back(fmt::format("{} {}", item.Name(), count)); });
    Give({&Leaf(), &Key(), &Leaf()});
    EXPECT_EQ(Held(), "leaf*2 key*1 -");
    EXPECT_EQ(Get<Engine::Text>("Cell0/Count").GetText(), "2");
    EXPECT_FALSE(Object("Cell1/Count").IsActiveSelf());

    // Within a frame removals come first.
    Bar().AddItemInstant(Key());
    Bar().RemoveItem(Leaf(), true);
    Bar().RemoveItem(Leaf(), false);
    Bar().RemoveItem(Key(), false);
    Bar().ReturnItem(Leaf(), nullptr);
    Step();
    // The five requests are sorted, not run in turn. Both leaves go in one step, reported once as
    // 0, then the old key goes, and only then is the new key added, into the now empty Cell0. Had
    // the add come first, the keys would have stacked in Cell1 and one would have stayed there.
    // The returned leaf changes no count.
    EXPECT_EQ(Held(), "key*1 - -");
    EXPECT_THAT(changes, ElementsAre("leaf 1", "key 1", "leaf 2", "leaf 0", "key 0", "key 1"));
}

TEST_F(InventoryBar, ARefusedOrMissedDropFliesHomeAndAStackLosesOne) {
    Give({&Leaf(), &Key(), &Key()});
    // The chest refuses the leaf, and the second point has nothing to drop on. Both must end the
    // same way, with the leaf back in its cell.
    for (const Vector2& target : {hand.CenterOf("Chest"), Vector2(900, 1700)}) {
        hand.Drag(hand.PointOf("Cell0"), target);
        EXPECT_TRUE(Shows("Cell0/Above/DraggedIcon"));
        StepSeconds(1);
        EXPECT_TRUE(IsAtRest("Cell0"));
    }
    hand.Drag("Cell1", "Chest");
    EXPECT_EQ(Held(), "leaf*1 key*1 -");
    // One of two keys was used, so the cell keeps the other and shows it at once, with no flight
    // home.
    EXPECT_TRUE(IsAtRest("Cell1"));
    Settle();
    ExpectRoomView("Study", 0);
}

TEST_F(InventoryBar, ACellThatEmptiesUnderTheFingerIsNeitherDroppedNorOpened) {
    Give({&Key()});
    hand.Press("Cell0");
    hand.MoveTo(hand.CenterOf("Chest"));
    // The last key goes while its icon hangs over the chest. The release must then find nothing to
    // drop, or the lid would open for a key the player no longer has.
    Bar().RemoveItem(Key(), true);
    Step();
    hand.Release();
    Settle();
    EXPECT_TRUE(Object("Lid").IsActiveSelf());
    EXPECT_EQ(Count<InventoryTryItemUseTag>(), 0u);
    EXPECT_FALSE(Bar().IsDragging());

    Give({&Key()});
    hand.Press("Cell0");
    // Here the finger has not moved, so the release would count as a tap that opens the display.
    // No Step comes in between, so the bar must heed a removal that was only just requested.
    Bar().RemoveItem(Key(), true);
    hand.Release();
    EXPECT_FALSE(Bar().IsOpen());
    EXPECT_EQ(Bar().SelectedIndex(), -1);
}

TEST_F(InventoryBar, RefusesAnItemThatTheLevelDoesNotList) {
    // It exists only in this test and so is on no list. Each of the three calls must log one error
    // and change nothing.
    const InventoryItem stranger;
    Give({&stranger});
    Bar().RemoveItem(stranger, false);
    Bar().SelectItem(stranger);
    Step();
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("scene3dItemList"))));
    EXPECT_EQ(Held(), "- - -");
    EXPECT_FALSE(Bar().IsOpen());
}

TEST_F(InventoryBar, AHiddenBarCostsNothingAndItsFlightsGoOn) {
    Bar().AddItem(Key(), Object("Key").GetTransform());
    Step(2);
    auto& overrides = Resolve<OstrelScript::Overrides::IOverridesManager>();
    overrides.Push({.inventory = false});
    // The flight began before the bar was hidden and has this second to run out unseen.
    StepSeconds(1);
    EXPECT_FALSE(Object("Cell0").IsActiveSelf());
    // Counting starts here, after the setup, so that only the five frames of the hidden bar are
    // measured.
    const AllocationCounter allocations;
    Step(5);
    EXPECT_EQ(allocations.Count(), 0u);
    overrides.Pop();
    Step(2);
    // The key lies in its cell two frames after the bar returns, so the flight was not held back
    // until then.
    EXPECT_TRUE(IsAtRest("Cell0"));
}

TEST_F(InventoryBar, HighlightsOnlyTheCellOfTheItem) {
    Give({&Leaf(), &Key()});
    const auto rise = [&](std::string_view picture) { return Get<Engine::RectTransform>(picture).Offset().y; };
    Bar().HighlightUseCell(Key());
    StepSeconds(0.3f);
    EXPECT_GT(rise("Cell1/Picture"), 0);
    EXPECT_EQ(rise("Cell0/Picture"), 0);

    Bar().HighlightOpenCell(Key());
    Step(2);
    // Asking for the other highlight ends the first one, so the picture is back at its base height
    // while the marker shows.
    EXPECT_EQ(rise("Cell1/Picture"), 0);
    EXPECT_TRUE(Shows("Cell1/Marker"));
    Bar().HighlightStop(Key());
    Step();
    EXPECT_FALSE(Shows("Cell1/Marker"));
}

TEST_F(InventoryBar, ComesBackFromASaveInTheSameCells) {
    Give({&Leaf(), &Key(), &Key()});
    // Empties Cell0 and leaves the keys in Cell1. The save has to keep that gap and not move the
    // keys to the front.
    Bar().RemoveItem(Leaf(), true);
    Open3d("Cell1");
    hand.Back();
    Step();
    const std::string snapshot = Snapshot();

    Open();
    Restore(snapshot);
    Step();
    EXPECT_EQ(Held(), "- key*2 -");
    EXPECT_TRUE(IsAtRest("Cell1"));

    Give({&Leaf()});
    Open3d("Cell0");
    // This restore meets a bar with a leaf in Cell0 and its display open. Both must give way, and
    // the leaf's model must not turn up when the key is opened afterwards.
    Restore(snapshot);
    Step();
    EXPECT_FALSE(Bar().IsOpen() || Display().CanGoBack());
    Open3d("Cell1");
    EXPECT_FALSE(Object("ItemHolder/LeafModel").IsActiveInHierarchy());
}

TEST(InventoryInPlay, AKeyOutlastsARestartFromTheOpenDisplay) {
    Game game;
    game.PlayLevel("TwoRooms");
    game.hand.Tap("Key");
    game.Settle();
    game.hand.Tap("Cell0");
    game.StepSeconds(1);
    // The open display counts as a transition, so the game is quit at a time when it is not at
    // rest.
    EXPECT_TRUE(game.Resolve<Porvan::LevelSave::ITransitionMonitor>().IsTransitioning());

    // The second game starts from what the first one left on quitting, so the key can only come
    // from there.
    Game next(game.Quit());
    next.PlayLevel("TwoRooms", true);
    EXPECT_FALSE(next.Object("Key").IsActiveSelf());
    next.hand.Drag("Cell0", "Chest");
    next.Settle();
    EXPECT_FALSE(next.Object("Lid").IsActiveSelf());
}

TEST_F(InventoryBar, RefusesASaveThatDoesNotFit) {
    Give({&Key()});
    const auto& guids = Resolve<ZView::IGuidRepository>();
    ZView::LevelData data;
    data.UpdateData(guids);
    // Each bad entry differs from {1, 0, 1} in one number. It is stored next to another entry, {0,
    // 1, 5}, and the bar still reads one key at the end, so a save is refused as a whole and never
    // half applied.
    for (const ItemsSaveData& bad : {ItemsSaveData{1, 2, 1}, {1, -2, 1}, {1, -1, 1}, {1, 0, 0}, {99, 0, 1}}) {
        data.SetByType("InventorySaveData", InventorySaveData{{{0, 1, 5}, bad}});
        EXPECT_THROW(data.LoadData(guids), Engine::Error) << bad.ToString();
    }
    // A save without the entry is an error too and is not read as an empty bar.
    data.TypeObjects.erase("InventorySaveData");
    EXPECT_THROW(data.LoadData(guids), Engine::Error);
    EXPECT_EQ(Held(), "key*1 - -");
}

TEST_F(ItemDisplay, TapsOnCellsOpenSwitchAndCloseItAndSnapshotsWaitMeanwhile) {
    auto& bar = Get<InventoryViewBehaviour>("Inventory");
    // Follows the two events that bracket the display. It turns true on opening and must be false
    // again once the second tap on the open cell has closed it.
    bool isHolding = false;
    const auto start = bar.OnStartTransition.Subscribe([&](auto&) { isHolding = true; });
    const auto end = bar.OnEndTransition.Subscribe([&](auto&) { isHolding = false; });
    // Kept from before the display opens, to prove that closing gives the room its own light back.
    const Engine::Color roomLight = Resolve<Engine::RenderSettings>().ambientLight;
    Give({&Key(), &Leaf()});

    Open3d("Cell0");
    EXPECT_TRUE(isHolding);
    EXPECT_FALSE(Camera().IsActiveAndEnabled());
    EXPECT_EQ(Get<Engine::Text>("Item3dDisplay/ItemOverlay/Name").GetText(), "Brass key");
    Open3d("Cell1");
    EXPECT_EQ(Bar().SelectedIndex(), 1);
    EXPECT_FALSE(Object("Items3d/HeldKey").IsActiveInHierarchy());
    EXPECT_TRUE(Object("ItemHolder/LeafModel").IsActiveInHierarchy());

    Open3d("Cell1");
    EXPECT_FALSE(isHolding);
    EXPECT_EQ(Resolve<Engine::RenderSettings>().ambientLight, roomLight);
    ExpectRoomView("Study", 0);
}

TEST_F(ItemDisplay, ADragTurnsTheItemOutsideThePanelAndIsNoTap) {
    Give({&Key()});
    Open3d("Cell0");
    hand.Drag(Vector2(300, 300), Vector2(700, 300));
    EXPECT_THAT(Holder().Rotation(), IsTurned(0, 0, 0));

    const Vector2 key = hand.CenterOf("HeldKey");
    // This drag starts on the key, where a tap would zoom in. It must turn the holder by -30
    // degrees for 100 pixels, that is 330, and leave the zoom alone.
    hand.Drag(key - Vector2(50, 0), key + Vector2(50, 0));
    StepSeconds(0.2f);
    EXPECT_THAT(Holder().Rotation(), IsTurned(0, 330, 0));
    EXPECT_EQ(Display().ZoomStatus(), Item3dZoomStatus::NoZoom);

    hand.Tap("ResetItem");
    // Lets the reset finish, so that the 30 degrees below are counted from an upright holder.
    StepSeconds(0.8f);
    hand.Drag(key, key + Vector2(0, 100));
    EXPECT_THAT(Holder().Rotation(), IsTurned(30, 0, 0));
    hand.Back();
    Settle();
    ExpectRoomView("Study", 0);
}

TEST_F(ItemDisplay, BackUndoesAScriptedZoomFirstAndWaitsForIt) {
    Give({&Key()});
    Open3d("Cell0");
    int zoomOuts = 0;
    const auto listening = Display().OnZoomOutStart.Subscribe([&] { ++zoomOuts; });
    hand.Tap("HeldKey");
    StepSeconds(0.5f);
    EXPECT_EQ(Display().ZoomStatus(), Item3dZoomStatus::ZoomingIn);
    StepSeconds(0.3f);
    // The item is zoomed in by now, and position and rotation below must be those of the zoom,
    // untouched by the drag.
    hand.Drag(Vector2(300, 1400), Vector2(700, 1400));
    EXPECT_THAT(Holder().LocalPosition(), IsAt(-0.15f, -0.3f, -2.5f));
    EXPECT_THAT(Holder().Rotation(), IsTurned(0, 20, 0));

    // The second press comes 0.4 seconds into the zoom out. It must be ignored: one zoom out is
    // counted and the bar is still open. Only the third press, after the zoom has ended, closes
    // the display.
    for (int press = 0; press < 2; ++press) {
        hand.Back();
        StepSeconds(0.4f);
    }
    EXPECT_EQ(zoomOuts, 1);
    EXPECT_EQ(Display().ZoomStatus(), Item3dZoomStatus::NoZoom);
    EXPECT_TRUE(Bar().IsOpen());
    hand.Back();
    Step();
    EXPECT_FALSE(Bar().IsOpen());
    EXPECT_EQ(Bar().SelectedIndex(), -1);
}

TEST_F(ItemDisplay, ClosesWhenAScriptTakesTheCameraAway) {
    Give({&Key()});
    Open3d("Cell0");
    auto& cinematic = Get<Engine::Camera>("CabinetLeft");
    Resolve<OstrelScript::CameraView::CameraSelector>().SwitchToCinematicCamera(cinematic);
    Step(2);
    EXPECT_FALSE(Bar().IsOpen());
    // Closing the display must not take the view back from the camera that the script has chosen.
    EXPECT_TRUE(cinematic.IsActiveAndEnabled());
}

}
