#include "OstrelScript/Instructions/FlowControl/TriggerWait.h"

namespace OstrelScript::Instructions::FlowControl {

void TriggerWait::DataUpdate() {
    isTriggerSet = false;
    try {
        Subscribe();
    } catch (...) {
        // The wait will not run, so the triggers before a missing one must not stay awaited.
        RemoveInstruction();
        throw;
    }
}

void TriggerWait::RemoveInstruction() {
    for (const auto& trigger : triggers) {
        if (trigger)
            trigger->Remove(handler);
    }
    triggers.clear();
}

void TriggerWait::Listen(Triggers::ITriggerSource& trigger) {
    triggers.emplace_back(trigger);
    trigger.Register(handler);
}

bool TriggerWait::End(IRegisters& registers) {
    RemoveInstruction();
    // A jump that fails is then reported once, not in every frame.
    isTriggerSet = false;
    Finish(registers);
    return true;
}

}
