#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "OstrelScript/IBlackScreenBehaviour.h"

namespace Engine {
class UIImage;
}

namespace Porvan::Menu {

/// Fades from black whenever its object becomes active, then deactivates it.
class BlackScreenBehaviour final : public Engine::Component, public IBlackScreenBehaviour {
public:
    static void Describe(Engine::Type<BlackScreenBehaviour>& type);

    void Activate() override { Owner().SetActive(true); }

private:
    void OnEnable() override { StartRoutine(Fade()); }
    Engine::Routine Fade();

    Engine::Handle<Engine::UIImage> blackScreen;
    float fadeTime = 1;
};

/// Shows that the game is waiting for something.
class ActivityIndicatorBehaviour final : public Engine::Component {
public:
    // Not on creation, which would undo the first `Show` of a template that starts inactive.
    void Construct() { Hide(); }

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    bool IsShown() const { return Owner().IsActiveSelf(); }
};

}

namespace Porvan {

class IErrorMessagePopup {
public:
    virtual ~IErrorMessagePopup() = default;

    virtual void GenericSaveError() = 0;
    virtual void NoFreeSpaceSaveError() = 0;
    /// Tells the player that a room, or the level-select scene, could not be loaded. It outlasts the scene.
    virtual void RoomNotOpened() = 0;
};

class ErrorMessagePopup final : public Engine::Component, public IErrorMessagePopup {
public:
    static void Describe(Engine::Type<ErrorMessagePopup>& type);

    void GenericSaveError() override { Engine::Log::Info("ErrorPopup: GenericSaveError"); }
    void NoFreeSpaceSaveError() override { Engine::Log::Info("ErrorPopup: NoFreeSpaceSaveError"); }
    void RoomNotOpened() override;

private:
    /// A notice that hides itself.
    Engine::Handle<Engine::SceneObject> roomNotOpened;
};

}
