/*
 * Fills a container with the classes that a level's scripts run on. The two functions are
 * independent of each other, so a caller can take either set without the other.
 */
#include "OstrelScript/ScriptBindings.h"

#include "Engine/Container/Container.h"
#include "Engine/Core/Time.h"
#include "OstrelScript/Overrides/ServiceOverrides.h"
#include "OstrelScript/SceneGuid/GuidRepository.h"
#include "OstrelScript/Services/GlobalInputLock.h"
#include "OstrelScript/Services/InitService.h"
#include "OstrelScript/Services/UpdateService.h"
#include "OstrelScript/VirtualMachine/VirtualMachineFactory.h"

namespace OstrelScript {

void BindScriptServices(Engine::Container& container) {
    container.BindComponent<Services::GlobalInputLock>().Eager();
    container.Bind<Instructions::InstructionFactory>();
    container.Bind<VirtualMachine::VirtualMachineFactory>();
    container.Bind<Services::InitService>();
    container.Bind<Services::UpdateService>();
    // Services such as `BackButtonService` ask for `IGuidRepository` in their constructors, so the
    // registry has to be bound under that interface and not just as its own class.
    container.Bind<SceneGuid::GuidRepository, SceneGuid::IGuidRepository>().Eager();
}

void BindInputOverrides(Engine::Container& container) {
    container.Bind<Overrides::TapInputOverride>();
    container.Bind<Overrides::BackButtonInputOverride>();
    container.Bind<Overrides::ItemUseOverride>();
    container.Bind<Overrides::InventoryOverride>();
}

}
