/*
 * Lets callers register the value-setting instructions without seeing their definitions.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::SetValue {

void RegisterSetValueTypes(Engine::TypeRegistry& types);

}
