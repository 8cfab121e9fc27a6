/*
 * Turns an authored entry into its runtime instruction, injecting services first. A directive that
 * gets this far throws.
 */
#include "OstrelScript/Instructions/InstructionFactory.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "OstrelScript/Instructions/Instruction.h"

namespace OstrelScript::Instructions {

std::unique_ptr<IInstruction> Directive::MakeInstruction(Engine::Container&) const {
    throw Engine::Error("{} cannot run: it should have been replaced before the script was built", DebugName());
}

std::unique_ptr<IInstruction> InstructionFactory::Create(IInstructionDefinition* instData) const {
    if (!instData) {
        Engine::Log::Error("Instruction data is null");
        return nullptr;
    }
    // Inject must come first, because MakeInstruction is const and may read what Inject stored.
    // IInject is unrelated to the definition's base, hence the dynamic_cast.
    if (auto* injectable = dynamic_cast<IInject*>(instData))
        injectable->Inject(container);
    return instData->MakeInstruction(container);
}

}
