#pragma once

#include "OstrelScript/Instructions/InstructionFactory.h"
#include "OstrelScript/VirtualMachine/VM.h"

namespace OstrelScript::ZScript {
class ZScriptObject;
}

namespace OstrelScript::VirtualMachine {

class VirtualMachineFactory {
public:
    explicit VirtualMachineFactory(Instructions::InstructionFactory& instructions) : instructions(instructions) {}

    /// Preprocesses `script` in place. It must outlive the machine, whose instructions read it.
    std::unique_ptr<VM> Create(Instructions::Script& script, const std::vector<Instructions::Script>& subScript,
                               ZScript::ZScriptObject& owner) const;

private:
    Instructions::InstructionFactory& instructions;
};

}
