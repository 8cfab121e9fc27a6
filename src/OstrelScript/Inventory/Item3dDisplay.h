#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace OstrelScript::Inventory {

/// Shows one inventory item in front of a camera of its own.
class Item3dDisplay final : public Engine::Component {
public:
    /// True as a zoom sets out, false as it comes to rest.
    Engine::Event<bool> OnInTransitionChanged;
};

}
