#pragma once

#include "OstrelScript/Instructions/Instruction.h"
#include "OstrelScript/Triggers/ITriggerSource.h"

namespace OstrelScript::Instructions::FlowControl {

/// Blocks until a trigger fires. The firing is only noted; the script sees it at its next step.
/// A kind that leaves the level free to be saved also derives from `IPlayerWait`.
class TriggerWait : public IInstruction, public IUpdate {
public:
    void DataUpdate() final;
    bool Update(IRegisters& registers) final { return isTriggerSet && End(registers); }
    void RemoveInstruction() final;
    bool IsBlocking() const final { return true; }

protected:
    void Listen(Triggers::ITriggerSource& trigger);

private:
    /// Calls `Listen` with each trigger to wait for.
    virtual void Subscribe() = 0;
    /// Notes what a firing brought, and says whether it ends the wait.
    virtual bool Accept(Triggers::ITriggerSource& sender, const Inventory::InventoryItem* item) = 0;
    /// Makes the jump, if the kind has one.
    virtual void Finish(IRegisters& /*registers*/) {}

    bool End(IRegisters& registers);

    bool isTriggerSet = false;
    std::vector<Engine::Handle<Triggers::ITriggerSource>> triggers;
    Triggers::TriggerEventHandler handler{
        [this](Triggers::ITriggerSource& sender, const Inventory::InventoryItem* item) {
            isTriggerSet |= Accept(sender, item);
        }};
};

}
