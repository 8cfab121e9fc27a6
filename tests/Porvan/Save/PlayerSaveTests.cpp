/*
 * Follows a player's progress from game calls to the encrypted save file and the cloud record, and
 * back. Changes made by different owners meet in the save manager, which writes them and raises
 * one notice for the cloud and one for the save. Tests compare those notices, or build a second
 * world on the same disk to see what a new run would load. Cloud requests only start when called,
 * so a test waits for the cloud before it looks at the record.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Base64.h"
#include "OstrelScript/CloudSave/GoogleCloudSave.h"
#include "OstrelScript/IEnergyManager.h"
#include "Platform/Services/Secrets.h"
#include "Platform/Services/ServiceLink.h"
#include "Porvan/Save/CardCollection.h"
#include "Porvan/Save/ProgressManager.h"
#include "Porvan/Services/LevelAccess.h"
#include "Porvan/Settings/LocalStorage.h"
#include "support/MemoryFileSystem.h"
#include "support/PlayerWorld.h"

#include <nlohmann/json.hpp>

namespace Porvan {
namespace {

using namespace OstrelScript::CloudSave;
using namespace OstrelScript::Services;
using testing::ElementsAre;
using Testing::PlayerWorld;

class PlayerSaveTest : public testing::Test {
protected:
    void Collect(const std::string& card) {
        cards.MarkCollectCard(world.Resolve<Engine::Assets>().Load<CardCollection::Card>("cards/" + card));
    }

    // Hands over the notices since the last call and clears them, so that each expectation covers
    // one change alone.
    std::string TakeNotices() { return std::exchange(notices, ""); }

    PlayerWorld world;
    ISaveManager& saves = world.Resolve<ISaveManager>();
    Save::ProgressManager& progress = world.Resolve<Save::ProgressManager>();
    CardCollection& cards = world.Resolve<CardCollection>();
    GoogleCloudSave& cloud = world.Resolve<GoogleCloudSave>();
    // Declared before the two subscriptions that append to it, so it exists before them and
    // outlives them.
    std::string notices;
    Engine::Subscription uploaded = saves.OnCloudDataChanged.Subscribe([this](auto&) { notices += "cloud "; });
    Engine::Subscription saved = saves.OnSaveDataChanged.Subscribe([this](auto&) { notices += "save "; });
};

TEST_F(PlayerSaveTest, EveryOwnersChangeIsOnTheDiskAtOnce) {
    EXPECT_EQ(world.Progress(), (SaveData{.energy = 50, .coins = 100, .cards = std::vector<bool>(200)}));
    auto& access = world.Resolve<Services::LevelAccess>();
    // The rows build on each other. Level 4 gives no notice because 5 was already reached, and the
    // second unlocking of Cellar changes nothing. Spending a hint is saved but does not concern
    // the cloud.
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[&] { world.Resolve<Energy::IEnergyManager>().SpendHint(); }, "save "},
        {[&] { progress.UpdateLastFinished(0); }, "cloud save "},
        {[&] { progress.UpdateLastFinished(5); }, "cloud save "},
        {[&] { progress.UpdateLastFinished(4); }, ""},
        {[&] { Collect("keeper1"); }, "cloud save "},
        {[&] { world.Resolve<AchievementService>().AchieveDay7(); }, "cloud save "},
        {[&] { access.UnlockLevel("Cellar"); }, "cloud save "},
        {[&] { access.UnlockLevel("Cellar"); }, ""},
    };
    for (const auto& [change, expected] : changes) {
        change();
        EXPECT_EQ(TakeNotices(), expected);
        // The second world loads from the shared disk while the first still runs, so the change
        // must already have been written without a shutdown.
        EXPECT_EQ(PlayerWorld(world.ShareDisk()).Progress(), world.Progress());
    }
    EXPECT_TRUE(progress.HasCompletedTutorial());

    LevelAsset earlier;
    earlier.sceneName = "Cellar";
    // Finishing a level takes back its separate unlocking. The highest finished index stays 5, so
    // 6 is open but not finished, and 7 is closed.
    progress.FinishLevel(earlier);
    EXPECT_FALSE(access.IsLevelUnlocked(earlier));
    EXPECT_TRUE(progress.IsLevelOpened(6));
    EXPECT_FALSE(progress.IsLevelFinished(6) || progress.IsLevelOpened(7));
}

TEST_F(PlayerSaveTest, TheHighestLevelIndexDoesNotWrapAround) {
    constexpr int Highest = std::numeric_limits<int>::max();
    // The level after this one would need a number beyond the range of int, and signed overflow is
    // undefined, so the next index has to stay at the highest.
    saves.Merge({.topFinishedLevelIndex = Highest});
    progress.OpenNext();
    EXPECT_EQ(progress.TopFinishedLevelIndex(), Highest);
    EXPECT_EQ(progress.NextLevelIndex(), Highest);
}

TEST_F(PlayerSaveTest, ACloudRecordWithoutItsListsStillBringsItsLevel) {
    world.SignIn();
    std::string sparse;
    // This record has no cards and only one of the achievement lists. What is absent must come out
    // as 200 cleared flags and empty lists, while level 3 and the collectable are kept.
    nlohmann::json::to_cbor({{"topFinishedLevelIndex", 3}, {"achievementData", {{"collectables", {"moth"}}}}}, sparse);
    world.WriteCloud(sparse);
    cloud.Load();
    world.AwaitCloud();
    EXPECT_EQ(world.Progress().ToCloudData(), (CloudData{3, false, std::vector<bool>(200), {.collectables{"moth"}}}));
}

TEST_F(PlayerSaveTest, TheFileIsItsVectorAndTheTextUnderAKeyOfItsOwn) {
    const auto formerKey = world.Disk().Peek(PlayerWorld::KeyFile);
    saves.Save(false);
    const std::string key = *world.Disk().Peek(PlayerWorld::KeyFile);
    const std::string file = *world.Disk().Peek(PlayerWorld::SaveFile);
    EXPECT_NE(key, formerKey);

    // The first 16 bytes of the file are the initialization vector and the rest is the encrypted
    // text. The key lies in its own file and changes with a save, so both files have to be read
    // after the same save.
    const std::string text = Platform::OpenSslCipher().Decrypt(file.substr(16), key, file.substr(0, 16));
    EXPECT_THAT(text, testing::StartsWith(R"({"version":3,"extraValue":0.)"));
    // The logged length is that of the plain text, not of the encrypted file.
    EXPECT_TRUE(world.HasLogged(fmt::format("saveSuccess saveLen={}", text.size())));
}

TEST(EarlierSaveTest, LoadsWithTheKeyInThePreferencesWhichThenLeavesThem) {
    const std::string key(32, 'k');
    const std::string iv(16, 'i');
    const auto disk = std::make_shared<Testing::MemoryFileSystem>();
    // The text starts with a UTF-8 byte order mark, has an unknown member and lists only two
    // cards, and none of this may stop it from loading.
    const auto* text = "\xEF\xBB\xBF"
                       R"({"topFinishedLevelIndex":10,"cards":[false,true],"retired":1})";
    disk->Put(PlayerWorld::SaveFile, iv + Platform::OpenSslCipher().Encrypt(text, key, iv));
    disk->Put(PlayerWorld::PreferencesFile, fmt::format(R"({{"KEY": "{}"}})", Engine::EncodeBase64(key)));

    PlayerWorld world(disk);
    const SaveData rewritten = world.Resolve<ISaveManager>().Save(false);
    // The former index 10 returns under its new name as 11, one higher. The two card flags keep
    // their places and the list is filled up to 200.
    EXPECT_EQ(rewritten.newTopFinishedLevelIndex, 11);
    ASSERT_EQ(rewritten.cards.size(), 200);
    EXPECT_TRUE(rewritten.cards[1]);
    EXPECT_FALSE(world.Resolve<LocalStorage>().HasKey());
}

TEST_F(PlayerSaveTest, ASetEarnsItsAchievementAtOnceAndTheAlbumAtTheNextCheck) {
    // A reference to the live list, so the later expectations see additions without asking for it
    // again.
    const auto& marked = world.Resolve<AchievementService>().Data().markedAchievements;
    Collect("keeper1");
    EXPECT_THAT(marked, testing::IsEmpty());
    EXPECT_EQ(cards.GetCollectedCount(static_cast<int>(Character::Keeper)), 1);
    Collect("keeper2");
    EXPECT_THAT(marked, ElementsAre("keeperCards"));

    // The loop runs one step past either end, so that GetCollectedCards is also asked for the
    // characters -1 and CharacterCount.
    for (int character = -1; character <= CharacterCount; ++character) {
        for (const auto& card : cards.GetCollectedCards(character))
            cards.MarkCollectCard(*card);
    }
    // There is one achievement for each character so far. The one for the whole album is added
    // only by the check below.
    EXPECT_EQ(marked.size(), CharacterCount);
    cards.CheckMarkedAchievements();
    EXPECT_EQ(marked.back(), "allCards");

    CardCollection::Card misprint;
    // With 200 cards the valid indices are 0 to 199, so this is the first one outside.
    misprint.cardIndex = 200;
    EXPECT_THROW(cards.MarkCollectCard(misprint), Engine::Error);
}

TEST_F(PlayerSaveTest, EveryAchievementHasARowOnTheScreen) {
    const auto& assets = world.Resolve<AchievementAssets>();
    const std::string screen = world.Resolve<Engine::Assets>().ReadFile("services/Achievements.json");
    // The id is searched for together with its quotes, so an id that is merely part of a longer
    // one does not count.
    const auto expectRow = [&](const std::string& id) { EXPECT_NE(screen.find('"' + id + '"'), screen.npos) << id; };
    for (const auto& achievement : assets.allAchievements)
        expectRow(achievement->id);
    for (const auto& achievement : assets.allCollectableAchievements)
        expectRow(achievement->achievementId);
}

TEST_F(PlayerSaveTest, AMergeSavesOnceAndSavingGoesOnAfterAFailedOne) {
    // The 300 flags are cut to the 200 cards that exist. A merge raises the save notice but not
    // the cloud notice that a player's own change raises, and merging the same record again raises
    // none.
    const CloudData record{4, true, std::vector<bool>(300, true), {.markedAchievements{"day7"}}};
    saves.Merge(record);
    EXPECT_EQ(TakeNotices(), "save ");
    EXPECT_EQ(world.Progress().ToCloudData(),
              (CloudData{4, true, std::vector<bool>(200, true), record.achievementData}));
    saves.Merge(record);
    EXPECT_EQ(TakeNotices(), "");

    // The exception leaves Merge halfway. Whatever holds back saving during a merge must end with
    // it, or the level change below would give no notices.
    auto failing = progress.OnDataChanged.Subscribe([] { throw Engine::Error("A listener failed"); });
    EXPECT_THROW(saves.Merge({5}), Engine::Error);
    failing.Reset();
    progress.UpdateLastFinished(6);
    EXPECT_EQ(TakeNotices(), "cloud save ");
}

TEST_F(PlayerSaveTest, ANewDeviceCannotOverwriteTheCloudBeforeItHasReadIt) {
    world.SignIn();
    const std::string veteran = world.Encode({4, true, {true}});
    world.WriteCloud(veteran);
    auto& link = world.Resolve<Platform::ServiceLink>();
    // Opening and reading fail in turn, so after both rounds this device still has not seen the
    // record in the cloud.
    for (const auto* operation : {"Games.Open", "Games.Read"}) {
        link.Set(operation, {.fails = true});
        cloud.Load();
        world.AwaitCloud();
        link.Set(operation, {});
    }
    EXPECT_TRUE(world.HasLogged("cloud_openForLoad_error") && world.HasLogged("cloud_openForLoad_callback_error"));

    // Local level 1 is below the cloud's 4. The change must lead to a read first, which leaves the
    // record as it was and raises the local level to 4; only then may level 5 go up.
    progress.UpdateLastFinished(1);
    world.AwaitCloud();
    EXPECT_EQ(world.ReadCloud(), veteran);
    EXPECT_EQ(progress.TopFinishedLevelIndex(), 4);

    progress.UpdateLastFinished(5);
    world.AwaitCloud();
    EXPECT_EQ(world.ReadCloud(), world.Encode(world.Progress().ToCloudData()));
}

TEST_F(PlayerSaveTest, AnUploadIsDroppedWhileBusyAndAFailedOneFreesTheClient) {
    cloud.Init();
    cloud.Load();
    EXPECT_FALSE(cloud.IsWorking()) << "nobody is signed in";
    world.SignIn();
    cloud.Load();
    world.AwaitCloud();

    // The second save arrives while the first is under way and is dropped, not queued. The third
    // fails at its commit, so the cloud still holds the first.
    cloud.Save({1});
    cloud.Save({2});
    world.AwaitCloud();
    EXPECT_TRUE(world.HasLogged("cloud_already_working"));
    world.Resolve<Platform::ServiceLink>().Set("Games.Commit", {.fails = true});
    cloud.Save({3});
    world.AwaitCloud();
    EXPECT_TRUE(world.HasLogged("GoogleCloud:: Error saving game: NetworkError"));
    EXPECT_EQ(world.ReadCloud(), world.Encode({1}));

    // Deleting works only if the failed commit has not left the client busy.
    cloud.DeleteSave();
    world.StepSeconds(1);
    EXPECT_EQ(world.ReadCloud(), "");
}

}
}
