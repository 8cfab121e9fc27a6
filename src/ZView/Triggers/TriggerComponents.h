#pragma once

#include "OstrelScript/CameraView/IViewObject.h"
#include "ZView/World/TransitionInfo.h"

namespace ZView {

using OstrelScript::CameraView::IViewObject;
using OstrelScript::Triggers::ITriggerControl;
using OstrelScript::Triggers::TriggerType;

/// One for each trigger that the view switches.
struct TriggerInfo {
    CloseupLevel allowedLevel{};
    TriggerType triggerType{};
    Engine::Handle<ITriggerControl> triggerControl;
    /// The view objects on arrival at which it is not switched on.
    std::vector<int> excludeList;
};

/// Beside the `TriggerInfo` of a trigger that watches the exit of one view object.
struct ViewExitData {
    int viewObjectId = 0;
    bool activateOnStart = false;
};

/// One for each close-up and each item that can be inspected.
struct CloseupInfo {
    /// Its instance id.
    int closeupIndex = 0;
    CloseupLevel closeupLevel{};
    Engine::Handle<IViewObject> viewObject;
};

}
