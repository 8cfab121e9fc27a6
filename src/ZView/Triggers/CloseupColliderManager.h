#pragma once

#include "Engine/Scene/Component.h"
#include "ZView/Triggers/TriggerComponents.h"

#include <map>

namespace ZView {

/// Enters a level's triggers and view objects into the view's world. A level has one.
class CloseupColliderManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<CloseupColliderManager>& type);
    void Construct(Engine::EntityWorld& viewWorld);

    /// It is first switched by the next change of view. One that is known already is left as it is.
    void RegisterTrigger(ITriggerControl& trigger);
    bool Lists(const ITriggerControl& trigger) const;
    bool Lists(const IViewObject& view) const;

private:
    void MakeTriggerEntity(ITriggerControl& trigger);

    // A list that data leaves out stands for all of the scene's.
    std::optional<std::vector<Engine::Handle<ITriggerControl>>> TriggerList;
    std::optional<std::vector<Engine::Handle<IViewObject>>> ViewObjectList;

    /// For each trigger, the view objects that exclude it.
    std::map<Engine::InstanceId, std::vector<Engine::InstanceId>> triggerToView;
    Engine::EntityWorld* world = nullptr;
};

}
