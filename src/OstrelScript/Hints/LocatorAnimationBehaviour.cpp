/*
 * Turns game time into the scale of a pulsing marker and applies it to the component's own object
 * at every update.
 */
#include "OstrelScript/Hints/LocatorAnimationBehaviour.h"

#include "Engine/Core/Time.h"
#include "OstrelScript/Easing.h"

namespace Porvan::Hints {

float LocatorPulse(double time) {
    // The fraction is taken in double, because a long running time would lose its fine steps in
    // float.
    const auto phase = static_cast<float>(time - std::floor(time));
    // Phases 0.25 and 0.75 both ease 0.25, so the marker grows back just as it shrank.
    return 1 - OstrelScript::Easing::Circular::InOut(0.5f - std::abs(phase - 0.5f));
}

void LocatorAnimationBehaviour::OnUpdate() {
    GetTransform().SetLocalScale(Engine::Vector3(LocatorPulse(GetTime().Now())));
}

}
