#pragma once

#include "Engine/Math/Math.h"

namespace Engine {
class Transform;
}

namespace OstrelScript::Triggers {
class FloatingChoiceTrigger;
}

namespace OstrelScript {

/// Shows a trigger's choices in a bubble where the player last tapped.
class IFloatingChoice {
public:
    virtual ~IFloatingChoice() = default;

    /// The bubble follows `target`, or the previous one when that is null.
    virtual void Show(Engine::Transform* target, Triggers::FloatingChoiceTrigger& choiceTrigger) = 0;

    /// A world point, which triggers set before they fire.
    Engine::Vector3 LastTapPosition;
};

}
