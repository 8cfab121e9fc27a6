/*
 * Offers one call that makes the installer types known by name.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Porvan {

void RegisterInstallerTypes(Engine::TypeRegistry& types);

}
