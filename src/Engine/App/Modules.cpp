#include "Engine/App/Modules.h"

#include "Engine/Container/Container.h"
#include "Engine/Graphics/GraphicsModule.h"

namespace Engine {

void RegisterModuleTypes(TypeRegistry& types) {
    RegisterGraphicsTypes(types);
}

void InstallModules(Container& container) {
    InstallGraphics(container);
}

}
