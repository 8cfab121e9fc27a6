#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Overrides/ServiceOverrides.h"

namespace OstrelScript::Services {
class IBackButtonService;
}

namespace OstrelScript::CameraView {

class IViewStateMachine;

/// Turns finished swipes into view commands, for whichever swipe source a scene binds to it.
class ViewInputController final : public Engine::Component {
public:
    static void Describe(Engine::Type<ViewInputController>& type);
    void Construct(IViewStateMachine& view, Services::IBackButtonService& back);

    void OnSwipeDown();
    /// The room follows the finger, so the view turns the other way.
    void OnSwipeRight();
    void OnSwipeLeft();

    bool IsRotationEnabled = true;
    bool IsBackButtonEnabled = true;

private:
    IViewStateMachine* viewStateMachine = nullptr;
    Services::IBackButtonService* backButtonService = nullptr;
};

/// The switches of the keyboard controls of a test scene. It reads no keys itself.
class DebugViewKeyboardController final : public Engine::Component {
public:
    bool IsRotationEnabled = true;
    bool IsBackButtonEnabled = true;
};

}

namespace OstrelScript::Overrides {

/// Switches rotation in both view controllers.
class RotationInputOverride final : public AbstractOverride {
public:
    RotationInputOverride(CameraView::DebugViewKeyboardController& keyboard, CameraView::ViewInputController& swipes)
        : keyboard(keyboard), swipes(swipes) {}

    std::string Name() const override { return "Rotation"; }

private:
    void SetServiceOverride(bool value) override { keyboard.IsRotationEnabled = swipes.IsRotationEnabled = value; }
    bool GetServiceOverride() const override { return keyboard.IsRotationEnabled; }

    CameraView::DebugViewKeyboardController& keyboard;
    CameraView::ViewInputController& swipes;
};

}
