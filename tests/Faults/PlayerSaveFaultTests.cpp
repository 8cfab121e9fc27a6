/*
 * Checks that the player's progress, its key and the preferences survive failing writes and
 * damaged contents. The fault tests put a known save on a disk in memory, plan a fault, change
 * something and then start a second PlayerWorld on the same disk to see what a player would find.
 * The damage tests write broken files or cloud records instead and check what is kept, what is
 * reset and that saving still works. The last test runs a second copy of the program against a
 * folder that is already locked.
 */
#include "Engine/Core/Base64.h"
#include "Faults/FileFaults.h"
#include "OstrelScript/CloudSave/GoogleCloudSave.h"
#include "OstrelScript/IEnergyManager.h"
#include "Platform/FolderLock.h"
#include "Platform/Host.h"
#include "Platform/Services/Secrets.h"
#include "Porvan/Audio/VolumeSettings.h"
#include "Porvan/Save/ProgressManager.h"
#include "Porvan/Settings/FpsSettings.h"
#include "Porvan/Settings/LocalStorage.h"
#include "Quenby/Types.h"
#include "support/MemoryFileSystem.h"
#include "support/PlayerWorld.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

namespace Porvan {
namespace {

using Energy::IEnergyManager;
using testing::AnyOf;
using Testing::FileFaultTest;
using Testing::MemoryFileSystem;
using Testing::PlayerWorld;
using Disk = std::shared_ptr<MemoryFileSystem>;

constexpr const char* SaveFile = PlayerWorld::SaveFile;
constexpr const char* KeyFile = PlayerWorld::KeyFile;
constexpr const char* PreferencesFile = PlayerWorld::PreferencesFile;

const std::string Key(32, 'k');
// The tests recognise this save by its 700 coins and its top level 3. A start without a readable
// save shows 100 coins instead, so the two cannot be confused.
constexpr std::string_view OldText = R"({"version":3,"newTopFinishedLevelIndex":3,"energy":7,"coins":700})";

// The file is the 16 bytes of the vector followed by the cipher text. The vector is fixed so that
// the same text gives the same bytes again, which lets a test search the disk for a save by
// encrypting its text once more.
std::string Encrypted(std::string_view text) {
    const std::string iv(16, 'i');
    return iv + Platform::OpenSslCipher().Encrypt(text, Key, iv);
}

// The key lies either as raw bytes in a file of its own or as Base64 under "KEY" in the
// preferences, which are JSON and cannot hold raw bytes.
enum class KeyPlace { KeyStore, Preferences };

Disk DiskWithSave(KeyPlace place = KeyPlace::KeyStore, std::string_view text = OldText) {
    auto disk = std::make_shared<MemoryFileSystem>();
    disk->Put(SaveFile, Encrypted(text));
    if (place == KeyPlace::KeyStore)
        disk->Put(KeyFile, Key);
    else
        disk->Put(PreferencesFile, fmt::format(R"({{"KEY": "{}"}})", Engine::EncodeBase64(Key)));
    return disk;
}

/// Whether a file of the folder, under whatever name, holds those bytes.
bool Keeps(MemoryFileSystem& disk, const std::string& folder, const std::string& bytes) {
    return std::ranges::any_of(disk.List(folder),
                               [&](const auto& name) { return disk.Peek(folder + '/' + name) == bytes; });
}

TEST_P(FileFaultTest, APlayerSaveLeavesTheOldOrTheNewProgress) {
    for (const KeyPlace place : {KeyPlace::KeyStore, KeyPlace::Preferences}) {
        AtEachOperation([&] {
            PlayerWorld world(DiskWithSave(place));
            const auto before = world.Progress();
            Plan(world.Disk());
            world.Resolve<IEnergyManager>().ChangeCoins(1);
            // Taken from the running game, not from the disk: it is what the disk should hold if
            // the save went through.
            const auto after = world.Progress();
            const bool claimsSuccess = world.HasLogged("Persist:: Save successful");
            const bool hasStruck = End(world);

            EXPECT_EQ(before.coins, 700);
            // Once the log claims success, only the new progress will do. Without the claim either
            // is allowed, since a fault may strike after the new file is already in place: 700 or
            // 701 coins, but nothing else.
            EXPECT_THAT(PlayerWorld(world.ShareDisk()).Progress(), AnyOf(after, claimsSuccess ? after : before));
            return hasStruck;
        });
    }
}

// The failed write may have left either version of the file, so the next must keep the keys of both.
TEST_P(FileFaultTest, ASaveAfterAFailedOneLeavesOneOfTheThree) {
    // The outer loop moves the first fault one step further each time and ends when the first save
    // gets through without meeting it. For each such position the inner loop goes through the
    // faults of the second save.
    bool hasFailed = true;
    for (int failing = 0; hasFailed; ++failing) {
        SCOPED_TRACE(fmt::format("after a failure at {}", failing));
        AtEachOperation([&] {
            PlayerWorld world(DiskWithSave());
            world.Disk().FailAfter(failing);
            world.Resolve<IEnergyManager>().ChangeCoins(1);
            hasFailed = world.Disk().FaultHappened();
            Plan(world.Disk());
            world.Resolve<IEnergyManager>().ChangeCoins(1);
            const bool hasStruck = End(world);

            // 700 if neither change reached the disk, 701 if only the first did, 702 if the second
            // did. The 100 coins of a fresh start would mean that the save or its key was lost.
            EXPECT_THAT(PlayerWorld(world.ShareDisk()).Progress().coins, AnyOf(700, 701, 702));
            return hasStruck;
        });
    }
}

TEST_P(FileFaultTest, AStartKeepsASoundSave) {
    AtEachOperation([&] {
        const Disk disk = DiskWithSave();
        // Planned before the world exists, so that the fault can strike the start itself.
        Plan(*disk);
        PlayerWorld world(disk);
        const bool hasStruck = End(world);

        EXPECT_EQ(PlayerWorld(disk).Progress().coins, 700);
        return hasStruck;
    });
}

TEST_P(FileFaultTest, ADamagedSaveIsNeverPartedFromItsKey) {
    AtEachOperation([&] {
        const Disk disk = DiskWithSave(KeyPlace::KeyStore, "{ damaged");
        Plan(*disk);
        PlayerWorld world(disk);
        // Makes the game save its fresh progress, which is the moment when the damaged file could
        // be overwritten.
        world.Resolve<IEnergyManager>().ChangeCoins(1);
        const bool hasStruck = End(world);

        PlayerWorld next(disk);
        next.TakeErrors();
        // The damaged text gives a fresh start with 100 coins, or 101 if the change was stored.
        EXPECT_THAT(next.Progress().coins, AnyOf(100, 101));
        EXPECT_TRUE(Keeps(*disk, "/data/player", Encrypted("{ damaged")));
        EXPECT_TRUE(Keeps(*disk, "/data/keys", Key));
        return hasStruck;
    });
}

TEST_P(FileFaultTest, APreferencesWriteLeavesTheOldOrTheNewValues) {
    AtEachOperation([&] {
        const Disk disk = DiskWithSave();
        disk->Put(PreferencesFile, R"({"FPS": 30, "CONSENT": 1})");
        PlayerWorld world(disk);
        Plan(*disk);
        world.Resolve<LocalStorage>().SetFPS(120);
        world.Resolve<LocalStorage>().SetConsent(2);
        world.Step(3);
        const bool hasStruck = End(world);

        PlayerWorld next(disk);
        const auto& storage = next.Resolve<LocalStorage>();
        const std::pair written(120, 2);
        // Both values must come from the same write. A struck write may leave 30 and 1 or 120 and
        // 2, but not 120 with 1; without a fault only the new pair is right.
        EXPECT_THAT(std::pair(storage.FPS(), storage.Consent()),
                    AnyOf(written, hasStruck ? std::pair(30, 1) : written));
        return hasStruck;
    });
}

TEST(DiskFaultTest, PlayGoesOnWhileNothingCanBeWrittenAndTheNextSaveCatchesUp) {
    for (const auto condition : {MemoryFileSystem::Condition::Full, MemoryFileSystem::Condition::ReadOnly}) {
        PlayerWorld world(DiskWithSave());
        world.Disk().SetCondition(condition);
        world.Resolve<Save::ProgressManager>().UpdateLastFinished(4);
        EXPECT_THAT(world.TakeErrors(), testing::SizeIs(1));
        EXPECT_EQ(PlayerWorld(world.ShareDisk()).Progress().newTopFinishedLevelIndex, 3);

        world.Disk().SetCondition(MemoryFileSystem::Condition::Sound);
        // The change of coins triggers a save, and that save also carries the level reached while
        // the disk refused to write.
        world.Resolve<IEnergyManager>().ChangeCoins(1);
        EXPECT_EQ(PlayerWorld(world.ShareDisk()).Progress().newTopFinishedLevelIndex, 4);
    }
}

TEST(DamageTest, AnUnreadablePlayerSaveIsSetAsideWithItsKey) {
    const std::string sound = Encrypted(OldText);
    std::string flipped = sound;
    // Byte 40 lies behind the 16 bytes of the vector, so the damage hits the cipher text.
    flipped[40] ^= 1;
    const struct {
        const char* name;
        std::string file;
        // A case that names no key gets the right one, so that only its file is at fault. The
        // preferences are written only for a case that gives a value for them.
        std::optional<std::string> key = Key;
        std::optional<std::string> keyPreference;
    } cases[] = {
        {"empty", ""},
        {"only the vector", sound.substr(0, 16)},
        {"cut within a block", sound.substr(0, 41)},
        {"cut between blocks", sound.substr(0, 48)},
        {"a flipped bit", flipped},
        {"another key", sound, std::string(32, 'x')},
        {"a short key", sound, Key.substr(9)},
        {"an empty key", sound, ""},
        {"no key", sound, std::nullopt},
        {"a former key that is not Base64", sound, std::nullopt, "not*Base64"},
        {"no text", Encrypted("")},
        {"null", Encrypted("null")},
        {"a list", Encrypted("[1]")},
        {"a retyped member", Encrypted(R"({"coins":"many"})")},
        {"a member out of range", Encrypted(R"({"coins":1e30})")},
    };
    for (const auto& [name, file, key, keyPreference] : cases) {
        SCOPED_TRACE(name);
        const auto disk = std::make_shared<MemoryFileSystem>();
        disk->Put(SaveFile, file);
        if (key)
            disk->Put(KeyFile, *key);
        if (keyPreference)
            disk->Put(PreferencesFile, fmt::format(R"({{"KEY": "{}"}})", *keyPreference));

        PlayerWorld world(disk);
        world.TakeErrors();
        EXPECT_EQ(world.Progress().coins, 100);
        EXPECT_TRUE(world.HasLogged("SaveManager_load_fail_saveDefault"));
        EXPECT_TRUE(Keeps(*disk, "/data/player", file));
        // The secret to look for is the key file's content, or the preference where there is no
        // such file. An empty or absent key leaves nothing to keep, and searching the log for an
        // empty text would always succeed.
        if (const auto secret = key ? key : keyPreference; secret && !secret->empty()) {
            EXPECT_TRUE(Keeps(*disk, "/data/keys", *secret));
            EXPECT_FALSE(world.HasLogged(*secret));
        }
        world.Shutdown();
        // The next start must find a readable save, so the unreadable one may not stay in its
        // place.
        EXPECT_TRUE(PlayerWorld(disk).HasLogged("Persist:: Load successful"));
    }
}

TEST(DamageTest, NoDamageToTheCloudRecordTakesProgressAwayOrStopsTheSaving) {
    PlayerWorld world(DiskWithSave());
    world.SignIn();
    const std::string sound = world.Encode({2, true, {false, true}, {.markedAchievements{"manual"}}});

    std::vector<std::string> damaged;
    // Every proper prefix of the record, from no bytes at all to all but the last one.
    for (std::size_t length = 0; length < sound.size(); ++length)
        damaged.push_back(sound.substr(0, length));
    const auto members = nlohmann::json::from_cbor(sound);
    const auto values =
        nlohmann::json::parse(R"([null, "text", -1, 2147483647, 1e30, [], [3], {}, {"collectables": null}])");
    for (const auto& member : members.items()) {
        // The encoder appends to the string it is given, here a new empty one at the end of the
        // list.
        const auto add = [&](const nlohmann::json& record) { nlohmann::json::to_cbor(record, damaged.emplace_back()); };
        auto record = members;
        record.erase(member.key());
        add(record);
        for (const auto& value : values) {
            // The member was erased above, so this adds it again with a wrong value. With nine
            // values, each member yields ten records, and in each of them the other members stay
            // sound.
            record[member.key()] = value;
            add(record);
        }
    }

    auto& saves = world.Resolve<OstrelScript::CloudSave::ISaveManager>();
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // Read anew for each record, because the world lives on and an earlier record may have
        // raised the progress. What counts is that this record does not lower it.
        const int top = world.Progress().newTopFinishedLevelIndex;
        world.WriteCloud(bytes);
        world.Resolve<OstrelScript::CloudSave::GoogleCloudSave>().Load();
        // The load has to be over before the coins change, so that the save that follows shows the
        // effect of the damaged record.
        world.AwaitCloud();
        world.Resolve<IEnergyManager>().ChangeCoins(1);

        const auto progress = world.Progress();
        const auto stored = saves.Load();
        EXPECT_GE(stored->newTopFinishedLevelIndex, top);
        EXPECT_EQ(stored->coins, progress.coins);
        EXPECT_TRUE(world.Resolve<Save::ProgressManager>().IsLevelOpened(4));
    }
    // Guards the test itself: at least one record must really have been refused as unreadable.
    EXPECT_TRUE(world.HasLogged("GoogleCloud:: Fail to deserialize"));
}

TEST(DamageTest, DamagedPreferencesCostOnlyTheSettings) {
    for (const char* text : {"", R"({"FPS": 3)", "[]", R"({"FPS": "fast", "MUSIC_LEVEL": [], "KEY": 4})",
                             R"({"FPS": 1e30, "MUSIC_LEVEL": -1, "SOUND_LEVEL": 1e30, "KEY": "*"})"}) {
        SCOPED_TRACE(text);
        const Disk disk = DiskWithSave();
        disk->Put(PreferencesFile, text);
        PlayerWorld world(disk);
        // The sound key lies in its own file, so even a preference "KEY" of 4 or "*" must not cost
        // the progress.
        EXPECT_EQ(world.Progress().coins, 700);
        EXPECT_EQ(world.Resolve<FpsSettings>().GetFPSIndex(), 1);
        world.Resolve<Audio::VolumeSettings>().SetSoundVolume(0.5f);
        world.Shutdown();
        EXPECT_EQ(PlayerWorld(disk).Resolve<LocalStorage>().SoundVolume(), 0.5f);
    }
}

TEST(SecondCopyDeathTest, IsRefusedWhileTheFirstRuns) {
    const Testing::TemporaryFolder home;
    const std::string player = home.path + "/fernway/player";
    // EXPECT_EXIT runs this in a child process, so the changed environment and the echo do not
    // reach the other tests.
    const auto runSecondCopy = [&] {
        setenv("XDG_DATA_HOME", home.path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", home.path.c_str(), 1);
        // Nobody is there to dismiss the notice.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // EXPECT_EXIT matches its pattern against the error stream, so the refusal has to appear
        // there.
        Engine::Log::SetEcho(true);
        std::_Exit(Platform::Run("Fernway", Quenby::RegisterGameTypes));
    };
    {
        const Platform::FolderLock first(player);
        EXPECT_EXIT(runSecondCopy(), testing::ExitedWithCode(EXIT_FAILURE), "Fernway is already running");
        // The refused copy must not have written anything into the player's folder.
        EXPECT_TRUE(std::filesystem::is_empty(player));
    }
    // The first lock ended with the block above, so the folder must be free again.
    EXPECT_FALSE(Platform::FolderLock(player).IsHeldByAnother());
    // Nothing can be created below /dev/null. A lock that fails for such a reason must not be
    // mistaken for a second running copy.
    EXPECT_FALSE(Platform::FolderLock("/dev/null/unusable").IsHeldByAnother());
}

}
}
