/*
 * Declares the one call that adds the trigger types to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Triggers {

void RegisterTriggerTypes(Engine::TypeRegistry& types);

}
