/*
 * Declares the function that adds the settings components to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Porvan {

void RegisterSettingsTypes(Engine::TypeRegistry& types);

}
