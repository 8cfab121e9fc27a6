/*
 * Declares the menu type registration; the forward declaration spares includers the registry
 * header.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Porvan::Menu {

void RegisterMenuTypes(Engine::TypeRegistry& types);

}
