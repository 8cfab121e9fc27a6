#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Handle.h"

namespace OstrelScript::Endpoint {

/// What an endpoint drives; throws an error that names the endpoint when it is missing.
template <class Driven>
Driven& Require(const Engine::Handle<Driven>& link, const Engine::Object& endpoint) {
    if (!link)
        throw Engine::Error("{}: the {} that it drives is missing", endpoint.DebugName(),
                            Engine::TypeId::Of<Driven>().Name());
    return *link;
}

}
