/*
 * Enters the level-select scene with a chosen progress and checks what the carousel shows and
 * where it comes to rest. Progress and cards are set before Enter, and the carousel then starts on
 * the room after the last finished one. From there a test jumps with JumpTo, glides with SetTarget
 * or uses the hand for drags and tabs. What is seen is read back through the world's helpers,
 * which list the visible objects in the order in which they were asked for.
 */
#include "Engine/Assets/Template.h"
#include "Engine/UI/Widgets/Text.h"
#include "LevelSelectWorld.h"

namespace {

using testing::ElementsAre;
using World = Testing::LevelSelectWorld;

// The remainder brings the angle into -180 to 180, so 315 reads as -45 and 359.99 as about -0.01,
// which can be compared with 0.
float Yaw(World& world, int room) {
    return std::remainder(world.Object(world.Models().at(room)).GetTransform().EulerAngles().y, 360.0f);
}

TEST(Carousel, StartsOnTheNextRoomToPlayAndBuildsNoOther) {
    const int last = Testing::ShippedCarousel().LastRoom();
    // The first pair gives the list its type, which the bare braces after it rely on. Progress at
    // or past the last room, such as 100, stays on that room.
    for (const auto& [lastFinished, room] :
         {std::pair{World::NewPlayer, 0}, {0, 1}, {2, 3}, {last - 1, last}, {last, last}, {100, last}}) {
        SCOPED_TRACE(lastFinished);
        World world(lastFinished);
        world.Enter();
        const World::Names models = world.Models();
        EXPECT_THAT(world.Shown("", models), ElementsAre(models[room]));
        // The other models must not exist at all; being hidden is not enough.
        for (const std::string& model : models)
            if (model != models[room])
                EXPECT_EQ(world.TryObject(model), nullptr) << model;
        for (const Testing::Tab& tab : world.carousel.tabs)
            EXPECT_EQ(world.Object(tab.name + "/Highlight").IsActiveSelf(), &tab == &world.carousel.TabOf(room))
                << tab.name;
    }
}

TEST(Carousel, ShowsEachRoomAsFinishedNextOrClosed) {
    // Room 1 is finished, room 2 is next and room 3 is still closed.
    World world(1);
    world.Enter();
    const auto looks = [&](int room) {
        world.Carousel().JumpTo(room);
        return world.Shown(world.Models()[room],
                           {"Room/Lit", "Room/Dark", "Lock", "Room/Before", "Room/Finishing", "Room/After"});
    };
    EXPECT_THAT(looks(1), ElementsAre("Room/Lit", "Room/After"));
    EXPECT_THAT(looks(2), ElementsAre("Room/Lit", "Room/Before"));
    EXPECT_THAT(looks(3), ElementsAre("Room/Dark", "Lock", "Room/Before"));
}

TEST(Carousel, FollowsADragAndSnapsToTheNearerRoom) {
    World world(0);
    world.Enter();
    world.StepSeconds(1);
    const auto drag = [&](float pixels) {
        // The drag is centred on x = 540, so -300 runs from 690 to 390. Moving left leads to
        // higher rooms.
        world.hand.Drag({540 - pixels / 2, 1000}, {540 + pixels / 2, 1000}, 0.5f);
        world.StepSeconds(1.5f);
        return world.Carousel().Position();
    };
    // 150 pixels are too few to leave room 1, while 300 reach room 2.
    EXPECT_EQ(drag(-150), 1);
    EXPECT_EQ(drag(-300), 2);
    EXPECT_EQ(drag(1000), 0);
    EXPECT_NEAR(Yaw(world, 0), 0, 0.01f);
    world.hand.Tap("OpenAlbum");
    EXPECT_EQ(drag(-300), 0) << "behind a dialog";

    const int last = world.carousel.LastRoom();
    // Exactly halfway stays on room 2, a little more goes on to 3, and a target past the end is
    // held at the last room.
    for (const auto& [target, room] : {std::pair{2.5f, 2}, {2.51f, 3}, {last + 4.0f, last}}) {
        world.Carousel().SetTarget(target);
        world.Carousel().FinishRotation();
        EXPECT_EQ(world.Carousel().Target(), room);
    }
}

TEST(Carousel, ATabSkipsTheRoomsOnTheWayAndTurnsItsOwnIn) {
    World world(0);
    world.Enter();
    std::vector<int> reported;
    const auto subscription =
        world.Carousel().OnIndexChange.Subscribe([&](int room, const auto&) { reported.push_back(room); });

    const Testing::Tab& first = world.carousel.tabs.front();
    const Testing::Tab& last = world.carousel.tabs.back();
    // The new room turns in from the side it lies on, -45 degrees for a later room and 45 for an
    // earlier one. The tolerance of 4 allows for a turn that has already begun when the wait ends.
    for (const auto& [tab, firstYaw] : {std::pair{&last, -45}, {&first, 45}}) {
        const int room = tab->room;
        world.hand.Tap(tab->name);
        world.WaitFor("the room", [&] { return world.Room() == room; });
        EXPECT_NEAR(Yaw(world, room), firstYaw, 4);
        world.StepSeconds(1);
        EXPECT_NEAR(Yaw(world, room), 0, 0.01f);
        EXPECT_THAT(world.Shown("", world.Models()), ElementsAre(world.Models()[room]));
        EXPECT_TRUE(world.Object(tab->name + "/Highlight").IsActiveSelf());
    }
    // Two entries for two taps: the rooms in between are not reported.
    EXPECT_THAT(reported, ElementsAre(last.room, first.room));
}

TEST(Carousel, DecorationsRestAtOneEndOnTheFirstRoomAndAtTheOtherOnTheRest) {
    World world(0);
    world.Enter();
    world.AddContent("decoration.json", R"({ "name": "Decoration", "children": [
        { "$id": "start" }, { "$id": "end", "position": [10, 0, 0] },
        { "name": "Mover", "components": [
          { "$type": "DioramaCardMoverBehaviour", "startPosition": { "$ref": "start" }, "endPosition": { "$ref": "end" } },
          { "$type": "Text" }, { "$type": "DioramaCardTextTransparentBehaviour" } ] } ] })");
    world.GetScene().Instantiate(world.Resolve<Engine::Assets>().Load<Engine::Template>("decoration"));

    // SetTarget alone does not snap, so positions between rooms hold while the second passes.
    // Phase 0.5 at 1.75 means x = 5 and an alpha of 0.2 + 0.8 * 0.5 = 0.6.
    for (const auto& [position, phase] : {std::pair{0.0f, 1.0f}, {1, 0}, {1.4f, 1}, {1.75f, 0.5f}, {3, 0}}) {
        world.Carousel().SetTarget(position);
        world.StepSeconds(1);
        EXPECT_NEAR(world.Object("Mover").GetTransform().Position().x, 10 * phase, 0.01f) << position;
        EXPECT_NEAR(world.Get<Engine::Text>("Mover").GetColor().a, 0.2f + 0.8f * phase, 0.01f) << position;
    }
}

