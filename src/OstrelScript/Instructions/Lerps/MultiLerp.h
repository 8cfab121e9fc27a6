#pragma once

#include "OstrelScript/Endpoint/IEndpoint.h"
#include "OstrelScript/Instructions/IInstructionDefinition.h"
#include "OstrelScript/Values/IStatefulObject.h"
#include "OstrelScript/Values/Parameter.h"

namespace OstrelScript::Instructions::Lerps {

/// Moves several endpoints from their state `A` to their state `B`: it gives way to one linear interpolation for each.
struct MultiLerp final : Directive, IInstructionPreprocessor, IStateListProvider {
    static void Describe(Engine::Type<MultiLerp>& type);

    Engine::TypeId InstructionType() const override { return Engine::TypeId::Of<MultiLerp>(); }
    std::string Description() const override;
    /// Leaves the program as it was when it throws.
    void Preprocess(Script& program) override;
    /// Those of the first endpoint.
    std::vector<std::string> GetStateList() const override;

    std::vector<Engine::Handle<IEndpoint<>>> Endpoints;
    std::string A;
    std::string B;
    ParameterDuration Duration;
    /// One after the other.
    bool isBlocking = false;
    /// All together, and the script waits for them.
    bool lastBlocking = false;
};

}
