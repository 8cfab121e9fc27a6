#pragma once

#include "Engine/Math/Math.h"

#include <string>

namespace Engine {
class Transform;
}

namespace OstrelScript {

/// Shows a short remark where the player last tapped.
class IFloatingText {
public:
    virtual ~IFloatingText() = default;

    /// `term` is already localised. The remark follows `target`, or the previous one when that is null.
    virtual void Show(const std::string& term, Engine::Transform* target) = 0;

    /// A world point, which triggers set before they fire.
    Engine::Vector3 LastTapPosition;
};

}
