#pragma once

#include "Engine/Scene/SceneObject.h"

namespace OstrelScript {
enum class CloseupLevel;
}

namespace OstrelScript::Triggers {

enum class TriggerType {
    TapTrigger,
    ItemTrigger,
    CloseupExitTrigger,
    ViewExitTrigger,
    UIRaycastEnabler,
    ButtonTriggerEnabler,
};

/// A trigger that the view layer switches according to the view's depth.
class ITriggerControl {
public:
    virtual ~ITriggerControl() = default;

    virtual CloseupLevel AllowedLevel() const = 0;
    virtual TriggerType GetTriggerType() const = 0;
    virtual void SetEnable(bool isEnabled) = 0;
    virtual bool GetEnable() const = 0;

    /// Of the component that implements this.
    Engine::InstanceId InstanceID() const;
};

}
