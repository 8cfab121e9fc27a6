/*
 * Turns a script into a machine ready to run: the preprocessor rewrites the definitions first,
 * because it changes their number and places, then one instruction is made from each that remains.
 */
#include "OstrelScript/VirtualMachine/VirtualMachineFactory.h"

#include "OstrelScript/ZScript/ScriptPreProcessor.h"
#include "OstrelScript/ZScript/ZScriptObject.h"

namespace OstrelScript::VirtualMachine {

std::unique_ptr<VM> VirtualMachineFactory::Create(Instructions::Script& script,
                                                  const std::vector<Instructions::Script>& subScript,
                                                  ZScript::ZScriptObject& owner) const {
    ZScript::ScriptPreProcessor(owner, script, subScript).Process();

    std::vector<InstructionPacket> program;
    program.reserve(script.size());
    // The size before the append is the packet's own index, so the third definition gets 2.
    for (const auto& definition : script)
        program.emplace_back(instructions.Create(definition.get()), static_cast<int>(program.size()));
    return std::make_unique<VM>(std::move(program), owner.Owner());
}

}
