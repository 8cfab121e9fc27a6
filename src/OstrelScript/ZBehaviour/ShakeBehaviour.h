#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/SceneGuid/IGuidObject.h"
#include "OstrelScript/Services/UpdateService.h"

namespace Engine {
class Random;
}

namespace OstrelScript::ZBehaviour {

/// Moves its object from one random point to the next around where it stood when the level loaded, one leg in each
/// period. An amplitude is the furthest that it strays along each local axis.
class ShakeBehaviour final : public Engine::Component, public IUpdateReceiver, public SceneGuid::IGuidObject {
public:
    static void Describe(Engine::Type<ShakeBehaviour>& type);
    void Construct(Services::UpdateService& updateService, Engine::Random& randomSource);

    /// Shakes until `EndShake`.
    void StartShake(const Engine::Vector3& newAmplitude, float newPeriod);
    /// Goes on with the leg under way.
    void Enable(const Engine::Vector3& newAmplitude, float newPeriod);
    /// Shakes for `duration` seconds. Each leg takes `newDamper` times the time so far off the amplitude.
    void Hit(const Engine::Vector3& newAmplitude, float newPeriod, float newDamper, float duration);
    void EndShake();

    // For trying values out.
    void StartTest() { StartShake(amplitudeTest, periodTest); }
    void StopTest() { EndShake(); }
    void HitTest() { Hit(amplitudeTest, periodTest, dampingTest, totalTimeTest); }

    bool EnableUpdate() const override { return isEnabled && Owner().IsActiveInHierarchy(); }
    void UpdateTick(float dt) override;

private:
    void UpdatePositions();
    void UpdateWithDamper();

    Engine::Vector3 amplitudeTest;
    float periodTest = 0;
    float dampingTest = 0;
    float totalTimeTest = 0;

    Engine::Random* random = nullptr;
    Engine::Vector3 centerPosition;
    bool isEnabled = false;
    Engine::Vector3 amplitude;
    float period = 0;

    Engine::Vector3 start;
    Engine::Vector3 target;
    float elapsed = 0;

    bool isHit = false;
    float damper = 0;
    float totalElapsed = 0;
    float totalTime = 0;
};

}
