/*
 * Tells the container which desktop or local class stands behind each service interface. Only
 * bindings are made here; the factories run when something is first resolved. The storage choice
 * reaches the services through the DatabaseFolder alone.
 */
#include "Platform/Services/Services.h"

#include "Engine/Container/Container.h"
#include "Engine/Files/Folders.h"
#include "Platform/Services/DesktopDevice.h"
#include "Platform/Services/DesktopUrlOpener.h"
#include "Platform/Services/LocalAdService.h"
#include "Platform/Services/LocalAnalytics.h"
#include "Platform/Services/LocalBackend.h"
#include "Platform/Services/LocalGamesService.h"
#include "Platform/Services/Secrets.h"
#include "Platform/Services/ServiceLink.h"
#include "Platform/Services/ServiceScreens.h"

namespace Platform {

using namespace Engine;

void InstallServices(Container& container, ServiceStorage storage) {
    // The storage is captured by value, since the factory runs after this function has returned.
    // The folder is looked up in the container only when files are wanted.
    container.BindFrom<DatabaseFolder>([storage](Container& scope) {
        return std::make_unique<DatabaseFolder>(
            DatabaseFolder{storage == ServiceStorage::Files ? scope.Resolve<Folders>().services : ""});
    });
    container.BindFrom<DeviceInfo>([](Container&) { return std::make_unique<DeviceInfo>(ReadDeviceInfo()); });
    container.Bind<ServiceLink>();
    container.Bind<ServiceScreens, IServiceScreens>();
    container.Bind<LocalAnalytics, IAnalytics>();
    // One class answers for both interfaces, the backend and the online services.
    container.Bind<LocalBackend, IBackend, IOnlineServices>();
    container.Bind<LocalGamesService, IGamesService>();
    // Bound under its own type as well, for code that needs more than the interface offers.
    container.Bind<LocalAdService, LocalAdService, IAdService>();
    container.Bind<OpenSslCipher, ICipher>();
    container.Bind<FileKeyStore, IKeyStore>();
    container.Bind<DesktopUrlOpener, IUrlOpener>();
}

}
