#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"

#include <array>

namespace Engine {

/// Where the engine's own modules join a frame. `Application::RunFrame` shows what runs between them.
enum class FramePhase { Input, Pointers, Physics, Animation, Layout, Drawing };

class FrameLoop {
public:
    template <class Function>
    Subscription Subscribe(FramePhase phase, Function run) {
        return At(phase).Subscribe([run = std::move(run)]() mutable { Guarded(nullptr, run); });
    }

    void Run(FramePhase phase) { At(phase).Raise(); }

private:
    Event<>& At(FramePhase phase) { return phases[static_cast<std::size_t>(phase)]; }

    std::array<Event<>, static_cast<std::size_t>(FramePhase::Drawing) + 1> phases;
};

}
