#pragma once

#include "Engine/Core/Event.h"
#include "OstrelScript/CloseupLevel.h"
#include "OstrelScript/Services/InitService.h"
#include "OstrelScript/Triggers/ITriggerControl.h"
#include "OstrelScript/Triggers/MonoTrigger.h"

namespace OstrelScript::PlayRecorder {
class IPlayRecorder;
}

namespace OstrelScript::Triggers {

/// Fires when the canvas button on its object is clicked.
class UIButtonTrigger final : public MonoTrigger, public IInit {
public:
    void Construct(Services::InitService& initService, PlayRecorder::IPlayRecorder& recorder);
    void Init() override;

    /// Runs all the button's listeners, as a real click does.
    void Click();
    void Activate(const Inventory::InventoryItem*) override { Click(); }

private:
    PlayRecorder::IPlayRecorder* playRecorder = nullptr;
    Engine::Subscription onClick;
};

/// Lets the canvas on its object be touched only at some depths of the view. It never fires.
class UIRaycastEnabler final : public MonoTrigger, public ITriggerControl {
public:
    static void Describe(Engine::Type<UIRaycastEnabler>& type);

    CloseupLevel AllowedLevel() const override { return allowedLevel; }
    TriggerType GetTriggerType() const override { return TriggerType::UIRaycastEnabler; }
    void SetEnable(bool isEnabled) override;
    bool GetEnable() const override;

    CloseupLevel allowedLevel = CloseupLevel::NoCloseup;
};

}
