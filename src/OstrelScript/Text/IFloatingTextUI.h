#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "OstrelScript/UI/FollowOnCanvas.h"

namespace OstrelScript::Text {

struct TextSettings;

/// The component of the floating text template that shows a remark.
class IFloatingTextUI : public virtual IVisibility {
public:
    virtual void Initialize(const TextSettings& settings, const CameraView::CameraSelector& cameraSelector) = 0;
    /// Replaces what is showing, and follows the locale. It stays for `duration` seconds at `worldPosition`, and moves
    /// with `target`.
    virtual void ShowText(const Engine::LocalizedString& text, float duration, Engine::Transform* target,
                          const Engine::Vector3& worldPosition) = 0;
};

}
