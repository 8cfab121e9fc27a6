#pragma once

#include "OstrelScript/Hints/HintVariables.h"
#include "OstrelScript/Hints/HintsBehaviour.h"
#include "support/TestWorld.h"

namespace Testing {

/// The name of the step that the running level would give a hint for; empty past the last one, or without hints.
inline std::string CurrentHint(TestWorld& world) {
    auto* hints = world.GetScene().Scope().TryResolve<Porvan::Hints::HintsBehaviour>();
    const Porvan::Hints::Hint* hint = hints ? hints->GetCurrentHint() : nullptr;
    return hint ? hint->hintName : "";
}

/// Whether the running level's hints have a flag of that name and it is set.
inline bool HintFlag(TestWorld& world, std::string_view name) {
    auto* hints = world.GetScene().Scope().TryResolve<Porvan::Hints::HintsBehaviour>();
    const auto* flag = hints ? hints->variables->GetBoolVariable(name) : nullptr;
    return flag && flag->Value();
}

}
