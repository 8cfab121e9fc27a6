#include "OstrelScript/Instructions/Lerps/MultiLerp.h"

#include "OstrelScript/Endpoint/AccessorEndpoints.h"
#include "OstrelScript/Endpoint/AnimationEndpoints.h"
#include "OstrelScript/Endpoint/GraphicsEndpoints.h"
#include "OstrelScript/Endpoint/RotationEndpoints.h"
#include "OstrelScript/Endpoint/SceneEndpoints.h"
#include "OstrelScript/Instructions/Lerps/Lerps.h"

namespace OstrelScript::Instructions::Lerps {

using namespace Endpoint;

namespace {

template <class... Kinds>
bool IsOneOf(const IEndpoint<>& endpoint) {
    return (dynamic_cast<const Kinds*>(&endpoint) || ...);
}

template <class Kind, class T>
std::shared_ptr<IInstructionDefinition> Make(const MultiLerp& directive, IEndpoint<>& anyEndpoint, bool isBlocking) {
    auto& endpoint = dynamic_cast<IEndpoint<T>&>(anyEndpoint);
    const auto lerp = std::make_shared<Kind>();
    lerp->A = std::make_shared<Parameter<T>>(endpoint.GetStateReference(directive.A));
    lerp->B = std::make_shared<Parameter<T>>(endpoint.GetStateReference(directive.B));
    lerp->duration = std::make_shared<ParameterDuration>(directive.Duration);
    lerp->Endpoint = endpoint;
    lerp->isBlocking = isBlocking;
    return lerp;
}

/// Null for an endpoint that is skipped.
std::shared_ptr<IInstructionDefinition> Generate(const MultiLerp& directive, const Engine::Handle<IEndpoint<>>& link,
                                                 bool isBlocking) {
    if (!link || IsOneOf<EndpointBool, EndpointSceneObjectInt, EndpointText, EndpointAnimation>(*link))
        return nullptr;
    if (IsOneOf<EndpointFloat, EndpointEmissionRate, EndpointIndexedRotation, EndpointRotationSpeed, EndpointTimeScale>(
            *link))
        return Make<LerpFloat, float>(directive, *link, isBlocking);
    if (IsOneOf<EndpointV3>(*link))
        return Make<LerpV3, Engine::Vector3>(directive, *link, isBlocking);
    if (IsOneOf<EndpointQt>(*link))
        return Make<LerpQt, Engine::Quaternion>(directive, *link, isBlocking);
    if (IsOneOf<EndpointMaterialColor>(*link))
        return Make<LerpColor, Engine::Color>(directive, *link, isBlocking);
    if (const auto endpoint = link.As<EndpointPlacement>()) {
        const bool hasStates = endpoint->HasState(directive.A) && endpoint->HasState(directive.B);
        return hasStates ? Make<LerpPlacement, Placement>(directive, *link, isBlocking) : nullptr;
    }
    throw Engine::Error("endpoint: MultiLerp cannot move {}; give it an interpolation of its own", ToText(link));
}

}

void MultiLerp::Describe(Engine::Type<MultiLerp>& type) {
    type.Field("Endpoints", &MultiLerp::Endpoints)
        .Field("A", &MultiLerp::A)
        .Field("B", &MultiLerp::B)
        .Field("Duration", &MultiLerp::Duration)
        .Field("isBlocking", &MultiLerp::isBlocking)
        .Field("lastBlocking", &MultiLerp::lastBlocking);
}

std::string MultiLerp::Description() const {
    return fmt::format("MultiLerp ({}) {}->{}", Endpoints.size(), A, B);
}

void MultiLerp::Preprocess(Script& program) {
    Script generated;
    for (const auto& endpoint : Endpoints) {
        const bool isLast = &endpoint == &Endpoints.back();
        if (auto lerp = Generate(*this, endpoint, isBlocking || (isLast && lastBlocking)))
            generated.push_back(std::move(lerp));
        else
            Engine::Log::Error("<color=red>Error:</color> Failed to generate lerp from {} to {}->{}", ToText(endpoint),
                               A, B);
    }

    const auto own = std::ranges::find_if(program, [this](const auto& entry) { return entry.get() == this; });
    if (own == program.end())
        throw Engine::Error("{} is not in the script that it rewrites", Description());
    // The entry may be the last owner of this object.
    const auto self = *own; // NOLINT(performance-unnecessary-copy-initialization): keeps this alive
    program.insert(program.erase(own), generated.begin(), generated.end());
}

std::vector<std::string> MultiLerp::GetStateList() const {
    return Endpoints.empty() || !Endpoints.front() ? std::vector<std::string>() : Endpoints.front()->StateNames();
}

}
