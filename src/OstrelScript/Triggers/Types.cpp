/*
 * Gives the type registry the trigger classes and three data types, each paired with a string
 * name. It keeps no state of its own: one function goes through a flat list, and the registry it
 * is handed holds the result. RegisterTypes calls it as one step in registering the script
 * system's types.
 */
#include "OstrelScript/Triggers/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Triggers/BasicTriggers.h"
#include "OstrelScript/Triggers/EventTriggers.h"
#include "OstrelScript/Triggers/FloatingChoiceTrigger.h"
#include "OstrelScript/Triggers/ItemTrigger.h"
#include "OstrelScript/Triggers/KeypadTrigger.h"
#include "OstrelScript/Triggers/ObserverTriggers.h"
#include "OstrelScript/Triggers/TapTrigger.h"
#include "OstrelScript/Triggers/UITriggers.h"

namespace OstrelScript::Triggers {

// Each string is written by hand beside its class, so renaming a class in C++ leaves its
// registered name as it was, and the compiler does not notice when the two part. The spelling
// counts as it stands, TapCatherBehaviour included.
void RegisterTriggerTypes(Engine::TypeRegistry& types) {
    types.Add<ManualTrigger>("ManualTrigger");
    types.Add<EnableTrigger>("EnableTrigger");
    types.Add<DisableTrigger>("DisableTrigger");
    types.Add<ColliderTrigger>("ColliderTrigger");
    types.Add<CombinedTrigger>("CombinedTrigger");
    types.Add<TapTestBehaviour>("TapTestBehaviour");
    types.Add<TapCatherBehaviour>("TapCatherBehaviour");
    // Its bases GuardedTrigger and TouchTrigger get no entry here, although TouchTrigger has a
    // Describe of its own.
    types.Add<TapTrigger>("TapTrigger");
    types.Add<TapCollidersTrigger>("TapCollidersTrigger");
    types.Add<ItemTrigger>("ItemTrigger");
    types.Add<FloatingChoiceTrigger>("FloatingChoiceTrigger");
    types.Add<CloseupExitTrigger>("CloseupExitTrigger");
    types.Add<CustomBackButtonTrigger>("CustomBackButtonTrigger");
    types.Add<DialogTrigger>("DialogTrigger");
    types.Add<RoomTrigger>("RoomTrigger");
    types.Add<TaskCompleteTrigger>("TaskCompleteTrigger");
    types.Add<Item3dZoomOutTrigger>("Item3dZoomOutTrigger");
    types.Add<UIButtonTrigger>("UIButtonTrigger");
    types.Add<UIRaycastEnabler>("UIRaycastEnabler");
    types.Add<KeypadTrigger>("KeypadTrigger");
    types.Add<OrderObserverTrigger>("OrderObserverTrigger");
    types.Add<StateObserverTrigger>("StateObserverTrigger");
    types.Add<TriggerOrderObserverTrigger>("TriggerOrderObserverTrigger");

    types.Add<KeypadTriggerData>("KeypadTriggerData");
    types.Add<KeypadDisplayAnimationData>("KeypadDisplayAnimationData");
    types.Add<OrderObserverData>("OrderObserverData");
}

}
