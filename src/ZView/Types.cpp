/*
 * Gives the view layer's classes the text names by which a type registry knows them. The one
 * function only adds entries to the registry it is handed and keeps no state of its own.
 */
#include "ZView/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "ZView/BackButton/GameBackArrowUI.h"
#include "ZView/Inspection/ItemInspectorBehaviour.h"
#include "ZView/Inventory/ButtonView.h"
#include "ZView/Inventory/InventoryViewBehaviour.h"
#include "ZView/Overrides/OverrideManager.h"
#include "ZView/Rooms/RoomManager.h"
#include "ZView/Save/ViewSaveData.h"
#include "ZView/Triggers/ButtonTriggerEnabler.h"
#include "ZView/Triggers/CloseupColliderManager.h"
#include "ZView/Triggers/HintCloseupObserver.h"

namespace ZView {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<ButtonTriggerEnabler>("ButtonTriggerEnabler");
    types.Add<CloseupColliderManager>("CloseupColliderManager");
    types.Add<GameBackArrowUI>("GameBackArrowUI");
    types.Add<HintCloseupObserver>("HintCloseupObserver");
    // Nested namespaces are left out of the names, so `Inventory::ButtonView` is entered as plain
    // "ButtonView". The name is a literal apart from the C++ identifier: renaming the class leaves
    // the entry as it was, while changing the literal cuts off files that still use the old name.
    types.Add<Inventory::ButtonView>("ButtonView");
    types.Add<Inventory::InventoryViewBehaviour>("InventoryViewBehaviour");
    types.Add<ItemInspectorBehaviour>("ItemInspectorBehaviour");

    types.Add<Inventory::InventorySaveData>("InventorySaveData");
    types.Add<OverrideSaveData>("OverrideSaveData");
    types.Add<RoomManagerData>("RoomManagerData");
    types.Add<TriggersSaveData>("TriggersSaveData");
    types.Add<ViewSaveData>("ViewSaveData");
}

}
