/*
 * Describes the fields of the waiting instructions, builds their display texts, and holds the
 * longer steps of the trigger waits. These steps have a fixed order: Subscribe starts the
 * listening, Accept judges a firing and stores what it brought, and Finish jumps by what was
 * stored. Accept runs while the trigger is firing and gets no registers, so a jump has to wait for
 * Finish.
 */
#include "OstrelScript/Instructions/FlowControl/Waits.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/Scene.h"
#include "OstrelScript/Instructions/FlowControl/Types.h"

namespace OstrelScript::Instructions {

using Engine::Type;

void TriggerLabelTuple::Describe(Type<TriggerLabelTuple>& type) {
    type.Field("Trigger", &TriggerLabelTuple::Trigger).Field("Label", &TriggerLabelTuple::Label);
}

std::string TriggerLabelTuple::ToString() const {
    return fmt::format("{}→{}", ToText(Trigger), Label);
}

}

namespace OstrelScript::Instructions::FlowControl {

using Inventory::InventoryItem;
using Triggers::ITriggerSource;

void WaitForSeconds::Describe(Type<WaitForSeconds>& type) {
    type.Field("duration", &WaitForSeconds::duration);
}

std::string WaitForSeconds::Description() const {
    return fmt::format("WAIT {} s", ToText(duration));
}

void WaitForVarSeconds::Describe(Type<WaitForVarSeconds>& type) {
    type.Field("duration", &WaitForVarSeconds::duration);
}

std::string WaitForVarSeconds::Description() const {
    return fmt::format("WAIT <{}> s", ToText(duration));
}

void WaitForTrigger::Describe(Type<WaitForTrigger>& type) {
    type.Field("Trigger", &WaitForTrigger::Trigger);
}

std::string WaitForTrigger::Description() const {
    return fmt::format("WAIT for <{}>", ToText(Trigger));
}

// Inactive objects are searched too, so a trigger that is switched on only later can be picked.
// The pointers are borrowed from the scene and hold only as long as the components exist.
std::vector<std::pair<std::string, ITriggerSource*>> WaitForTrigger::GetTriggers(const Engine::Scene& scene) {
    std::vector<std::pair<std::string, ITriggerSource*>> triggers;
    // The trigger interface is not itself a component, so the cast goes across to the component
    // that implements it, and throws if there is none. An owner with the path Room/Door is listed
    // as /Room/Door.
    for (ITriggerSource* trigger : scene.FindComponents<ITriggerSource>(Engine::Inactive::Include))
        triggers.emplace_back("/" + dynamic_cast<Engine::Component&>(*trigger).Owner().Path(), trigger);
    return triggers;
}

void WaitForChoice::Describe(Type<WaitForChoice>& type) {
    type.Field("LabelChoice", &WaitForChoice::LabelChoice);
}

std::string WaitForChoice::Description() const {
    return fmt::format("WAIT for choice <{}>", ToText(LabelChoice));
}

bool WaitForChoiceInstruction::Accept(ITriggerSource&, const InventoryItem*) {
    // Kept as text from the moment of firing, so a choice changed before Finish runs counts only
    // if it fires again.
    chosenLabel = data.LabelChoice->GetChoice();
    return true;
}

void WaitTriggerSwitch::Describe(Type<WaitTriggerSwitch>& type) {
    type.Field("SwitchList", &WaitTriggerSwitch::SwitchList);
}

std::string WaitTriggerSwitch::Description() const {
    std::string text = "WAIT SWITCH";
    for (const TriggerLabelTuple& entry : SwitchList)
        text += " <" + entry.ToString() + ">";
    return text;
}

void WaitTriggerSwitchInstruction::Subscribe() {
    // An entry without a trigger makes this fail, and DataUpdate then drops the triggers before
    // it, so the list is awaited as a whole or not at all.
    for (const TriggerLabelTuple& entry : data.SwitchList)
        Listen(*entry.Trigger);
}

bool WaitTriggerSwitchInstruction::Accept(ITriggerSource& sender, const InventoryItem*) {
    // The sender is matched by identity. With A→Left and B→Right, a firing of B stores the second
    // entry and Finish jumps to Right. A trigger listed twice takes the label of its first entry.
    for (const TriggerLabelTuple& entry : data.SwitchList) {
        if (entry.Trigger.Get() == &sender) {
            fired = &entry;
            return true;
        }
    }
    // A sender outside the list does not end the wait and leaves `fired` as it was.
    return false;
}

void WaitTriggerSwitchRandom::Describe(Type<WaitTriggerSwitchRandom>& type) {
    type.Field("Trigger", &WaitTriggerSwitchRandom::Trigger).Field("labelList", &WaitTriggerSwitchRandom::labelList);
}

std::string WaitTriggerSwitchRandom::Description() const {
    return fmt::format("WAIT for <{}>, GOTO one of <{}>", ToText(Trigger), fmt::join(labelList, ", "));
}

void WaitTriggerSwitchRandomInstruction::Finish(IRegisters& registers) {
    // The draw is made when the wait ends, so a script that comes by again gets a new one. For
    // three labels the bounds are 0 and 3: the upper one is the count, not the last position,
    // which is 2.
    const int pick = random.Range(0, static_cast<int>(data.labelList.size()));
    registers.GotoLabel(Engine::At(data.labelList, pick, "WaitTriggerSwitchRandom.labelList"));
}

void RegisterWaitTypes(Engine::TypeRegistry& types) {
    types.Add<WaitForSeconds>("WaitForSeconds");
    types.Add<WaitForVarSeconds>("WaitForVarSeconds");
    types.Add<WaitForViewChange>("WaitForViewChange");
    types.Add<WaitForTrigger>("WaitForTrigger");
    types.Add<WaitForChoice>("WaitForChoice");
    types.Add<WaitTriggerSwitch>("WaitTriggerSwitch");
    types.Add<WaitTriggerSwitchRandom>("WaitTriggerSwitchRandom");
}

}
