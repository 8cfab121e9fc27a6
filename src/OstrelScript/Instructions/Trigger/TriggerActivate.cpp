/*
 * Lets a script set off a trigger itself. The definition holds a handle to any ITriggerSource, and
 * the instruction calls Activate on it once in PreUpdate, without waiting for what follows.
 */
#include "OstrelScript/Instructions/Trigger/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/Triggers/ITriggerSource.h"

namespace OstrelScript::Instructions::Trigger {

namespace {

/// Fires a trigger as if the player had used it, without an item.
struct TriggerActivate final : Definition<TriggerActivate, class TriggerActivateInstruction> {
    // A handle to the interface, so any kind of source fits; it must be set when the instruction
    // runs.
    Engine::Handle<Triggers::ITriggerSource> TriggerSource;

    static void Describe(Engine::Type<TriggerActivate>& type) {
        type.Field("TriggerSource", &TriggerActivate::TriggerSource);
    }
    std::string Description() const override { return fmt::format("TRIGR Activate \t<{}>", ToText(TriggerSource)); }
};

class TriggerActivateInstruction final : public OneShot<TriggerActivate> {
public:
    using OneShot::OneShot;

    // The null stands for the item that a player might have used on the trigger.
    void PreUpdate(IRegisters&) override { data.TriggerSource->Activate(nullptr); }
};

}

void RegisterTriggerTypes(Engine::TypeRegistry& types) {
    types.Add<TriggerActivate>("TriggerActivate");
}

}
