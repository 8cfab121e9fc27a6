#include "OstrelScript/Instructions/Service/Types.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "OstrelScript/IGameStateProxy.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/Overrides/IOverridesManager.h"
#include "OstrelScript/Services/AchievementService.h"
#include "OstrelScript/Services/IBackButtonService.h"
#include "OstrelScript/Services/IProgressManager.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "OstrelScript/Variables/SoftRestartVariable.h"

namespace OstrelScript::Instructions::Service {

using Overrides::IOverridesManager;
using Overrides::OverridesData;
using ZSystem::GameState::IGameStateProxy;

namespace {

struct AchievementMark final : Definition<AchievementMark, class AchievementMarkInstruction> {
    Engine::Handle<Services::AchievementAsset> achievementAsset;

    static void Describe(Engine::Type<AchievementMark>& type) {
        type.Field("achievementAsset", &AchievementMark::achievementAsset);
    }
    std::string Description() const override { return "Achievement Mark"; }
};

class AchievementMarkInstruction final : public OneShot<AchievementMark> {
public:
    AchievementMarkInstruction(const AchievementMark& definition, Services::AchievementService& achievements)
        : OneShot(definition), achievements(achievements) {}

    void PreUpdate(IRegisters&) override { achievements.MarkAchievement(*data.achievementAsset); }

private:
    Services::AchievementService& achievements;
};

/// Does nothing: no achievement counts steps.
struct AchievementInc final : Definition<AchievementInc, class AchievementIncInstruction> {
    Engine::Handle<Services::AchievementAsset> achievementAsset;

    static void Describe(Engine::Type<AchievementInc>& type) {
        type.Field("achievementAsset", &AchievementInc::achievementAsset);
    }
    std::string Description() const override { return "Achievement Inc"; }
};

class AchievementIncInstruction final : public OneShot<AchievementInc> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters&) override {}
};

/// Records one piece of an achievement that is earned by finding all of them.
struct CollectableAchievementMark final
    : Definition<CollectableAchievementMark, class CollectableAchievementMarkInstruction> {
    Engine::Handle<Services::CollectableAchievementAsset> achievementAsset;
    std::string collectableId;

    static void Describe(Engine::Type<CollectableAchievementMark>& type) {
        type.Field("achievementAsset", &CollectableAchievementMark::achievementAsset)
            .Field("collectableId", &CollectableAchievementMark::collectableId);
    }
    std::string Description() const override { return "CollectableAch Mark <" + collectableId + ">"; }
};

class CollectableAchievementMarkInstruction final : public OneShot<CollectableAchievementMark> {
public:
    CollectableAchievementMarkInstruction(const CollectableAchievementMark& definition,
                                          Services::AchievementService& achievements)
        : OneShot(definition), achievements(achievements) {}

    void PreUpdate(IRegisters&) override { achievements.MarkCollectable(*data.achievementAsset, data.collectableId); }

private:
    Services::AchievementService& achievements;
};

/// Takes all control from the player until `CinematicStop`.
struct CinematicStart final : Definition<CinematicStart, class CinematicStartInstruction> {
    bool SwitchCamera = false;
    Engine::Handle<Engine::Camera> cinematicCamera;

    static void Describe(Engine::Type<CinematicStart>& type) {
        type.Field("SwitchCamera", &CinematicStart::SwitchCamera)
            .Field("cinematicCamera", &CinematicStart::cinematicCamera);
    }
    std::string Description() const override { return "Cinematic start"; }
    LinkedObjects GetLinkedObjects() const override {
        return SwitchCamera ? Definition::GetLinkedObjects() : LinkedObjects();
    }
};

class CinematicStartInstruction final : public OneShot<CinematicStart> {
public:
    CinematicStartInstruction(const CinematicStart& definition, IOverridesManager& overrides,
                              CameraView::CameraSelector& cameras)
        : OneShot(definition), overrides(overrides), cameras(cameras) {}

