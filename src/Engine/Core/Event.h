#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

struct EventSlot {
    virtual ~EventSlot() = default;
    bool ended = false;
};

/// The handlers of one event. Those that end during a raise are swept out after it.
struct EventSlots {
    class Raising {
    public:
        explicit Raising(std::shared_ptr<EventSlots> slots) : slots(std::move(slots)) { ++this->slots->raising; }
        Raising(const Raising&) = delete;
        ~Raising();

        const std::shared_ptr<EventSlots> slots;
    };

    void Sweep();

    std::vector<std::unique_ptr<EventSlot>> list;
    int raising = 0;
    bool needsSweep = false;
};

}

/// Keeps a handler subscribed until it is destroyed or reset. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::EventSlots> slots, Detail::EventSlot& slot)
        : slots(std::move(slots)), slot(&slot) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();
    explicit operator bool() const { return !slots.expired(); }

private:
    std::weak_ptr<Detail::EventSlots> slots;
    Detail::EventSlot* slot = nullptr;
};

using Subscriptions = std::vector<Subscription>;

/// A multicast callback for the main thread.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    template <class Function>
    Subscription Subscribe(Function handler) {
        if (!slots)
            slots = std::make_shared<Detail::EventSlots>();
        return {slots, *slots->list.emplace_back(new SlotOf<Function>(std::move(handler)))};
    }

    /// Calls, in order, the handlers that were subscribed when it began and still are. An exception ends the raise.
    void Raise(Args... args) const {
        if (!slots)
            return;
        const Detail::EventSlots::Raising raising(slots);
        const auto& list = raising.slots->list;
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            if (!list[i]->ended)
                static_cast<Slot&>(*list[i]).Call(args...);
        }
    }

    bool HasSubscribers() const {
        if (slots) {
            for (const auto& slot : slots->list) {
                if (!slot->ended)
                    return true;
            }
        }
        return false;
    }

private:
    struct Slot : Detail::EventSlot {
        virtual void Call(Args... args) = 0;
    };

    template <class Function>
    struct SlotOf final : Slot {
        explicit SlotOf(Function function) : function(std::move(function)) {}
        void Call(Args... args) override { function(args...); }
        Function function;
    };

    std::shared_ptr<Detail::EventSlots> slots;
};

}
