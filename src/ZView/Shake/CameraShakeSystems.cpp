/*
 * Turns shake signals into shake entities, gives each a new random offset per run, and destroys it
 * when its time is up or a stop signal comes.
 */
#include "ZView/Shake/CameraShakeSystems.h"

#include "Engine/Core/Random.h"

namespace ZView {

void CameraShakeSignalSystem::Run() {
    if (const auto signal = FirstComponent(signals))
        builder.NewEntity().Add(signal->cameraShakeData);
}

void CameraShakeStopSignalSystem::Run() {
    if (Exists(signals))
        world.Destroy(shakes.First());
}

void CameraShakeProcessSystem::Run() {
    for (const Entity entity : shakes) {
        auto& shake = world.Get<CameraShakeData>(entity);
        if (shake.isHit) {
            shake.elapsed += DeltaTime();
            // Held at zero, since a negative radius would make the shake grow again. Amplitude 0.5
            // with damping 2 is used up after 0.25 seconds.
            shake.amplitude = std::max(0.0f, shake.amplitude - DeltaTime() * shake.damping);
        }
        if (shake.isHit && IsOver(shake.elapsed, shake.duration))
            world.Destroy(entity);
        else
            shake.deltaPosition = shared.random.InsideUnitSphere() * shake.amplitude;
    }
}

}
