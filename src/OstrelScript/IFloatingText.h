#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Math/Math.h"

namespace Engine {
class Transform;
}

namespace OstrelScript {

/// Shows a short remark where the player last tapped.
class IFloatingText {
public:
    virtual ~IFloatingText() = default;

    /// The remark follows the locale, and `target`, or the previous one when that is null.
    virtual void Show(const Engine::LocalizedString& term, Engine::Transform* target) = 0;

    /// A world point, which triggers set before they fire.
    Engine::Vector3 LastTapPosition;
};

}
