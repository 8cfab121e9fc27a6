#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Scene/SceneObject.h"
#include "OstrelScript/CloseupLevel.h"
#include "OstrelScript/Triggers/ITriggerControl.h"

namespace OstrelScript::CameraView {

/// Something that the view can open: a close-up or an item to inspect.
class IViewObject {
public:
    virtual ~IViewObject() = default;

    /// What view reports call it.
    virtual Engine::InstanceId InstanceID() const = 0;
    /// The depths at which it is open.
    virtual CloseupLevel AllowedLevel() const = 0;
    /// The triggers that stay disabled while it is open.
    virtual std::vector<Engine::InstanceId> GetExcludeList() const = 0;
};

using TriggerList = std::vector<Engine::Handle<Triggers::ITriggerControl>>;

inline std::vector<Engine::InstanceId> InstanceIdsOf(const TriggerList& triggers) {
    std::vector<Engine::InstanceId> ids;
    for (const auto& trigger : triggers)
        ids.push_back(trigger->InstanceID());
    return ids;
}

}
