/*
 * Declares the call that enters the endpoint types into a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Endpoint {

void RegisterEndpointTypes(Engine::TypeRegistry& types);

}
