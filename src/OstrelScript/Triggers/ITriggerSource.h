#pragma once

#include "Engine/Core/Handle.h"

#include <functional>
#include <vector>

namespace OstrelScript::Inventory {
struct InventoryItem;
}

namespace OstrelScript::Triggers {

class ITriggerSource;

/// A callback that triggers know by its identity, so keep it as a member. It is never called once it is destroyed.
class TriggerEventHandler final : public Engine::Object {
public:
    /// The item is null for a firing without one, such as a plain tap.
    using Callback = std::function<void(ITriggerSource& sender, const Inventory::InventoryItem* item)>;

    explicit TriggerEventHandler(Callback callback) : callback(std::move(callback)) {}
    TriggerEventHandler(const TriggerEventHandler&) = delete;

    const Callback callback;
};

/// Something that a script can wait on.
class ITriggerSource {
public:
    virtual ~ITriggerSource() = default;

    virtual void Register(TriggerEventHandler& handler) = 0;
    /// Removes one registration of the handler, if it has any.
    virtual void Remove(TriggerEventHandler& handler) = 0;
    virtual void Activate(const Inventory::InventoryItem* item) = 0;
};

/// A trigger whose firing carries the label to go on at.
class ILabelChoice : public virtual ITriggerSource {
public:
    virtual std::vector<std::string> GetChoices() const = 0;
    /// The label of the last firing.
    virtual std::string GetChoice() const = 0;
    virtual bool UseCancelLabel() const = 0;
    virtual std::string GetCancelLabel() const = 0;
};

/// The handlers of one trigger, in the order of registration.
class TriggerEvent {
public:
    void Add(TriggerEventHandler& handler) { handlers.emplace_back(handler); }
    void Remove(TriggerEventHandler& handler);
    void Clear() { handlers.clear(); }
    bool HasHandlers() const;

    /// Calls the handlers that were registered when it began.
    void Raise(ITriggerSource& sender, const Inventory::InventoryItem* item);

private:
    std::vector<Engine::Handle<TriggerEventHandler>> handlers;
    /// The handlers of the raises under way, the innermost last.
    std::vector<Engine::Handle<TriggerEventHandler>> raising;
};

}
