/*
 * Moves the scaled and unscaled clocks on by one frame; only the scaled one is capped.
 */
#include "Engine/Core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Time::SetTimeScale(float scale) {
    timeScale = std::isfinite(scale) ? std::max(scale, 0.0f) : 0;
}

void Time::Advance(float realSeconds) {
    constexpr float smoothing = 0.2f;
    ++frameCount;
    unscaledDeltaTime = std::max(realSeconds, 0.0f);
    // At scale 0.5, a one-second frame adds 1/3 * 0.5, about 0.17 seconds.
    deltaTime = std::min(unscaledDeltaTime, MaximumDeltaTime) * timeScale;
    smoothDeltaTime = frameCount == 1 ? deltaTime : std::lerp(smoothDeltaTime, deltaTime, smoothing);
    now += deltaTime;
    unscaledNow += unscaledDeltaTime;
}

}
