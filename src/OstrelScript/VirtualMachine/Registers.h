#pragma once

#include "OstrelScript/VirtualMachine/InstructionPacket.h"

#include <vector>

namespace OstrelScript::VirtualMachine {

/// The whole state of one machine.
struct Registers final : IRegisters {
    /// The `pc` of a halted script: beyond any program.
    static constexpr int Halted = 999999;

    explicit Registers(std::vector<InstructionPacket> program) : Program(std::move(program)) {}

    void GotoLabel(std::string_view labelName) override { SetJump(FindLabel(labelName)); }
    void GotoAfterLabel(std::string_view labelName) override;
    bool IsLabelDefined(std::string_view labelName) const override { return FindLabel(labelName) >= 0; }
    void SetJump(int index) { next = index; }

    /// The entry added last, and the one to add next.
    int pc = 0;
    int next = 0;
    /// The running packet that keeps further entries from being added.
    const InstructionPacket* Blocking = nullptr;
    /// What runs, in the order of adding. An entry that is reached again while it runs is listed twice.
    std::vector<const InstructionPacket*> UpdateList;
    /// What finished in this frame.
    std::vector<const InstructionPacket*> FinishList;
    const std::vector<InstructionPacket> Program;

private:
    /// -1 when there is none.
    int FindLabel(std::string_view labelName) const;
};

}
