/*
 * Describes the override record for reflection, gives it a text form, and holds the one setter
 * that the service overrides share.
 */
#include "Engine/Reflection/Type.h"
#include "OstrelScript/Overrides/IOverridesManager.h"
#include "OstrelScript/Overrides/ServiceOverrides.h"
#include "OstrelScript/Values/Text.h"

namespace OstrelScript::Overrides {

void OverridesData::Describe(Engine::Type<OverridesData>& type) {
    type.Field("source", &OverridesData::source)
        .Field("inventory", &OverridesData::inventory)
        .Field("input", &OverridesData::input)
        .Field("backButton", &OverridesData::backButton);
}

// Leaves out `source`.
std::string OverridesData::ToString() const {
    return fmt::format("inventory: {}, input: {}, backButton: {}", ToText(inventory), ToText(input),
                       ToText(backButton));
}

// Stores before raising, so a handler that asks a flag override already sees the new value. The
// event carries the argument, not a value read back.
void AbstractOverride::SetEnabled(bool value) {
    SetServiceOverride(value);
    OnOverrideChange.Raise(value);
}

}
