#pragma once

#include "OstrelScript/CameraView/ICameraShaker.h"
#include "ZView/World/EntityBuilder.h"

namespace ZView {

struct CameraShakeData {
    /// The radius of the displacement, in world units.
    float amplitude = 0;
    /// How much a hit's amplitude falls in a second.
    float damping = 0;
    float duration = 0;
    float elapsed = 0;
    Vector3 deltaPosition;
    /// Otherwise it goes on until it is stopped.
    bool isHit = false;
};

struct CameraShakeSignal {
    CameraShakeData cameraShakeData;
};

struct CameraShakeStopSignal {};

class CameraShaker final : public OstrelScript::CameraView::ICameraShaker {
public:
    explicit CameraShaker(Engine::EntityWorld& world) : builder(world) {}

    void Hit(float amplitude, float damping, float duration) override {
        builder.MakeSignal(
            CameraShakeSignal{{.amplitude = amplitude, .damping = damping, .duration = duration, .isHit = true}});
    }
    void StartShake(float amplitude) override { builder.MakeSignal(CameraShakeSignal{{.amplitude = amplitude}}); }
    void StopShake() override { builder.MakeSignal<CameraShakeStopSignal>(); }

private:
    EntityBuilder builder;
};

}
