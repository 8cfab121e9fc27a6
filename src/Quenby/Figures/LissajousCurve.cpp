/*
 * Draws the curve and moves its three parameters over time. Changes of the current values go
 * through Show, which stores them and redraws by MakeCurrent and MakeFigure. SetParams jumps to
 * new values, while MakeTransition starts a routine that gets there frame by frame; both record
 * the targets, which later calls can keep.
 */
#include "Quenby/Figures/LissajousCurve.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Reflection/Type.h"

namespace Quenby {

using namespace Engine;

void LissajousCurve::Describe(Type<LissajousCurve>& type) {
    type.Field("transitionTime", &LissajousCurve::transitionTime)
        .Field("pointsCount", &LissajousCurve::pointsCount)
        .Field("piLength", &LissajousCurve::piLength)
        .Method("MakeCurrent", &LissajousCurve::MakeCurrent)
        .Method("TransitionTo_A", &LissajousCurve::TransitionTo_A)
        .Method("TransitionTo_B", &LissajousCurve::TransitionTo_B)
        .Method("TransitionTo_sigma", &LissajousCurve::TransitionTo_sigma)
        .Method("TransitionTo2_2", &LissajousCurve::TransitionTo2_2)
        .Method("TransitionTo3_2", &LissajousCurve::TransitionTo3_2)
        .Method("TransitionTo1_3", &LissajousCurve::TransitionTo1_3)
        .Method("TransitionTo2_3", &LissajousCurve::TransitionTo2_3)
        .Method("TransitionTo45_3", &LissajousCurve::TransitionTo45_3);
}

Vector3 LissajousCurve::GetPoint(float t, float a, float b, float sigma) {
    return {std::sin(t * a + sigma), std::sin(t * b), 0};
}

void LissajousCurve::MakeFigure(float a, float b, float sigma) {
    points.clear();
    // Four points over a length of 6 would lie at t = 0, 1.5, 3 and 4.5; the end itself is left
    // out.
    for (int i = 0; i < pointsCount; ++i)
        points.push_back(GetPoint(piLength / static_cast<float>(pointsCount) * static_cast<float>(i), a, b, sigma));
    Owner().RequireComponent<LineRenderer>().SetPositions(points);
}

void LissajousCurve::SetParams(float a, float b, float sigma) {
    aTarget = a;
    bTarget = b;
    sTarget = sigma;
    Show({a, b, sigma});
}

void LissajousCurve::MakeTransition(float a, float b, float s) {
    // Two routines running together would both add to the current values.
    StopAllRoutines();
    aTarget = a < 0 ? aTarget : a;
    bTarget = b < 0 ? bTarget : b;
    sTarget = s < 0 ? sTarget : s;
    StartRoutine(Transition({aTarget, bTarget, sTarget}));
}

Routine LissajousCurve::Transition(Vector3 target) {
    const Vector3 change = target - GetParams();
    for (float elapsed = 0; elapsed < transitionTime;) {
        const float frameTime = GetTime().DeltaTime();
        elapsed += frameTime;
        // From 1 to 3 in one second, a frame of 0.25 seconds adds 0.5. A transitionTime of 0 skips
        // the loop and with it this division.
        Show(GetParams() + change / transitionTime * frameTime);
        co_await NextFrame{};
    }
    // The last frame can overshoot, so the exact target is set at the end.
    Show(target);
}

void LissajousCurve::Show(const Vector3& params) {
    _a = params.x;
    _b = params.y;
    _sigma = params.z;
    MakeCurrent();
}

}
