#include "Engine/Core/Event.h"

namespace Engine {

Detail::EventSlots::Raising::~Raising() {
    --slots->raising;
    slots->Sweep();
}

void Detail::EventSlots::Sweep() {
    // Freeing a handler can end further subscriptions that it captured; counting as a raise holds those back.
    while (needsSweep && raising == 0) {
        needsSweep = false;
        ++raising;
        for (auto& slot : list) {
            if (slot->ended)
                slot.reset();
        }
        std::erase(list, nullptr);
        --raising;
    }
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        slots = std::move(other.slots);
        slot = other.slot;
    }
    return *this;
}

void Subscription::Reset() {
    if (const auto source = std::exchange(slots, {}).lock()) {
        slot->ended = true;
        source->needsSweep = true;
        source->Sweep();
    }
}

}