TEST(CardHolders, ShowWhatWasFoundInAnyRoomThatCanBeReached) {
    World world(0);
    world.Collect(1, 1);
    world.Enter();
    // Room 1 is not finished yet, but its one found card, the middle of three, already shows.
    EXPECT_EQ(world.Holders(), ".#.");
    EXPECT_EQ(world.Object("Holder2").GetTransform().Position(),
              world.Object("Three/Place2").GetTransform().Position());
    EXPECT_EQ(world.Get<Engine::Renderer>("Holder1/Card").MaterialOf(0).texture,
              world.Resolve<Engine::Assets>().Load<Engine::Material>("cards/clockmakerBack").texture);
    EXPECT_EQ(world.Get<Engine::Text>("Clockmaker/Count").GetText(), "1/3");

    world.Carousel().JumpTo(0);
    EXPECT_EQ(world.Holders(), "..");
    // Room 2 is still closed and has no holders on screen, not even empty ones.
    world.Carousel().JumpTo(2);
    EXPECT_EQ(world.Holders(), "");
}

TEST(Carousel, ShowsTheTutorialAsNotYetDoneAndItsCardsToANewPlayer) {
    World world(World::NewPlayer);
    world.Enter();
    ASSERT_EQ(world.Room(), 0);
    EXPECT_THAT(world.Shown(world.Models()[0], {"Room/Lit", "Room/Dark", "Lock", "Room/Before", "Room/After"}),
                ElementsAre("Room/Lit", "Room/Before"));
    EXPECT_EQ(world.Holders(), "..");
}

}
