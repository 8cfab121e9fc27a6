/*
 * Declares the one call that enters the puzzle types in a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Puzzle {

void RegisterPuzzleTypes(Engine::TypeRegistry& types);

}
