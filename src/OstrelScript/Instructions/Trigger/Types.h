/*
 * Lets callers register the trigger instruction without seeing its definition.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::Trigger {

void RegisterTriggerTypes(Engine::TypeRegistry& types);

}
