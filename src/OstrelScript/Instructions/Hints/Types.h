/*
 * Declares the function that registers the hint instructions, with the registry only
 * forward-declared.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::Hints {

void RegisterHintInstructionTypes(Engine::TypeRegistry& types);

}
