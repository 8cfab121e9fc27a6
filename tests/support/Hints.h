#pragma once

#include "OstrelScript/Hints/HintsBehaviour.h"
#include "support/TestWorld.h"

namespace Testing {

/// The name of the step that the running level would give a hint for; empty past the last one.
inline std::string CurrentHint(TestWorld& world) {
    const Porvan::Hints::Hint* hint = world.Resolve<Porvan::Hints::HintsBehaviour>().GetCurrentHint();
    return hint ? hint->hintName : "";
}

}
