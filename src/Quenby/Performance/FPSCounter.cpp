/*
 * Measures frame rates and shows the average, minimum, spread and current value on screen. The
 * rates of the last N frames sit in a ring buffer, which OnCreate fills through ClearAvg before
 * OnUpdate overwrites one slot per frame and computes from all of them. A single instance is kept
 * across scenes; a later copy destroys itself before it sets anything up.
 */
#include "Quenby/Performance/FPSCounter.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Widgets/Text.h"

#include <numeric>

using namespace Engine;

namespace {

/// No time has passed before the first frame, or while the time scale is 0.
float Rate(float frameTime) {
    return frameTime > 0 ? 1 / frameTime : 0;
}

void ShowIfChanged(Text& display, float& last, float value) {
    // Stores the new value in either case and touches the text only when it differs.
    if (std::exchange(last, value) != value)
        display.SetText(fmt::format("{:.1f}", value));
}

}

void FPSCounter::Describe(Type<FPSCounter>& type) {
    type.Field("N", &FPSCounter::N)
        .Field("calculateStandardDiviation", &FPSCounter::calculateStandardDiviation)
        .Field("minDisplay", &FPSCounter::minDisplay)
        .Field("avgDisplay", &FPSCounter::avgDisplay)
        .Field("stdDisplay", &FPSCounter::stdDisplay)
        .Field("curDisplay", &FPSCounter::curDisplay)
        .Method("ClearAvg", &FPSCounter::ClearAvg);
}

void FPSCounter::OnLoaded() const {
    // OnUpdate divides by N and uses it as the modulus of the index.
    if (N < 1)
        throw Error("N must be at least 1");
}

void FPSCounter::OnCreate() {
    if (instance)
        return Owner().DestroyImmediate();
    instance = this;
    scenes->KeepAcrossScenes(Owner());
    ClearAvg();
    stdDisplay->Owner().SetActive(calculateStandardDiviation);
}

void FPSCounter::ClearAvg() {
    // The index may stay where it is, since all slots now hold the same rate.
    buffer.assign(N, Rate(GetTime().UnscaledDeltaTime()));
}

void FPSCounter::OnUpdate() {
    buffer[bIndex] = Rate(GetTime().UnscaledDeltaTime());
    // With N = 3 the slots go 0, 1, 2, 0, so the oldest sample is replaced.
    bIndex = (bIndex + 1) % N;

    const auto count = static_cast<float>(N);
    const float average = std::accumulate(buffer.begin(), buffer.end(), 0.0f) / count;
    float squares = 0;
    if (calculateStandardDiviation) {
        for (const float sample : buffer)
            squares += (sample - average) * (sample - average);
    }
    ShowIfChanged(*avgDisplay, lastAvg, average);
    ShowIfChanged(*minDisplay, lastMin, std::ranges::min(buffer));
    ShowIfChanged(*stdDisplay, lastStd, std::sqrt(squares) / count);
    curDisplay->SetText(fmt::format("{:.0f}", Rate(GetTime().SmoothDeltaTime())));
}
