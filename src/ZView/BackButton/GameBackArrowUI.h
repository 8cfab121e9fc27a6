#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Services/IBackButtonService.h"
#include "ZView/Save/Saving.h"

namespace Engine {
class AnimationClip;
class AnimationPlayer;
class Button;
}

namespace OstrelScript::Overrides {
class BackButtonInputOverride;
}

namespace OstrelScript::Services {
class GlobalInputLock;
}

namespace ZView {

struct SharedData;

namespace BackButton {
struct BackButtonOverrideSignal;
}

/// The arrow that shows while there is something to go back from. The device's back key also ends up here.
class GameBackArrowUI final : public Engine::Component,
                              public OstrelScript::Services::IBackConsumer,
                              public ILevelSave {
public:
    static void Describe(Engine::Type<GameBackArrowUI>& type);
    void Construct(OstrelScript::Services::IBackButtonService& backButtons,
                   const OstrelScript::Overrides::BackButtonInputOverride& buttonInputOverride,
                   OstrelScript::Services::GlobalInputLock& inputLock, SharedData& sharedData,
                   OstrelScript::Services::HardwareBackButtonSignal& backButtonSignal, IGuidRepository& guids);

    /// Also while the arrow is hidden.
    bool CanGoBack() const override { return Owner().IsActiveSelf(); }
    void GoBack() override;

    void OnBackButtonStatus(bool show);
    void SetOverride(const BackButton::BackButtonOverrideSignal& signal);
    void Show();
    void Hide();

    void UpdateLevelData(LevelData& levelData, const IGuidRepository& guids) override;
    /// The arrow itself follows with the next status of the back-button service.
    void LoadFromLevelData(const LevelData& levelData, const IGuidRepository& guids) override;

private:
    void Refresh();

    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::SceneObject> arrow;
    Engine::Handle<Engine::AnimationPlayer> animationPlayer;
    Engine::Handle<Engine::AnimationClip> appearClip;

    OstrelScript::Services::IBackButtonService* backButtonService = nullptr;
    const OstrelScript::Overrides::BackButtonInputOverride* inputOverride = nullptr;
    OstrelScript::Services::GlobalInputLock* globalInputLock = nullptr;
    Engine::Subscriptions subscriptions;
    /// There is something to go back from.
    bool isShown = false;
    /// An override keeps the arrow hidden.
    bool isShowOverride = false;
    bool isInteractable = true;
};

}
