#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/UI/Pointer/PointerEvents.h"
#include "OstrelScript/Triggers/MonoTrigger.h"

namespace OstrelScript::Triggers {

/// Only fired by code, or by a script's `TriggerActivate`.
class ManualTrigger final : public MonoTrigger {};

class EnableTrigger final : public MonoTrigger {
    void OnEnable() override { Activate(nullptr); }
};

class DisableTrigger final : public MonoTrigger {
    void OnDisable() override { Activate(nullptr); }
};

/// Fires when a body enters its trigger volume or, without `isTriggerCollider`, collides with it.
class ColliderTrigger final : public MonoTrigger, public Engine::ICollisionHandler {
public:
    static void Describe(Engine::Type<ColliderTrigger>& type);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(Engine::Collider& other) override;

    bool isTriggerCollider = false;
};

/// Fires, without an item, when any of its sources does. It listens to them once for each of its own handlers.
class CombinedTrigger final : public Engine::Component, public virtual ITriggerSource {
public:
    static void Describe(Engine::Type<CombinedTrigger>& type);

    void Register(TriggerEventHandler& handler) override;
    void Remove(TriggerEventHandler& handler) override;
    void Activate(const Inventory::InventoryItem*) override { triggerEvent.Raise(*this, nullptr); }

    /// The position of the source that fired last, or -1.
    int LastActiveTriggerIndex() const { return lastActiveTriggerIndex; }

private:
    void OnDestroy() override { triggerEvent.Clear(); }
    void OnSourceFired(const ITriggerSource& source);

    std::vector<Engine::Handle<ITriggerSource>> triggers;

    TriggerEvent triggerEvent;
    int lastActiveTriggerIndex = -1;
    TriggerEventHandler relay{
        [this](ITriggerSource& source, const Inventory::InventoryItem*) { OnSourceFired(source); }};
};

/// A debugging aid: fires a list of triggers.
class TapTestBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<TapTestBehaviour>& type);

    void Tap();

private:
    std::vector<Engine::Handle<ITriggerSource>> triggerSources;
};

/// A debugging aid: logs the clicks that reach it.
class TapCatherBehaviour final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
};

}
