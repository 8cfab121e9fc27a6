/*
 * Picks a flag's starting value: the one carried over a soft restart first, then the default
 * unless a save was loaded.
 */
#include "OstrelScript/Variables/SoftRestartVariable.h"

namespace OstrelScript::Variables {

void SoftRestartVariable::OnCreate() {
    if (std::exchange(isSoftRestart, false))
        SetValue(softRestartValue);
    else if (setDefaultValue && !wasLoaded)
        SetValue(defaultValue);
    // Subscribed last, so the starting value is not itself recorded.
    changed = OnValueChanged.Subscribe([](bool newValue) { softRestartValue = newValue; });
}

}
