#pragma once

#include "Engine/Math/Math.h"

namespace OstrelScript::Text {

/// Anchors the choice bubble where the player last tapped.
class FloatingChoiceService {
public:
    /// A world point, which triggers set before they fire.
    Engine::Vector3 LastTapPosition;
};

}
