/*
 * Checks how achievements are marked by scripts, reported to the games service, and merged with
 * remote and cloud records. The fixture supplies two content files, binds the loaded asset and the
 * service into a room, and counts the service's change events. The tests then compare two lists in
 * the service's data: the marked achievements and those the games service has confirmed. Each test
 * has to call Load before it can use the service.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Services/IGamesService.h"
#include "OstrelScript/Services/AchievementService.h"
#include "Platform/Services/ServiceLink.h"
#include "support/RoomWorld.h"

namespace OstrelScript::Services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AchievementServiceTest : public testing::Test {
protected:
    AchievementServiceTest() {
        world.AddContent("shells.json", R"({ "$type": "CollectableAchievementAsset", "achievementId": "shells",
                                             "collectableIds": ["shell_00", "shell_01"] })");
        // "all" stands in the list of all achievements too, and its own absence must not keep it
        // from being marked.
        world.AddContent("achievements.json", R"({ "$type": "AchievementAssets", "beaver": { "id": "beaver" },
            "gotAllAchievement": { "id": "all" }, "allAchievements": [{ "id": "beaver" }, { "id": "all" }],
            "allCollectableAchievements": [{ "$asset": "shells" }] })");
    }

    AchievementService& Load(std::string_view objects = "") {
        world.LoadObjects(objects, [](Engine::Container& container) {
            // The service is bound next to the asset that describes the achievements, so both can
            // be resolved from the same container.
            container.BindInstance(container.Resolve<Engine::Assets>().Load<AchievementAssets>("achievements"));
            container.Bind<AchievementService>();
        });
        auto& service = world.Resolve<AchievementService>();
        // Assigning here replaces the subscription to a service from an earlier Load, but
        // `changes` keeps its count. A test that loads twice resets it by hand.
        changed = service.OnDataChanged.Subscribe([this] { ++changes; });
        return service;
    }

    void SignIn() {
        const auto answer = world.Resolve<Engine::IGamesService>().SignIn();
        // A failed ASSERT leaves this helper and not the test that called it.
        ASSERT_TRUE(world.StepUntil([&] { return answer.IsDone(); }));
    }

    Testing::RoomWorld world;
    int changes = 0;
    Engine::Subscription changed;
};

TEST_F(AchievementServiceTest, AScriptEarnsASetWithItsLastPiece) {
    AchievementService& service = Load(R"({ "components": [{ "$type": "ZScriptObject", "script": [
        { "$type": "CollectableAchievementMark", "achievementAsset": { "$asset": "shells" }, "collectableId": "shell_00" },
        { "$type": "AchievementInc", "achievementAsset": { "id": "steps" } },
        { "$type": "AchievementMark", "achievementAsset": { "id": "beaver" } },
        { "$type": "CollectableAchievementMark", "achievementAsset": { "$asset": "shells" }, "collectableId": "shell_01" },
        { "$type": "CollectableAchievementMark", "achievementAsset": { "$asset": "shells" }, "collectableId": "shell_01" },
        { "$type": "AchievementMark", "achievementAsset": { "id": "beaver" } }] }] })");
    // Asked before the step, while the set is still unfinished, so "all" must be missing from the
    // list checked below. The same call after the step adds it.
    service.CheckGrantAllAchievement();
    world.Step();
    // "shells" comes after "beaver" because its second piece is marked later in the script. The
    // increment of "steps" does not put it in this list.
    EXPECT_THAT(service.Data().markedAchievements, ElementsAre("beaver", "shells"));
    // Six entries have run, the last two of them repeats of earlier marks, and three changes are
    // expected.
    EXPECT_EQ(changes, 3);

    service.CheckGrantAllAchievement();
    EXPECT_THAT(service.Data().markedAchievements, ElementsAre("beaver", "shells", "all"));
}

TEST_F(AchievementServiceTest, WhatWasNotConfirmedIsReportedAgainAndReachesAnotherDevice) {
    AchievementService& service = Load();
    auto& link = world.Resolve<Platform::ServiceLink>();
    // Marked before signing in, so it is still unconfirmed when the reports are repeated further
    // down.
    service.Mark("offline");
    SignIn();
    link.Set("Games.Report", {.fails = true});
    service.AchieveBeaver();
    ASSERT_TRUE(world.StepUntil([&] { return world.HasLogged("FAILED to grant achievement beaver"); }));
    EXPECT_THAT(service.Data().grantedAchievements, IsEmpty());

    link.Set("Games.Report", {});
    // Called twice in a row, while the first reports may still be under way. Each achievement must
    // appear just once among the granted ones.
    service.GrantNonGrantedAchievements();
    service.GrantNonGrantedAchievements();
    world.StepSeconds(1);
    EXPECT_THAT(service.Data().grantedAchievements, ElementsAre("offline", "beaver"));

    // Loads the room again without a snapshot, so the two achievements can come only from the
    // games service. `service` belongs to the earlier load and is not used from here on.
    AchievementService& other = Load();
    changes = 0;
    other.SyncRemoteAchievements();
    ASSERT_TRUE(world.StepUntil([&] { return other.IsSynced(); }));
    // The remote order is left open here, but the next check compares the two lists element by
    // element, so both must have taken the same order.
    EXPECT_THAT(other.Data().markedAchievements, testing::UnorderedElementsAre("offline", "beaver"));
    EXPECT_EQ(other.Data().grantedAchievements, other.Data().markedAchievements);
    // Two achievements arrive, yet the merge counts as one change.
    EXPECT_EQ(changes, 1);
}

TEST_F(AchievementServiceTest, ACloudRecordAsksForASaveUnlessBothSidesAgree) {
    AchievementService& service = Load();
    service.Mark("local");
    // True asks for a save: the cloud record has "cloud" but lacks "local", so the merged result
    // is news to it.
    EXPECT_TRUE(service.Update({.achievementData{.markedAchievements{"cloud"}}}));

    CloudSave::SaveData saved;
    service.Save(saved);
    EXPECT_THAT(saved.achievementData.markedAchievements, ElementsAre("local", "cloud"));
    // The record now equals what the service holds, so nothing needs saving.
    EXPECT_FALSE(service.Update(saved.ToCloudData()));
    // The count covers Mark and both calls of Update.
    EXPECT_EQ(changes, 1);
}

}
}
