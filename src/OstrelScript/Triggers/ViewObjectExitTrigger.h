#pragma once

#include "OstrelScript/CameraView/CloseupObject.h"
#include "OstrelScript/CameraView/InspectItemObject.h"
#include "OstrelScript/Triggers/MonoTrigger.h"

namespace OstrelScript::Triggers {

enum class ViewObjectType { Closeup, Inspect };

/// Fires when the player leaves one close-up or inspected item. The view layer fires it by enabling it.
class ViewObjectExitTrigger final : public MonoTrigger, public ITriggerControl {
public:
    static void Describe(Engine::Type<ViewObjectExitTrigger>& type);

    CameraView::IViewObject& ViewObject() const;
    Engine::InstanceId ViewObjectId() const { return ViewObject().InstanceID(); }

    CloseupLevel AllowedLevel() const override { return CloseupLevel::All; }
    TriggerType GetTriggerType() const override { return TriggerType::ViewExitTrigger; }
    void SetEnable(bool isEnabled) override;
    /// Never, so that restoring a save cannot fire it.
    bool GetEnable() const override { return false; }

    /// Which of the two links counts.
    ViewObjectType viewType = ViewObjectType::Closeup;
    Engine::Handle<CameraView::CloseupObject> closeupObject;
    Engine::Handle<CameraView::InspectItemObject> inspectItemObject;
    /// Fire as the exit starts, not as it finishes.
    bool activateOnStart = true;
};

}
