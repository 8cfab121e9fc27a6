#pragma once

#include "OstrelScript/CloseupLevel.h"
#include "OstrelScript/Services/InitService.h"
#include "OstrelScript/Triggers/ITriggerControl.h"
#include "OstrelScript/Triggers/MonoTrigger.h"

namespace OstrelScript {
class Room;
}

namespace OstrelScript::Inventory {
class Item3dDisplay;
}

namespace OstrelScript::Services {
class CustomBackButton;
}

namespace OstrelScript::Tasks {
class TaskRepository;
}

namespace OstrelScript::UI {
class DialogBehavior;
}

namespace OstrelScript::Triggers {

/// Fires as the view starts to leave any close-up or inspection for one of the depths in `exitToLevel`.
class CloseupExitTrigger final : public MonoTrigger, public ITriggerControl {
public:
    static void Describe(Engine::Type<CloseupExitTrigger>& type);

    CloseupLevel AllowedLevel() const override { return exitToLevel; }
    TriggerType GetTriggerType() const override { return TriggerType::CloseupExitTrigger; }
    void SetEnable(bool /*isEnabled*/) override { Activate(nullptr); }
    bool GetEnable() const override { return false; }

private:
    CloseupLevel exitToLevel = CloseupLevel::All;
    // Stored, but not used in play.
    bool useFromLevel = false;
    bool triggerOnExitStart = true;
};

/// The base of the triggers that pass on an event of a service.
class EventTrigger : public MonoTrigger {
protected:
    /// Fires whenever the event is raised with arguments that `accept` returns true for.
    template <class Accept, class... Args>
    void FireOn(Engine::Event<Args...>& event, Accept accept) {
        subscription = event.Subscribe([this, accept](Args... args) {
            if (accept(args...))
                Activate(nullptr);
        });
    }

private:
    void OnDestroy() final;

    Engine::Subscription subscription;
};

/// Fires when the back arrow that a script showed is pressed.
class CustomBackButtonTrigger final : public EventTrigger {
public:
    void Construct(Services::CustomBackButton& backButton);
};

/// Fires when any dialog turns a page or closes.
class DialogTrigger final : public EventTrigger {
public:
    static void Describe(Engine::Type<DialogTrigger>& type);
    void Construct(UI::DialogBehavior& dialogBehavior);

private:
    bool TriggerOnNext = true;
    bool TriggerOnExit = true;
};

/// Fires when a room is switched on or, without `triggerOnEnable`, off.
class RoomTrigger final : public EventTrigger, public IInit {
public:
    static void Describe(Engine::Type<RoomTrigger>& type);
    void Construct(Services::InitService& initService) { initService.Register(*this); }
    void Init() override;

    using MonoTrigger::Activate;
    void Activate() { Activate(nullptr); }

private:
    Engine::Handle<Room> room;
    bool triggerOnEnable = false;
    /// Stored, but not used in play.
    bool usedTrigger = false;
};

class TaskCompleteTrigger final : public EventTrigger {
public:
    static void Describe(Engine::Type<TaskCompleteTrigger>& type);
    void Construct(Tasks::TaskRepository& taskRepository);

    std::string task;
};

/// Fires as the 3D item display starts to zoom out.
class Item3dZoomOutTrigger final : public EventTrigger {
public:
    static void Describe(Engine::Type<Item3dZoomOutTrigger>& type);
    /// The level's display serves unless another is linked.
    void Construct(Inventory::Item3dDisplay* levelDisplay);

private:
    void OnCreate() override;

    Engine::Handle<Inventory::Item3dDisplay> item3dDisplay;
};

}
