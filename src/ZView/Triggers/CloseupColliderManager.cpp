/*
 * Makes one entity for each view object and each trigger of the level, which the trigger systems
 * then work on. Construct must run first, since it sets the world and fills the lists that the
 * other methods use unchecked. Triggers that turn up later come in through RegisterTrigger and get
 * the same kind of entity.
 */
#include "ZView/Triggers/CloseupColliderManager.h"

#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"
#include "OstrelScript/Triggers/ViewObjectExitTrigger.h"
#include "ZView/World/EntityBuilder.h"

namespace ZView {

namespace {

template <class T>
void FillIfLeftOut(std::optional<std::vector<Engine::Handle<T>>>& list, const Engine::Scene& scene) {
    // Only a missing list is filled. One that is given but empty stays empty.
    if (list)
        return;
    const std::vector<T*> all = scene.FindComponents<T>(Engine::Inactive::Include);
    list.emplace(all.begin(), all.end());
}

}

void CloseupColliderManager::Describe(Engine::Type<CloseupColliderManager>& type) {
    type.Field("TriggerList", &CloseupColliderManager::TriggerList)
        .Field("ViewObjectList", &CloseupColliderManager::ViewObjectList);
}

void CloseupColliderManager::Construct(Engine::EntityWorld& viewWorld) {
    world = &viewWorld;
    FillIfLeftOut(TriggerList, GetScene());
    FillIfLeftOut(ViewObjectList, GetScene());

    EntityBuilder builder(viewWorld);
    // View objects come before triggers, because MakeTriggerEntity copies the exclusions gathered
    // here. The lists are turned round: if view 40 excludes triggers 5 and 6, and view 41 excludes
    // 5, then 5 gets {40, 41} and 6 gets {40}.
    for (const auto& view : *ViewObjectList) {
        builder.NewEntity().Add(CloseupInfo{view->InstanceID(), view->AllowedLevel(), view});
        for (const Engine::InstanceId excluded : view->GetExcludeList())
            triggerToView[excluded].push_back(view->InstanceID());
    }
    for (const auto& trigger : *TriggerList)
        MakeTriggerEntity(*trigger);

    // As if the player had just arrived in the room, so that the first run switches its triggers on.
    builder.MakeSignal(TransitionInfo::Finish(ViewTransition::MoveRoom));
}

void CloseupColliderManager::RegisterTrigger(ITriggerControl& trigger) {
    // A trigger found by the search of the scene may also register itself. A second entity would
    // have it switched twice for each report.
    if (Lists(trigger))
        return;
    TriggerList->emplace_back(trigger);
    MakeTriggerEntity(trigger);
}

bool CloseupColliderManager::Lists(const ITriggerControl& trigger) const {
    return std::find(TriggerList->begin(), TriggerList->end(), &trigger) != TriggerList->end();
}

bool CloseupColliderManager::Lists(const IViewObject& view) const {
    return std::find(ViewObjectList->begin(), ViewObjectList->end(), &view) != ViewObjectList->end();
}

void CloseupColliderManager::MakeTriggerEntity(ITriggerControl& trigger) {
    EntityBuilder builder(*world);
    // A trigger that no view excludes gets an empty list, as the map makes a new entry for it.
    builder.NewEntity().Add(
        TriggerInfo{trigger.AllowedLevel(), trigger.GetTriggerType(), trigger, triggerToView[trigger.InstanceID()]});
    // Goes on the same entity as the TriggerInfo. Its presence makes SwitchTriggers judge the
    // trigger by the view being left, not by its level.
    if (const auto* exit = dynamic_cast<const OstrelScript::Triggers::ViewObjectExitTrigger*>(&trigger))
        builder.Add(ViewExitData{exit->ViewObjectId(), exit->activateOnStart});
}

}
