/*
 * Declares the call that registers the level-select component types.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Porvan::Menu {

void RegisterLevelSelectTypes(Engine::TypeRegistry& types);

}
