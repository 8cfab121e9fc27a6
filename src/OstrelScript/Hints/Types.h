/*
 * Declares the call that enters the hint types in a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Porvan::Hints {

void RegisterHintTypes(Engine::TypeRegistry& types);

}
