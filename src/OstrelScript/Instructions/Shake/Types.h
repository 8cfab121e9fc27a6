/*
 * Lets callers register the object-shaking instructions without seeing their definitions.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::Shake {

void RegisterShakeTypes(Engine::TypeRegistry& types);

}
