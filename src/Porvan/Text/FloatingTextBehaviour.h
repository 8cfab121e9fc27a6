#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"
#include "OstrelScript/Text/IFloatingTextUI.h"

namespace Engine {
class RectTransform;
class Screen;
class Text;
}

namespace Porvan::Text {

/// A plain remark for a template that needs no links: on a screen canvas it finds the objects "FloatingPanel" and
/// "FloatingTextLabel" by name. It stays where it was shown, moved sideways as far as it must be to fit the screen.
class FloatingTextBehaviour final : public Engine::Component, public OstrelScript::Text::IFloatingTextUI {
public:
    void Construct(const Engine::Screen& display) { screen = &display; }

    void Initialize(const OstrelScript::Text::TextSettings& settings,
                    const OstrelScript::CameraView::CameraSelector& cameras) override;
    void ShowText(const Engine::LocalizedString& text, float duration, Engine::Transform* target,
                  const Engine::Vector3& worldPosition) override;
    bool IsShowing() const override;
    void Hide() override;

private:
    void OnLateUpdate() override;
    void OnGeometryChanged(const Engine::Rect& newRect);

    const Engine::Screen* screen = nullptr;
    const OstrelScript::CameraView::CameraSelector* cameraSelector = nullptr;
    Engine::Handle<Engine::RectTransform> floatingPanel;
    Engine::Handle<Engine::Text> label;
    /// The panel on screen, when it was last looked at.
    Engine::Rect oldRect;
    float timeLeft = 0;
};

}
