/*
 * Moves an object along legs between random points around a stored centre. Each tick places it,
 * adds the time and, when a leg is over, picks the next target; a hit also shrinks the amplitude
 * and ends by itself. `Construct` has to run first, since it supplies the random source and the
 * centre.
 */
#include "OstrelScript/ZBehaviour/ShakeBehaviour.h"

#include "Engine/Core/Random.h"
#include "Engine/Reflection/Type.h"

namespace OstrelScript::ZBehaviour {

void ShakeBehaviour::Describe(Engine::Type<ShakeBehaviour>& type) {
    type.Field("amplitudeTest", &ShakeBehaviour::amplitudeTest)
        .Field("periodTest", &ShakeBehaviour::periodTest)
        .Field("dampingTest", &ShakeBehaviour::dampingTest)
        .Field("totalTimeTest", &ShakeBehaviour::totalTimeTest);
}

void ShakeBehaviour::Construct(Services::UpdateService& updateService, Engine::Random& randomSource) {
    updateService.Register(*this);
    random = &randomSource;
    start = target = centerPosition = GetTransform().LocalPosition();
    Engine::Log::Info("ShakeBehavior init");
}

void ShakeBehaviour::StartShake(const Engine::Vector3& newAmplitude, float newPeriod) {
    // Cleared, or the time limit of an earlier hit would end this shake.
    isHit = false;
    Enable(newAmplitude, newPeriod);
    UpdatePositions();
}

void ShakeBehaviour::Enable(const Engine::Vector3& newAmplitude, float newPeriod) {
    amplitude = newAmplitude;
    period = newPeriod;
    isEnabled = true;
}

void ShakeBehaviour::Hit(const Engine::Vector3& newAmplitude, float newPeriod, float newDamper, float duration) {
    Enable(newAmplitude, newPeriod);
    isHit = true;
    damper = newDamper;
    totalTime = duration;
    totalElapsed = 0;
}

void ShakeBehaviour::EndShake() {
    isEnabled = false;
    start = target = centerPosition;
    GetTransform().SetLocalPosition(centerPosition);
}

void ShakeBehaviour::UpdateTick(float dt) {
    GetTransform().SetLocalPosition(Engine::Lerp(start, target, period > 0 ? elapsed / period : 1));
    elapsed += dt;
    totalElapsed += dt;
    if (elapsed >= period)
        isHit ? UpdateWithDamper() : UpdatePositions();
    if (isHit && totalElapsed > totalTime)
        EndShake();
}

void ShakeBehaviour::UpdatePositions() {
    // The next leg starts where the object is now, so it does not jump.
    start = GetTransform().LocalPosition();
    target = centerPosition + random->InsideUnitSphere() * amplitude;
    elapsed = 0;
}

void ShakeBehaviour::UpdateWithDamper() {
    // The total time is subtracted at every leg, so the loss grows: from 1, with damper 0.1 and
    // legs ending at 1, 2 and 3 seconds, the amplitude becomes 0.9, 0.7 and 0.4. The floor of zero
    // keeps it from turning negative and growing again.
    amplitude = glm::max(amplitude - damper * totalElapsed, 0.0f);
    UpdatePositions();
}

}
