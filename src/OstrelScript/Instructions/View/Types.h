/*
 * Lets callers register the view instructions without seeing their definitions.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::View {

void RegisterViewTypes(Engine::TypeRegistry& types);

}
