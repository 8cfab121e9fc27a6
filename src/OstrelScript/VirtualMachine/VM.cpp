/*
 * Carries a script program forward frame by frame through one set of registers. `next` chooses the
 * entry to add, `UpdateList` holds what is stepped, and `FinishList` collects what is to be
 * dropped once stepping is over. Both lists point into the constant `Program`, so packets are
 * compared by address. Jumps only change `next` and take effect at the next addition. Loading
 * saved data empties the lists and may happen in the middle of a step.
 */
#include "OstrelScript/VirtualMachine/VM.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/SceneObject.h"

namespace OstrelScript::VirtualMachine {

void Registers::GotoAfterLabel(std::string_view labelName) {
    const int index = FindLabel(labelName);
    // A label at 4 continues at 5. A missing one stays -1, which `AddEntry` turns into a halt;
    // adding 1 would give 0 and start the script over.
    SetJump(index < 0 ? index : index + 1);
}

int Registers::FindLabel(std::string_view labelName) const {
    const auto found = std::ranges::find_if(Program, [&](const InstructionPacket& packet) {
        return packet.label && packet.label->LabelName() == labelName;
    });
    // If several labels share a name, the first one wins.
    return found != Program.end() ? static_cast<int>(found - Program.begin()) : -1;
}

void VMData::Describe(Engine::Type<VMData>& type) {
    type.Field("pc", &VMData::pc)
        .Field("newState", &VMData::newState)
        .Field("oldState", &VMData::oldState)
        .Field("firstEnable", &VMData::firstEnable);
}

std::string VMData::ToString() const {
    return fmt::format("RegistersData: pc = {}", pc);
}

VM::VM(std::vector<InstructionPacket> program, const Engine::SceneObject& owner)
    : registers(std::move(program)), owner(owner) {
    const auto canRun = [](const InstructionPacket& packet) { return packet.update || packet.delayed; };
    const auto mostRunning = static_cast<std::size_t>(std::ranges::count_if(registers.Program, canRun));
    registers.UpdateList.reserve(mostRunning);
    registers.FinishList.reserve(mostRunning);
}

void VM::UpdateFrame(float dt) {
    // Asked before adding, because afterwards the script may be blocked or at its end; the event
    // below depends on the earlier answer.
    const bool executedInstruction = CanAdd();
    if (executedInstruction)
        AddEntries();

    try {
        StepRunning(dt);
    } catch (...) {
        // Or what finished before the failure would act a second time.
        Retire();
        throw;
    }
    if (!registers.FinishList.empty())
        Retire();

    if (executedInstruction)
        OnInstantTransition.Raise();
    // Comes after retiring, so that entries finished in this frame no longer count as running.
    ReportTransition();
}

void VM::AddEntries() {
    for (int added = 0; CanAdd(); ++added) {
        // The limit itself may be reached; only a further addition halts the script. The halted
        // `pc` keeps `CanAdd` false in later frames, while entries already running are still
        // stepped.
        if (added == MaxEntriesPerFrame) {
            Engine::Log::Error(owner, "Error::OstrelScript::{} pc={} loops without waiting and is halted", owner.Name(),
                               registers.pc);
            registers.pc = Registers::Halted;
            return;
        }
        AddEntry();
    }
}

void VM::AddEntry() {
    registers.pc = registers.next < 0 ? Registers::Halted : registers.next;
    // Running off the end leaves `pc` at the program's size, or at `Halted`, and both stop further
    // additions.
    if (registers.pc >= std::ssize(registers.Program))
        return;
    // Set before the instruction is called, so that a jump it makes overrides this, and a throw
    // leaves the script past this entry.
    registers.next = registers.pc + 1;

    const InstructionPacket& packet = registers.Program[static_cast<std::size_t>(registers.pc)];
    if (!packet.Instruction)
        throw ZScriptException("Error::OstrelScript::{} pc={} Insturction is null", owner.Name(), registers.pc);

    packet.Instruction->DataUpdate();
    // A background entry that is reached again replaces its earlier listing instead of running
    // twice.
    if (packet.isBackground)
        std::erase(registers.UpdateList, &packet);
    if (packet.update || packet.delayed)
        registers.UpdateList.push_back(&packet);
    // Only an entry with an update can block; one that merely waits out a delay lets the script go
    // on.
    if (packet.update && packet.update->IsBlocking())
        registers.Blocking = &packet;
    if (packet.preUpdate)
        packet.preUpdate->PreUpdate(registers);
}

void VM::StepRunning(float dt) {
    // By index: an instruction may load a state, which empties the list.
    for (std::size_t i = 0; i < registers.UpdateList.size(); ++i) {
        // Refers to the packet in `Program`, not to the list slot, so it stays valid if the update
        // empties the list.
        const InstructionPacket& packet = *registers.UpdateList[i];
        const bool isTimeOut = packet.AdvanceTime(dt);
        if (isTimeOut)
            registers.FinishList.push_back(&packet);

        if (packet.update) {
            // The update runs even in the frame where time is out. The second test keeps the
            // packet from being entered twice, which could retire another listing of the same
            // entry.
            if (packet.update->Update(registers) && !isTimeOut)
                registers.FinishList.push_back(&packet);
        } else if (isTimeOut) {
            // No null check is needed: a listed packet has an update or a delayed part, and this
            // one has no update.
            packet.delayed->DelayedStart();
        }
    }
}

void VM::Retire() {
    for (const InstructionPacket* packet : registers.FinishList) {
        // Removes one listing per finish, so a repeated entry keeps its other one. The packet may
        // also be gone already, if its own update loaded a state.
        if (const auto listed = std::ranges::find(registers.UpdateList, packet); listed != registers.UpdateList.end())
            registers.UpdateList.erase(listed);
        if (packet == registers.Blocking)
            registers.Blocking = nullptr;
    }
    registers.FinishList.clear();
}

void VM::ReportTransition() {
    const bool isBusy = std::ranges::any_of(registers.UpdateList, [this](const InstructionPacket* packet) {
        // A wait for the player is ignored only while it is the blocking entry; anything else in
        // the foreground makes the machine busy.
        return !packet->isBackground && !(packet->isPlayerWait && packet == registers.Blocking);
    });
    // Raises an event only when the busy state changes, so several busy frames in a row give one
    // start.
    if (std::exchange(inTransition, isBusy) != isBusy)
        (isBusy ? OnTransitionStart : OnTransitionEnd).Raise();
}

void VM::SetData(const VMData& data) {
    for (const InstructionPacket* packet : registers.UpdateList) {
        // Running instructions are told before the lists forget them; an entry listed twice is
        // told twice.
        if (packet->update)
            packet->update->RemoveInstruction();
    }
    registers.UpdateList.clear();
    registers.FinishList.clear();
    registers.Blocking = nullptr;

    Engine::Log::Info("SetData:: pc={} data.pc={}", registers.pc, data.pc);
    // `pc` too, so that a snapshot before the next frame does not lose the place.
    registers.pc = registers.next = data.pc;
}

std::optional<int> VM::GetBlockingIndex() const {
    // Reports the index in the preprocessed script, which need not be the position in `Program`.
    return registers.Blocking ? std::optional(registers.Blocking->OriginIndex) : std::nullopt;
}

std::vector<int> VM::GetRunning() const {
    std::vector<int> running;
    for (const InstructionPacket* packet : registers.UpdateList)
        running.push_back(packet->OriginIndex);
    return running;
}

}
