/*
 * Declares the one call that registers the energy types.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Porvan::Energy {

void RegisterEnergyTypes(Engine::TypeRegistry& types);

}
