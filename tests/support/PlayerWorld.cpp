/*
 * Starts a TestWorld that binds only audio, the back key and the player services, and gives tests
 * a way to the saved state and the cloud. Cloud calls return tasks, which Await completes by
 * stepping frames, so each call here runs the world forward. ReadCloud and WriteCloud open the
 * same saved game through the games service, beside GoogleCloudSave, which SignIn starts.
 */
#include "support/PlayerWorld.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Input/InputDescription.h"
#include "Engine/Serialization/GraphSerializer.h"
#include "Engine/Services/IGamesService.h"
#include "OstrelScript/CloudSave/GoogleCloudSave.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/Services/EscService.h"
#include "OstrelScript/WorldBindings.h"
#include "Porvan/Energy/EnergySettings.h"
#include "Porvan/Installers/PlayerBindings.h"
#include "Porvan/Save/CardCollection.h"
#include "Porvan/Save/ProgressManager.h"
#include "Porvan/Services/LevelAccess.h"
#include "Quenby/Types.h"

namespace Testing {

using namespace Engine;
using namespace OstrelScript::CloudSave;
using namespace OstrelScript::Services;

PlayerWorld::PlayerWorld(std::shared_ptr<MemoryFileSystem> disk, std::string_view objects, std::string systemLocale)
    : TestWorld({.registerTypes = Quenby::RegisterGameTypes,
                 .disk = std::move(disk),
                 .systemLocale = std::move(systemLocale)}) {
    Load(objects, [](Container& container) {
        auto& assets = container.Resolve<Assets>();
        OstrelScript::BindAudio(container, assets.Load<AudioMixer>("audio/mixer"));
        OstrelScript::BindBackKey(container, assets.Load<InputDescription>("settings/input"), SceneType::Level);
        Porvan::BindPlayerServices(container, assets.Load<AchievementAssets>("settings/achievements"),
                                   assets.Load<Porvan::Energy::EnergySettings>("settings/energy"));
    });
}

SaveData PlayerWorld::Progress() {
    // One record goes through all five owners in turn, so an owner that is added to the game's
    // progress must be added here too.
    SaveData record;
    Resolve<Porvan::Save::ProgressManager>().Save(record);
    Resolve<Porvan::Energy::IEnergyManager>().Save(record);
    Resolve<Porvan::CardCollection>().Save(record);
    Resolve<AchievementService>().Save(record);
    Resolve<Porvan::Services::LevelAccess>().Save(record);
    return record;
}

void PlayerWorld::SignIn() {
    EXPECT_TRUE(Await(Resolve<IGamesService>().SignIn()));
    // Init comes after the sign-in has been awaited, so the client starts once its answer is
    // there.
    Resolve<GoogleCloudSave>().Init();
}

std::string PlayerWorld::ReadCloud() {
    auto& games = Resolve<IGamesService>();
    return Await(games.Read(Await(games.OpenSavedGame("defaultSave", ConflictResolution::MostRecentlySaved))));
}

void PlayerWorld::WriteCloud(std::string bytes) {
    auto& games = Resolve<IGamesService>();
    // Commit takes the opened game, so the opening has to finish first.
    const SavedGame game = Await(games.OpenSavedGame("defaultSave", ConflictResolution::MostRecentlySaved));
    Await(games.Commit(game, std::move(bytes), "From another device"));
}

std::string PlayerWorld::Encode(const CloudData& record) {
    return Resolve<GraphSerializer>().Write(record, {.format = GraphSerializer::Format::Binary});
}

void PlayerWorld::AwaitCloud() {
    // The condition is tested before the first step: a client that is idle already makes this
    // return without running a frame. Call it once the work has begun.
    EXPECT_TRUE(StepUntil([this] { return !Resolve<GoogleCloudSave>().IsWorking(); }));
}

}