    void PreUpdate(IRegisters&) override {
        // First, so that a missing camera cannot leave the controls locked.
        Engine::Camera* camera = data.SwitchCamera ? &*data.cinematicCamera : nullptr;
        OverridesData locked = OverridesData::DisableAll();
        locked.source = Overrides::OverrideSource::Cinematic;
        overrides.Push(locked);
        if (camera)
            cameras.SwitchToCinematicCamera(*camera);
    }

private:
    IOverridesManager& overrides;
    CameraView::CameraSelector& cameras;
};

struct CinematicStop final : Definition<CinematicStop, class CinematicStopInstruction> {
    std::string Description() const override { return "Cinematic stop"; }
};

class CinematicStopInstruction final : public OneShot<CinematicStop> {
public:
    CinematicStopInstruction(const CinematicStop& definition, IOverridesManager& overrides,
                             CameraView::CameraSelector& cameras)
        : OneShot(definition), overrides(overrides), cameras(cameras) {}

    void PreUpdate(IRegisters&) override {
        overrides.Pop();
        cameras.SwitchToMainCamera();
    }

private:
    IOverridesManager& overrides;
    CameraView::CameraSelector& cameras;
};

struct PushOverrides final : Definition<PushOverrides, class PushOverridesInstruction> {
    OverridesData settings;

    static void Describe(Engine::Type<PushOverrides>& type) { type.Field("settings", &PushOverrides::settings); }
    std::string Description() const override { return fmt::format("OVERRIDES PUSH: <{}>", ToText(settings)); }
};

class PushOverridesInstruction final : public OneShot<PushOverrides> {
public:
    PushOverridesInstruction(const PushOverrides& definition, IOverridesManager& overrides)
        : OneShot(definition), overrides(overrides) {}

    void PreUpdate(IRegisters&) override { overrides.Push(data.settings); }

private:
    IOverridesManager& overrides;
};

struct PopOverrides final : Definition<PopOverrides, class PopOverridesInstruction> {
    std::string Description() const override { return "OVERRIDES POP"; }
};

class PopOverridesInstruction final : public OneShot<PopOverrides> {
public:
    PopOverridesInstruction(const PopOverrides& definition, IOverridesManager& overrides)
        : OneShot(definition), overrides(overrides) {}

    void PreUpdate(IRegisters&) override { overrides.Pop(); }

private:
    IOverridesManager& overrides;
};

struct PushBackInteractableOverride final
    : Definition<PushBackInteractableOverride, class PushBackInteractableOverrideInstruction> {
    bool isInteractable = false;

    static void Describe(Engine::Type<PushBackInteractableOverride>& type) {
        type.Field("isInteractable", &PushBackInteractableOverride::isInteractable);
    }
    std::string Description() const override { return fmt::format("BACK OVERRIDE PUSH: <{}>", ToText(isInteractable)); }
};

class PushBackInteractableOverrideInstruction final : public OneShot<PushBackInteractableOverride> {
public:
    PushBackInteractableOverrideInstruction(const PushBackInteractableOverride& definition,
                                            IOverridesManager& overrides)
        : OneShot(definition), overrides(overrides) {}

    void PreUpdate(IRegisters&) override { overrides.PushBackButton(data.isInteractable); }

private:
    IOverridesManager& overrides;
};

struct PopBackInteractableOverride final
    : Definition<PopBackInteractableOverride, class PopBackInteractableOverrideInstruction> {
    std::string Description() const override { return "BACK OVERRIDE POP"; }
};

class PopBackInteractableOverrideInstruction final : public OneShot<PopBackInteractableOverride> {
public:
    PopBackInteractableOverrideInstruction(const PopBackInteractableOverride& definition, IOverridesManager& overrides)
        : OneShot(definition), overrides(overrides) {}

    void PreUpdate(IRegisters&) override { overrides.PopBackButton(); }

private:
    IOverridesManager& overrides;
};

/// Shows a back arrow whose press only fires the custom back-button trigger.
struct CustomBackButtonShow final : Definition<CustomBackButtonShow, class CustomBackButtonShowInstruction> {
    std::string someString = "Nothing here";

    static void Describe(Engine::Type<CustomBackButtonShow>& type) {
        type.Field("someString", &CustomBackButtonShow::someString);
    }
    std::string Description() const override { return "BACKBUTTON Show"; }
};

