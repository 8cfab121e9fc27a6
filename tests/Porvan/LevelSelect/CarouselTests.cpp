#include "Engine/Assets/Template.h"
#include "Engine/UI/Widgets/Text.h"
#include "LevelSelectWorld.h"

namespace {

using testing::ElementsAre;
using World = Testing::LevelSelectWorld;

const World::Names Models{"GatehouseModel", "WorkshopModel", "MapRoomModel", "CometModel", "GlasshouseModel"};

float Yaw(World& world, int room) {
    return std::remainder(world.Object(Models[room]).GetTransform().EulerAngles().y, 360.0f);
}

TEST(Carousel, StartsOnTheNextRoomToPlayAndBuildsNoOther) {
    for (const auto& [lastFinished, room] : {std::pair{World::NewPlayer, 0}, {0, 1}, {2, 3}, {4, 4}, {100, 4}}) {
        SCOPED_TRACE(lastFinished);
        World world(lastFinished);
        world.Enter();
        EXPECT_THAT(world.Shown("", Models), ElementsAre(Models[room]));
        EXPECT_EQ(world.TryObject("MapRoomModel"), nullptr);
        for (int tab = 0; tab < 5; ++tab)
            EXPECT_EQ(world.Object(fmt::format("Tab{}/Highlight", tab)).IsActiveSelf(), tab == room);
    }
}

TEST(Carousel, ShowsEachRoomAsFinishedNextOrClosed) {
    World world(1);
    world.Enter();
    const auto looks = [&](int room) {
        world.Carousel().JumpTo(room);
        return world.Shown(Models[room],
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
        world.hand.Drag({540 - pixels / 2, 1000}, {540 + pixels / 2, 1000}, 0.5f);
        world.StepSeconds(1.5f);
        return world.Carousel().Position();
    };
    EXPECT_EQ(drag(-150), 1);
    EXPECT_EQ(drag(-300), 2);
    EXPECT_EQ(drag(1000), 0);
    EXPECT_NEAR(Yaw(world, 0), 0, 0.01f);
    world.hand.Tap("OpenAlbum");
    EXPECT_EQ(drag(-300), 0) << "behind a dialog";

    for (const auto& [target, room] : {std::pair{2.5f, 2}, {2.51f, 3}, {9.0f, 4}}) {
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

    for (const auto& [room, firstYaw] : {std::pair{4, -45}, {0, 45}}) {
        world.hand.Tap(fmt::format("Tab{}", room));
        world.WaitFor("the room", [&] { return world.Room() == room; });
        EXPECT_NEAR(Yaw(world, room), firstYaw, 4);
        world.StepSeconds(1);
        EXPECT_NEAR(Yaw(world, room), 0, 0.01f);
        EXPECT_THAT(world.Shown("", Models), ElementsAre(Models[room]));
        EXPECT_TRUE(world.Object(fmt::format("Tab{}/Highlight", room)).IsActiveSelf());
    }
    EXPECT_THAT(reported, ElementsAre(4, 0));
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
    EXPECT_EQ(world.Holders(), ".#.");
    EXPECT_EQ(world.Object("Holder2").GetTransform().Position(),
              world.Object("Three/Place2").GetTransform().Position());
    EXPECT_EQ(world.Get<Engine::Renderer>("Holder1/Card").MaterialOf(0).texture,
              world.Resolve<Engine::Assets>().Load<Engine::Material>("cards/clockmakerBack").texture);
    EXPECT_EQ(world.Get<Engine::Text>("Clockmaker/Count").GetText(), "1/3");

    world.Carousel().JumpTo(0);
    EXPECT_EQ(world.Holders(), "..");
    world.Carousel().JumpTo(2);
    EXPECT_EQ(world.Holders(), "");
}

TEST(Carousel, ShowsTheTutorialAsNotYetDoneAndItsCardsToANewPlayer) {
    World world(World::NewPlayer);
    world.Enter();
    ASSERT_EQ(world.Room(), 0);
    EXPECT_THAT(world.Shown(Models[0], {"Room/Lit", "Room/Dark", "Lock", "Room/Before", "Room/After"}),
                ElementsAre("Room/Lit", "Room/Before"));
    EXPECT_EQ(world.Holders(), "..");
}

}
