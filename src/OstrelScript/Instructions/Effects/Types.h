/*
 * Declares the function that enters the effect instruction types in a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::Effects {

void RegisterEffectsTypes(Engine::TypeRegistry& types);

}
