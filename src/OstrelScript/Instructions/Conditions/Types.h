/*
 * Declares one registration call for each group of conditions: logic, values and world state.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::Conditions {

void RegisterLogicConditionTypes(Engine::TypeRegistry& types);
void RegisterValueConditionTypes(Engine::TypeRegistry& types);
void RegisterWorldConditionTypes(Engine::TypeRegistry& types);

}
