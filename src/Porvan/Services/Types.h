/*
 * Declares the function that adds the service components to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Porvan::Services {

void RegisterServiceTypes(Engine::TypeRegistry& types);

}
