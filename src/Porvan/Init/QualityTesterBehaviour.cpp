/*
 * Measures the frame rate at quality levels 0 to 3 while a stress object is shown, then sets the
 * quality and records that the test was done. Later starts see that record and are ready at once.
 */
#include "Porvan/Init/QualityTesterBehaviour.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/Settings/FpsSettings.h"
#include "Porvan/Settings/LocalStorage.h"

namespace Porvan::Init {

using namespace Engine;
using OstrelScript::LogSys;
namespace ZLog = OstrelScript::ZLog;

namespace {

constexpr int QualityLevels = 4;
/// The level above it is left for the player to choose.
constexpr int HighestChosenQuality = 2;
constexpr float SmoothRate = 57;
constexpr float PlayableRate = 30;
/// A change of quality makes the next few frames slow.
constexpr int SettlingFrames = 9;

Routine WaitFrames(int frames) {
    while (frames-- > 0)
        co_await NextFrame{};
}

}

void QualityTesterBehaviour::Describe(Type<QualityTesterBehaviour>& type) {
    type.Field("stressObject", &QualityTesterBehaviour::stressObject)
        .Field("duration", &QualityTesterBehaviour::duration);
}

void QualityTesterBehaviour::Construct(FpsSettings& settings, LocalStorage& preferences) {
    fpsSettings = &settings;
    storage = &preferences;
}

void QualityTesterBehaviour::Init() {
    if (storage->StressTested()) {
        ZLog::Log(LogSys::Stress, "Already stress tested");
        state = StartupState::Ready;
        return;
    }
    stressObject->SetActive(true);
    StartRoutine(Test());
}

// With the default duration it takes about 1 + 4 × 1.5 = 7 seconds plus the settling frames,
// against a start-up limit of 15. The record is written at the end, so a test that is cut short
// runs again at the next start.
Routine QualityTesterBehaviour::Test() {
    co_await WaitSeconds{1};
    ZLog::Log(LogSys::Stress, "Start stress test");
    max60 = max30 = 0;
    for (int quality = 0; quality < QualityLevels; ++quality)
        co_await Measure(quality);

    // A max60 of 3 is lowered to 2. If no level was smooth, max60 is still 0 and the lowest level
    // is set.
    fpsSettings->SetQuality(std::min(max60, HighestChosenQuality));
    co_await WaitFrames(3);
    ZLog::Log(LogSys::Stress, fmt::format("Max 60: {} Max 30: {}", max60, max30));
    ZLog::LogEvent("StressTest", "Max60", std::to_string(max60));
    storage->SetStressTested(true);
    state = StartupState::Ready;
}

Routine QualityTesterBehaviour::Measure(int quality) {
    fpsSettings->SetQuality(quality);
    co_await WaitFrames(SettlingFrames);

    float elapsed = 0;
    float frameCount = 0;
    // The body runs at least once, even with a duration of 0 or less, so there is a frame to
    // divide by. 90 frames in 1.5 seconds give a rate of 60.
    for (; elapsed <= std::max(duration, 0.0f); ++frameCount) {
        co_await NextFrame{};
        elapsed += GetTime().DeltaTime();
    }

    const float rate = frameCount / elapsed;
    // Levels are measured in rising order, so the last one that passes wins, even if a lower one
    // did not.
    if (rate >= SmoothRate)
        max60 = quality;
    if (rate >= PlayableRate)
        max30 = quality;
    ZLog::Log(LogSys::Stress, fmt::format("Quality: {} FPS: {:.2f}", quality, rate));
    co_await NextFrame{};
}

}
