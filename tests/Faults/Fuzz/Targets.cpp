#include "Faults/Fuzz/Targets.h"

#include "OstrelScript/CloudSave/GoogleCloudSave.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "Porvan/GameState/LevelDataHolder.h"
#include "Porvan/LevelSave/PlayRecordSaveToFile.h"
#include "Porvan/PlayRecorder/RecordPlayerService.h"
#include "support/Game.h"
#include "support/MemoryFileSystem.h"
#include "support/PlayerWorld.h"

#include <nlohmann/json.hpp>

namespace Testing::Fuzz {

namespace {

/// Of the level whose saves are fuzzed: a shipped one, with every kind of saver.
constexpr const char* SavedLevel = "01_01_Workshop";
constexpr const char* RecordedLevel = "TwoRooms";

std::string PlayerFile(std::string_view level, std::string_view extension) {
    return fmt::format("/data/player/{}{}", level, extension);
}

/// What an input made the game log, which would otherwise pile up over a long run.
void Forget(TestWorld& world) {
    world.TakeErrors();
    world.ForgetMessages();
}

/// Plays the level afresh; the game must reach it whatever the last input left behind.
void Restart(Game& game, const std::string& level) {
    try {
        game.PlayLevel(level);
    } catch (const Engine::Error& error) {
        throw Broken(fmt::format("the level does not start again: {}", error.what()));
    }
    game.TakeErrors();
}

/// A level save read into the level that is on screen, which then plays on. The game plays a level afresh after a
/// save that it rejected, as this does.
class LevelSaveTarget final : public Target {
public:
    LevelSaveTarget() { Restart(game, SavedLevel); }

    void Run(std::string_view bytes) override {
        const std::string path = PlayerFile(SavedLevel, ".levelSave");
        game.Disk().Put(path, std::string(bytes));
        const Engine::Task<bool> loaded = game.Resolve<ZSystem::GameState::ILevelDataHolder>().LoadAsync(path);
        if (!game.StepUntil([&] { return loaded.IsDone(); }, 5))
            throw Broken("the save is never read");
        bool isRejected = false;
        try {
            loaded.Result();
        } catch (const std::exception&) {
            isRejected = true;
        }
        game.Step(3);
        Forget(game);
        // Text that is no JSON is turned away before it touches the level.
        if (isRejected && nlohmann::json::accept(bytes))
            Restart(game, SavedLevel);
    }

private:
    Game game;
};

/// A play record read as a continued level does, played back into the level and written again.
class PlayRecordTarget final : public Target {
public:
    PlayRecordTarget() { Restart(game, RecordedLevel); }

    void Run(std::string_view bytes) override {
        using Porvan::PlayRecorder::RecordPlayerService;
        const std::string path = PlayerFile(RecordedLevel, ".recordSave");
        game.Disk().Put(path, std::string(bytes));
        auto& files = game.Resolve<Porvan::LevelSave::PlayRecordSaveToFile>();
        if (auto record = files.LoadFromFile(path)) {
            game.Resolve<OstrelScript::PlayRecorder::IPlayRecorder>().LoadRecord(record->playRecord);
            auto& player = game.Resolve<RecordPlayerService>();
            player.PlayRecord(record->playRecord, true);
            for (int frame = 0; frame < 100 && player.IsPlaying() && game.State() == "PlayLevelState"; ++frame)
                game.Step(1, 0.25f);
            if (game.State() == "PlayLevelState")
                files.SaveToFile(*record, path);
        }
        Forget(game);
        if (game.State() != "PlayLevelState" || game.GetScene().Name() != RecordedLevel)
            Restart(game, RecordedLevel);
    }

private:
    Game game;
};

/// A record from the cloud, merged into the player's progress, which must stay as it was or grow.
class CloudRecordTarget final : public Target {
public:
    CloudRecordTarget() { world.SignIn(); }

    void Run(std::string_view bytes) override {
        const auto before = world.Progress();
        world.WriteCloud(std::string(bytes));
        world.Resolve<OstrelScript::CloudSave::GoogleCloudSave>().Load();
        world.AwaitCloud();
        world.Resolve<Porvan::Energy::IEnergyManager>().ChangeCoins(1);
        Forget(world);

        const auto after = world.Progress();
        if (after.newTopFinishedLevelIndex < before.newTopFinishedLevelIndex)
            throw Broken(fmt::format("the finished levels went back from {} to {}", before.newTopFinishedLevelIndex,
                                     after.newTopFinishedLevelIndex));
        const auto stored = world.Resolve<OstrelScript::CloudSave::ISaveManager>().Load();
        if (!stored || stored->coins != after.coins)
            throw Broken("the local save no longer keeps the progress");
    }

private:
    PlayerWorld world;
};

/// A scene file, loaded into the game's project and run for a few frames.
class SceneTarget final : public Target {
public:
    SceneTarget() { game.LoadProject(); }

    void Run(std::string_view bytes) override {
        try {
            game.Load(bytes);
            game.Step(3);
        } catch (const std::exception&) {
            // Mistakes in a scene are reported to whoever wrote it.
        }
        Forget(game);
    }

private:
    Game game;
};

template <class T>
TargetKind Kind(const char* name) {
    return {name, [] { return std::make_unique<T>(); }};
}

}

const std::vector<TargetKind>& Kinds() {
    static const std::vector<TargetKind> kinds{Kind<LevelSaveTarget>("LevelSave"), Kind<PlayRecordTarget>("PlayRecord"),
                                               Kind<CloudRecordTarget>("CloudRecord"), Kind<SceneTarget>("Scene")};
    return kinds;
}

}
