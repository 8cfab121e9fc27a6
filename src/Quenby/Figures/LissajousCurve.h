#pragma once

#include "Engine/Scene/Component.h"

namespace Quenby {

/// Draws a Lissajous figure of the frequencies a and b and the phase sigma with the line renderer beside it.
class LissajousCurve final : public Engine::Component {
public:
    static void Describe(Engine::Type<LissajousCurve>& type);

    static Engine::Vector3 GetPoint(float t, float a, float b, float sigma);
    /// Draws that figure and leaves the current values as they are.
    void MakeFigure(float a, float b, float sigma);
    void MakeCurrent() { MakeFigure(_a, _b, _sigma); }

    /// a, b and sigma.
    Engine::Vector3 GetParams() const { return {_a, _b, _sigma}; }
    void SetParams(float a, float b, float sigma);
    /// Takes over from a running transition. A negative argument keeps that value's target.
    void MakeTransition(float a, float b, float s);

    void TransitionTo_A() { MakeTransition(_a + Raise, _b, _sigma); }
    void TransitionTo_B() { MakeTransition(_a, _b + Raise, _sigma); }
    void TransitionTo_sigma() { MakeTransition(_a, _b, _sigma + Raise); }
    void TransitionTo2_2() { MakeTransition(2, 2, _sigma); }
    void TransitionTo3_2() { MakeTransition(3, 2, _sigma); }
    void TransitionTo1_3() { MakeTransition(1, 3, _sigma); }
    void TransitionTo2_3() { MakeTransition(2, 3, _sigma); }
    void TransitionTo45_3() { MakeTransition(4.5f, 3, _sigma); }

private:
    static constexpr float Raise = 0.1f;

    void OnCreate() override { SetParams(0, 0, 0); }
    Engine::Routine Transition(Engine::Vector3 target);
    void Show(const Engine::Vector3& params);

    /// Seconds.
    float transitionTime = 1;
    int pointsCount = 100;
    /// A little over 2 pi, so that the line closes.
    float piLength = 6.3146014f;

    float _a = 0;
    float _b = 0;
    float _sigma = 0;
    float aTarget = 0;
    float bTarget = 0;
    float sTarget = 0;
    std::vector<Engine::Vector3> points;
};

}
