#include "Engine/App/Modules.h"

#include "Engine/Container/Container.h"

namespace Engine {

void RegisterModuleTypes([[maybe_unused]] TypeRegistry& types) {}

void InstallModules([[maybe_unused]] Container& container) {}

}
