/*
 * Declares a shared base that does all the work of copying a tap position, and two components on
 * top of it that differ only in the name their data uses for the trigger.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Triggers/ITriggerSource.h"
#include "OstrelScript/Values/IValue.h"

namespace OstrelScript::Triggers {
class TouchTrigger;
}

namespace OstrelScript::Variables {

/// Writes where the player touched a trigger into a value. While it is enabled the trigger counts as awaited.
class AssignTouchPosition : public Engine::Component {
public:
    static void Describe(Engine::Type<AssignTouchPosition>& type);

protected:
    // Protected so that the subclasses can describe it under their own names.
    Engine::Handle<Triggers::TouchTrigger> trigger;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Assign() const;

    Engine::Handle<IValue<Engine::Vector3>> Variable;
    Engine::Vector3 offset;

    // Ignores the event's arguments, since `Assign` reads the position from the trigger itself. It
    // is a member so that registering and removing use the same object.
    Triggers::TriggerEventHandler handler{[this](auto&, auto*) { Assign(); }};
};

class AssignLastTapPosition final : public AssignTouchPosition {
public:
    static void Describe(Engine::Type<AssignLastTapPosition>& type);
};

class AssignItemTriggerLastTapPosition final : public AssignTouchPosition {
public:
    static void Describe(Engine::Type<AssignItemTriggerLastTapPosition>& type);
};

}
