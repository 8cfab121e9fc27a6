/*
 * Declares the call that adds the script value classes to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript {

void RegisterValueTypes(Engine::TypeRegistry& types);

}
