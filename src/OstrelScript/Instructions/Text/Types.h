/*
 * Lets callers register the text instructions without seeing their definitions.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::Text {

void RegisterTextTypes(Engine::TypeRegistry& types);

}
