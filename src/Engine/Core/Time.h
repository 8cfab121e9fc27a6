#pragma once

#include <cstdint>

namespace Engine {

/// The clock of the frame loop, in seconds. It stands still within a frame.
class Time {
public:
    /// A longer frame counts as this long in scaled time, so that a hitch skips no animation.
    static constexpr float MaximumDeltaTime = 1.0f / 3;

    /// 1 during the first frame.
    std::int64_t FrameCount() const { return frameCount; }

    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    /// The scaled frame time averaged over the last few frames.
    float SmoothDeltaTime() const { return smoothDeltaTime; }

    double Now() const { return now; }
    double UnscaledNow() const { return unscaledNow; }

    float TimeScale() const { return timeScale; }
    /// Takes effect from the next frame. A negative or non-finite scale counts as 0.
    void SetTimeScale(float scale);

    void Advance(float realSeconds);

private:
    std::int64_t frameCount = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    float timeScale = 1;
    double now = 0;
    double unscaledNow = 0;
};

}
