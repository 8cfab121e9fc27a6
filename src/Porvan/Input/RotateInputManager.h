#pragma once

#include "Engine/Core/Event.h"
#include "OstrelScript/Services/UpdateService.h"
#include "Porvan/Input/Swipe.h"

#include <optional>

namespace Engine {
class InputAction;
class InputActionAsset;
}

namespace OstrelScript {
class IInputBehaviour;
}

namespace OstrelScript::CameraView {
class IViewStateMachine;
}

namespace OstrelScript::Inventory {
class IInventorySubset;
}

namespace OstrelScript::Services {
class EscService;
}

namespace Porvan::Input {

/// Turns the room with a finger: a drag turns it by hand and a swipe by a quarter. A contact that lasts or wanders
/// stops being a tap.
class RotateInputManager final : public OstrelScript::IUpdateReceiver, public Engine::IDisposable {
public:
    RotateInputManager(Engine::InputActionAsset& actions, OstrelScript::CameraView::IViewStateMachine& viewStateMachine,
                       OstrelScript::Services::UpdateService& updateService,
                       const OstrelScript::CameraView::ViewSettings& viewSettings,
                       OstrelScript::IInputBehaviour& inputBehaviour,
                       const OstrelScript::Inventory::IInventorySubset& inventory,
                       const OstrelScript::Services::EscService& menus, const Engine::Time& time);

    bool EnableUpdate() const override { return true; }
    void UpdateTick(float dt) override;
    void Dispose() override { subscriptions.clear(); }

    void SwipeLeft();
    void SwipeRight();

private:
    struct Contact {
        /// Recorded in the contact's first frame, unless the item display or a menu is open.
        std::optional<ContactPoint> start;
        float lastX = 0;
        bool mayBeTap = true;
        /// It has moved sideways, and drives the rotation.
        bool isMove = false;
    };

    void OnContactStart();
    void OnContactEnd(bool isRelease);
    ContactPoint Now() const;

    const Engine::InputAction& position;
    OstrelScript::CameraView::IViewStateMachine& viewStateMachine;
    const OstrelScript::CameraView::ViewSettings& viewSettings;
    OstrelScript::IInputBehaviour& inputBehaviour;
    const OstrelScript::Inventory::IInventorySubset& inventory;
    const OstrelScript::Services::EscService& menus;
    const Engine::Time& time;
    Engine::Subscriptions subscriptions;
    std::optional<Contact> contact;
};

}
