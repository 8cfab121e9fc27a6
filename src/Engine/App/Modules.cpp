#include "Engine/App/Modules.h"

#include "Engine/Container/Container.h"
#include "Engine/Graphics/GraphicsModule.h"
#include "Engine/Core/Random.h"
#include "Engine/Files/FileStore.h"
#include "Engine/Files/Preferences.h"

namespace Engine {

void RegisterModuleTypes(TypeRegistry& types) {
    RegisterGraphicsTypes(types);
}

void InstallModules(Container& container) {
    InstallGraphics(container);
    container.Bind<Random>();
    container.Bind<FileStore>();
    container.Bind<Preferences>();
}

}
