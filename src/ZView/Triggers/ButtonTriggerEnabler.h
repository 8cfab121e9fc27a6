/*
 * Lets a UI button be switched like any other trigger of the view. Construct only queues the
 * component with the InitService; Init then finds the button and registers with the manager.
 */
#pragma once

#include "OstrelScript/Services/InitService.h"
#include "OstrelScript/Triggers/MonoTrigger.h"
#include "ZView/Triggers/TriggerComponents.h"

namespace Engine {
class Button;
}

namespace ZView {

/// Makes the button on its object inert while the camera moves to another depth or room.
class ButtonTriggerEnabler final : public OstrelScript::Triggers::MonoTrigger,
                                   public ITriggerControl,
                                   public OstrelScript::IInit {
public:
    static void Describe(Engine::Type<ButtonTriggerEnabler>& type);
    // Registration waits for Init because the manager's lists are filled in its own Construct.
    void Construct(OstrelScript::Services::InitService& initService) { initService.Register(*this); }
    void Init() override;

    void Enable() { SetEnable(true); }
    void Disable() { SetEnable(false); }

    CloseupLevel AllowedLevel() const override { return allowedLevel; }
    // This type selects the rule in SwitchTriggers that turns a button off at the start of a move
    // and on at its finish.
    TriggerType GetTriggerType() const override { return TriggerType::ButtonTriggerEnabler; }
    void SetEnable(bool isEnabled) override;
    bool GetEnable() const override;

private:
    CloseupLevel allowedLevel = CloseupLevel::NoCloseup;
    Engine::Handle<Engine::Button> button;
};

}
