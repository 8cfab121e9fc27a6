/*
 * Separates code that wants the camera shaken, briefly or until stopped, from whatever moves it.
 */
#pragma once

namespace OstrelScript::CameraView {

class ICameraShaker {
public:
    virtual ~ICameraShaker() = default;

    /// A shake that dies away.
    virtual void Hit(float amplitude, float damping, float duration) = 0;
    virtual void StartShake(float amplitude) = 0;
    virtual void StopShake() = 0;
};

}
