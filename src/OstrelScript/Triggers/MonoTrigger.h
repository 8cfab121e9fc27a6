#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/SceneGuid/IGuidObject.h"
#include "OstrelScript/Triggers/ITriggerSource.h"

namespace OstrelScript::Triggers {

/// The base of the triggers that know whether anything awaits them.
class MonoTrigger : public Engine::Component, public virtual ITriggerSource, public SceneGuid::IGuidObject {
public:
    void Register(TriggerEventHandler& handler) override;
    void Remove(TriggerEventHandler& handler) override;
    void Activate(const Inventory::InventoryItem* item) override { triggerEvent.Raise(*this, item); }
    void DebugTap(const Inventory::InventoryItem* item) { Activate(item); }

    /// Whether a handler is registered.
    bool IsAwaited() const { return triggerEvent.HasHandlers(); }
    virtual void SetColliderActive(bool /*isActive*/) {}

protected:
    /// After every `Register` and `Remove`.
    virtual void OnIsAwaitedChanged() {}
    void OnDestroy() override { triggerEvent.Clear(); }

private:
    TriggerEvent triggerEvent;
};

}
