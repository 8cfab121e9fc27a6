#pragma once

#include "OstrelScript/Instructions/Instruction.h"

#include <memory>

namespace OstrelScript::VirtualMachine {

/// One entry of a program, with what its instruction can do worked out once.
struct InstructionPacket {
    /// The instruction may be null.
    InstructionPacket(std::unique_ptr<Instructions::IInstruction> instruction, int originIndex);

    /// Advances the instruction's clock, if it has one, and says whether its time is out.
    bool AdvanceTime(float dt) const {
        if (timing)
            return timing->Advance(dt);
        if (duration)
            return duration->Advance(dt);
        return delay && delay->Advance(dt);
    }

    std::string ToString() const;

    Instructions::IUpdate* update = nullptr;
    Instructions::TimingData* timing = nullptr;
    Instructions::DurationData* duration = nullptr;
    Instructions::DelayData* delay = nullptr;
    bool isPlayerWait = false;
    bool isBackground = false;
    /// The entry's index in the preprocessed script.
    int OriginIndex;
    std::unique_ptr<Instructions::IInstruction> Instruction;
    Instructions::IPreUpdate* preUpdate = nullptr;
    Instructions::IDelayed* delayed = nullptr;
    const Instructions::ILabelInstruction* label = nullptr;
};

}
