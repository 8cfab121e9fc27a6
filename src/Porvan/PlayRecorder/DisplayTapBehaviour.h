/*
 * Declares the overlay that listens to a RecordPlayerService while enabled. ShowPoint takes a
 * world position and converts it through the camera selector, so callers need not know the screen.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
class UIImage;
}

namespace OstrelScript::CameraView {
class CameraSelector;
}

namespace Porvan::PlayRecorder {
class RecordPlayerService;
}

namespace Porvan::Menu {

/// Shows for a moment where a replayed touch landed, and the kind of each replayed event.
class DisplayTapBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<DisplayTapBehaviour>& type);
    // Must run before the first OnEnable, which subscribes through the stored player.
    void Construct(const OstrelScript::CameraView::CameraSelector& cameras, PlayRecorder::RecordPlayerService& player);

    void ShowPoint(const Engine::Vector3& worldPoint);
    void ShowText(const std::string& message);

private:
    void OnEnable() override;
    void OnStart() override;
    // Pairs with OnEnable: without it, disabling and enabling again would leave two subscriptions
    // per event.
    void OnDisable() override { subscriptions.clear(); }

    // Their owning objects are switched on and off, not this component's.
    Engine::Handle<Engine::UIImage> point;
    Engine::Handle<Engine::Text> text;

    const OstrelScript::CameraView::CameraSelector* cameraSelector = nullptr;
    PlayRecorder::RecordPlayerService* playerService = nullptr;
    Engine::Subscriptions subscriptions;
};

}
