/*
 * Finds out by casting which interfaces an instruction has and keeps the results as pointers and
 * flags, so that running it needs no further casts. The pointers lead into the instruction that
 * the packet owns and stay valid when the packet is moved.
 */
#include "OstrelScript/VirtualMachine/InstructionPacket.h"

#include "Engine/Core/TypeName.h"

#include <fmt/format.h>

namespace OstrelScript::VirtualMachine {

using namespace Instructions;

InstructionPacket::InstructionPacket(std::unique_ptr<IInstruction> instruction, int originIndex)
    : OriginIndex(originIndex), Instruction(std::move(instruction)) {
    IInstruction* object = Instruction.get();
    // Casting a null pointer gives null, so an empty packet ends up with no abilities.
    update = dynamic_cast<IUpdate*>(object);
    preUpdate = dynamic_cast<IPreUpdate*>(object);
    delayed = dynamic_cast<IDelayed*>(object);
    label = dynamic_cast<ILabelInstruction*>(object);
    isPlayerWait = dynamic_cast<IPlayerWait*>(object) != nullptr;
    isBackground = dynamic_cast<IBackground*>(object) != nullptr;

    // At most one clock is chosen, in this order. A timing also counts as the duration, which lets
    // `ToString` show its progress.
    if (auto* windowed = dynamic_cast<ITiming*>(object))
        duration = timing = &windowed->TimeData();
    else if (auto* timed = dynamic_cast<IDuration*>(object))
        duration = &timed->TimeData();
    else if (delayed)
        delay = &delayed->Delay();
}

std::string InstructionPacket::ToString() const {
    if (!Instruction)
        return "InstructionPacket(Empty)";
    const IInstruction& object = *Instruction;
    const std::string name = Engine::TypeName(typeid(object));
    // With 0.5 elapsed of 2.5, the name is followed by "(0.50/2.5)".
    return duration ? fmt::format("{} ({:.2f}/{})", name, duration->elapsed, duration->duration) : name;
}

}
