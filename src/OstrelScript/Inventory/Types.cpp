/*
 * Enters the item display, its input and its overlays in the type registry, each under a literal
 * name. The names are independent of the C++ identifiers, so renaming a class here does not change
 * the name it is registered by.
 */
#include "OstrelScript/Inventory/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Hints/LocatorAnimationBehaviour.h"
#include "OstrelScript/Inventory/InventoryUIInput.h"
#include "OstrelScript/Inventory/Item3dDisplay.h"
#include "OstrelScript/UI/ItemOverlays.h"

namespace OstrelScript::Inventory {

void RegisterItemDisplayTypes(Engine::TypeRegistry& types) {
    types.Add<Item3dDisplay>("Item3dDisplay");
    // Registered beside its component because a level save holds records that are known by name;
    // `ItemInspectorBehaviourData` below is another such pair.
    types.Add<Item3dDisplayData>("Item3dDisplayData");
    types.Add<Item3dResetRotationBehaviour>("Item3dResetRotationBehaviour");
    types.Add<Item3dRotate>("Item3dRotate");
    types.Add<DebugItemDisplayMouseControl>("DebugItemDisplayMouseControl");
    types.Add<UI::InventoryUIInput>("InventoryUIInput");
    types.Add<UI::ScrollInventoryUI>("ScrollInventoryUI");
    types.Add<Porvan::Hints::LocatorAnimationBehaviour>("LocatorAnimationBehaviour");

    types.Add<OstrelScript::UI::BackButtonBehavior>("BackButtonBehavior");
    types.Add<OstrelScript::UI::Item3dTermSetter>("Item3dTermSetter");
    // The plain name belongs to the view layer's inspector.
    types.Add<OstrelScript::UI::ItemInspectorBehaviour>("OstrelScript.UI.ItemInspectorBehaviour");
    types.Add<OstrelScript::UI::ItemInspectorBehaviourData>("ItemInspectorBehaviourData");
}

}
