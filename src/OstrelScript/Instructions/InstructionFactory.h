#pragma once

#include "OstrelScript/Instructions/IInstructionDefinition.h"

namespace OstrelScript::Instructions {

/// Makes a runtime instruction for a definition, with services from the level's scope. Kinds need no binding.
class InstructionFactory {
public:
    explicit InstructionFactory(Engine::Container& container) : container(container) {}

    /// A missing definition is logged and gives null.
    std::unique_ptr<IInstruction> Create(IInstructionDefinition* instData) const;

private:
    Engine::Container& container;
};

}
