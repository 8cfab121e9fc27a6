#pragma once

#include "Engine/Math/Math.h"

// The clocks that the machine advances for a running instruction, in seconds. `Advance` says whether time is out.
namespace OstrelScript::Instructions {

struct DurationData {
    /// Rewinds; the duration stays.
    void DataUpdate() { elapsed = phase = 0; }

    bool Advance(float dt) { return AdvanceWithin(dt, 0, duration); }

    float duration = 0;
    float elapsed = 0;
    /// 0 to 1.
    float phase = 0;

protected:
    bool AdvanceWithin(float dt, float start, float end) {
        elapsed += dt;
        if (start == end)
            phase = elapsed >= end ? 1 : 0;
        else
            phase = Engine::Clamp01((elapsed - start) / (end - start));
        return elapsed >= duration;
    }
};

struct TimingData : DurationData {
    bool Advance(float dt) { return AdvanceWithin(dt, duration * timing.x, duration * timing.y); }

    /// The fractions of the duration between which the phase runs.
    Engine::Vector2 timing{0, 1};
};

struct DelayData {
    void DataUpdate() { timeLeft = delay; }

    bool Advance(float dt) {
        timeLeft -= dt;
        return timeLeft <= 0;
    }

    float delay = 0;
    float timeLeft = 0;
};

}