class CustomBackButtonShowInstruction final : public OneShot<CustomBackButtonShow> {
public:
    CustomBackButtonShowInstruction(const CustomBackButtonShow& definition, Services::CustomBackButton& button)
        : OneShot(definition), button(button) {}

    void PreUpdate(IRegisters&) override { button.Show(); }

private:
    Services::CustomBackButton& button;
};

/// Leaves the level as finished. The script runs on until the scene is gone.
struct LevelFinish final : Definition<LevelFinish, class LevelFinishInstruction> {
    Engine::Handle<Services::LevelAsset> LevelAsset;

    static void Describe(Engine::Type<LevelFinish>& type) { type.Field("LevelAsset", &LevelFinish::LevelAsset); }
    std::string Description() const override { return "LevelFinish " + ToText(LevelAsset); }
};

class LevelFinishInstruction final : public OneShot<LevelFinish> {
public:
    LevelFinishInstruction(const LevelFinish& definition, IGameStateProxy& game) : OneShot(definition), game(game) {}

    void PreUpdate(IRegisters&) override { game.CompleteLevel(*data.LevelAsset); }

private:
    IGameStateProxy& game;
};

/// Records the level as finished and stays in it.
struct LevelMarkFinish final : Definition<LevelMarkFinish, class LevelMarkFinishInstruction> {
    Engine::Handle<Services::LevelAsset> LevelAsset;

    static void Describe(Engine::Type<LevelMarkFinish>& type) {
        type.Field("LevelAsset", &LevelMarkFinish::LevelAsset);
    }
    std::string Description() const override { return "LevelMarkFinish " + ToText(LevelAsset); }
};

class LevelMarkFinishInstruction final : public OneShot<LevelMarkFinish> {
public:
    LevelMarkFinishInstruction(const LevelMarkFinish& definition, Services::IProgressManager& progress)
        : OneShot(definition), progress(progress) {}

    void PreUpdate(IRegisters&) override { progress.MarkFinished(*data.LevelAsset); }

private:
    Services::IProgressManager& progress;
};

/// Starts the level afresh, but for the flag in its `SoftRestartVariable`.
struct SoftRestart final : Definition<SoftRestart, class SoftRestartInstruction> {
    std::string Description() const override { return "SOFT RESTART"; }
};

class SoftRestartInstruction final : public OneShot<SoftRestart> {
public:
    SoftRestartInstruction(const SoftRestart& definition, IGameStateProxy& game) : OneShot(definition), game(game) {}

    void PreUpdate(IRegisters&) override {
        Variables::SoftRestartVariable::isSoftRestart = true;
        game.ReloadLevel();
    }

private:
    IGameStateProxy& game;
};

/// Does nothing: the game loads levels by itself.
struct LevelLoad final : Definition<LevelLoad, class LevelLoadInstruction> {
    std::string Description() const override { return "LevelLoad"; }
};

class LevelLoadInstruction final : public OneShot<LevelLoad> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters&) override {}
};

/// Does nothing: the game saves levels by itself.
struct LevelSave final : Definition<LevelSave, class LevelSaveInstruction> {
    std::string Description() const override { return "LevelSave"; }
};

class LevelSaveInstruction final : public OneShot<LevelSave> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters&) override {}
};

}

void RegisterServiceTypes(Engine::TypeRegistry& types) {
    types.Add<AchievementMark>("AchievementMark");
    types.Add<AchievementInc>("AchievementInc");
    types.Add<CollectableAchievementMark>("CollectableAchievementMark");
    types.Add<CinematicStart>("CinematicStart");
    types.Add<CinematicStop>("CinematicStop");
    types.Add<PushOverrides>("PushOverrides");
    types.Add<PopOverrides>("PopOverrides");
    types.Add<PushBackInteractableOverride>("PushBackInteractableOverride");
    types.Add<PopBackInteractableOverride>("PopBackInteractableOverride");
    types.Add<CustomBackButtonShow>("CustomBackButtonShow");
    types.Add<LevelFinish>("LevelFinish");
    types.Add<LevelMarkFinish>("LevelMarkFinish");
    types.Add<SoftRestart>("SoftRestart");
    types.Add<LevelLoad>("LevelLoad");
    types.Add<LevelSave>("LevelSave");
}

}
