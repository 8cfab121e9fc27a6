#pragma once

#include "Engine/Scene/Component.h"

namespace Porvan::Hints {

/// The size of a hint marker at that game time: from 1 down to a half and back, once a second.
float LocatorPulse(double time);

/// The pulsing marker of an inventory cell.
class LocatorAnimationBehaviour final : public Engine::Component {
public:
    void SetLocatorActive(bool isActive) { Owner().SetActive(isActive); }

private:
    void OnUpdate() override;
};

}
