/*
 * Calls a trigger's registered handlers when it fires, and lets a `MonoTrigger` react whenever one
 * is added or removed.
 */
#include "OstrelScript/Triggers/MonoTrigger.h"

#include "OstrelScript/Triggers/ITriggerControl.h"

namespace OstrelScript::Triggers {

void TriggerEvent::Remove(TriggerEventHandler& handler) {
    // Takes out one registration, the latest; with none it does nothing. `std::next(last).base()`
    // turns the reverse iterator into a forward one to the same element.
    const auto last =
        std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& h) { return h.Get() == &handler; });
    if (last != handlers.rend())
        handlers.erase(std::next(last).base());
}

bool TriggerEvent::HasHandlers() const {
    return std::ranges::any_of(handlers, [](const auto& handler) { return static_cast<bool>(handler); });
}

void TriggerEvent::Raise(ITriggerSource& sender, const Inventory::InventoryItem* item) {
    // Callbacks may register, remove or raise again, so the loop walks a copy, by index because a
    // nested raise can reallocate `raising`. Each raise owns the entries from `first` up and cuts
    // them off on leaving, even by exception.
    const std::size_t first = raising.size();
    raising.insert(raising.end(), handlers.begin(), handlers.end());
    try {
        for (std::size_t i = first, end = raising.size(); i < end; ++i) {
            if (const TriggerEventHandler* handler = raising[i].Get())
                handler->callback(sender, item);
        }
    } catch (...) {
        raising.resize(first);
        throw;
    }
    raising.resize(first);
}

Engine::InstanceId ITriggerControl::InstanceID() const {
    return dynamic_cast<const Engine::Component&>(*this).GetInstanceId();
}

void MonoTrigger::Register(TriggerEventHandler& handler) {
    triggerEvent.Add(handler);
    OnIsAwaitedChanged();
}

void MonoTrigger::Remove(TriggerEventHandler& handler) {
    triggerEvent.Remove(handler);
    OnIsAwaitedChanged();
}

}
