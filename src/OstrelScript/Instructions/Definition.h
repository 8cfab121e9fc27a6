#pragma once

#include "Engine/Container/Container.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/Instructions/IInstructionDefinition.h"
#include "OstrelScript/Instructions/Instruction.h"
#include "OstrelScript/Values/Text.h"

namespace OstrelScript::Instructions {

/// The base of a kind of script entry: `Self` holds the authored fields and `Instruction` runs them. The instruction's
/// constructor takes `const Self&`, then whatever services it needs.
template <class Self, class Instruction>
class Definition : public IInstructionDefinition {
public:
    Engine::TypeId InstructionType() const final { return Engine::TypeId::Of<Instruction>(); }

    std::unique_ptr<IInstruction> MakeInstruction(Engine::Container& container) const final {
        return container.Instantiate<Instruction>(static_cast<const Self&>(*this));
    }

    LinkedObjects GetLinkedObjects() const override {
        return FindLinkedObjects(Engine::ClassOf<Self>(), static_cast<const Self*>(this));
    }
};

}
