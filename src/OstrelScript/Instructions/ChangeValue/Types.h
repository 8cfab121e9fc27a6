/*
 * Lets the value-changing script entries be registered without exposing their classes.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::ChangeValue {

void RegisterChangeValueTypes(Engine::TypeRegistry& types);

}
