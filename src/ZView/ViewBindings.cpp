/*
 * Wires the view layer into a level's container, so that its parts receive each other by type. The
 * entity world and the managers come first, then the savers and the reporter, then the objects
 * made from the UI templates. The last two bindings close the chain: `SharedData` takes references
 * to many of the services above it, and `ViewEcsBehaviour` takes the world and `SharedData` to run
 * the systems.
 */
#include "ZView/ViewBindings.h"

#include "Engine/Container/Container.h"
#include "Engine/Scene/Component.h"
#include "OstrelScript/Inventory/Item3dDisplay.h"
#include "OstrelScript/UI/UiSettings.h"
#include "ZView/BackButton/GameBackArrowUI.h"
#include "ZView/Input/InputBehaviour.h"
#include "ZView/Inspection/ItemInspectorBehaviour.h"
#include "ZView/Inventory/InventoryViewBehaviour.h"
#include "ZView/Overrides/OverrideManager.h"
#include "ZView/Reporting/ViewTransitionReporter.h"
#include "ZView/Rooms/RoomManager.h"
#include "ZView/Save/TriggerLevelSave.h"
#include "ZView/Save/ViewLevelSave.h"
#include "ZView/Shake/CameraShaker.h"
#include "ZView/World/SharedData.h"
#include "ZView/World/ViewEcsBehaviour.h"
#include "ZView/ZViewManager.h"

namespace ZView {

using namespace OstrelScript;

void BindViewLayer(Engine::Container& container, const std::vector<Engine::Handle<Room>>& rooms,
                   const UiSettings& templates, Engine::SceneObject& mainCamera) {
    // `ViewEcsBehaviour` builds its systems on this world and clears it when it is destroyed, so
    // entities kept elsewhere are dead after that.
    container.Bind<Engine::EntityWorld>();
    container.Bind<RoomManager>(rooms);
    container.Bind<ZViewManager, CameraView::IViewStateMachine>().Eager();
    container.Bind<CameraShaker, CameraView::ICameraShaker>();
    // The class is listed a second time beside its interface because `SharedData` asks for the
    // concrete `InputBehaviour`. The same holds for `ViewTransitionReporter` below.
    container.BindComponent<Input::InputBehaviour, Input::InputBehaviour, IInputBehaviour>().Eager();
    container.BindComponent<OverrideManager, Overrides::IOverridesManager>().Eager();

    container.Bind<ViewLevelSave>().Eager();
    container.Bind<TriggerLevelSave>().Eager();
    container.Bind<ViewTransitionReporter, ViewTransitionReporter, IViewTransitionReporter>().Eager();

    container
        .BindTemplate<Inventory::InventoryViewBehaviour, OstrelScript::Inventory::IInventorySubset>(
            templates.inventoryTemplate)
        .Eager();
    container.BindTemplate<OstrelScript::Inventory::Item3dDisplay>(templates.item3dTemplate).Eager();
    container.BindTemplate<ItemInspectorBehaviour>(templates.itemInspectTemplate, &mainCamera).Eager();
    container.BindTemplate<GameBackArrowUI>(templates.backArrowTemplate).Eager();

    container.Bind<SharedData>().Eager();
    container.BindComponent<ViewEcsBehaviour>().Eager();
}

}
