/*
 * Turns objects in two ways: to one of a number of equal steps, or continuously at a set speed.
 * The stepped endpoint derives its angle and default states in `OnLoaded`, which therefore has to
 * come before `Construct` sets the first rotation. The spinning one registers for updates in
 * `Construct` and advances from the rotation kept in its saved data, so setting its value only
 * affects later ticks.
 */
#include "OstrelScript/Endpoint/RotationEndpoints.h"

#include "OstrelScript/LevelSave/LevelData.h"

#include <cmath>

namespace OstrelScript::Endpoint {

void EndpointIndexedRotation::Describe(Engine::Type<EndpointIndexedRotation>& type) {
    type.Base<BaseEndpoint>()
        .Field("division", &EndpointIndexedRotation::division)
        .Field("isPositiveDirection", &EndpointIndexedRotation::isPositiveDirection)
        .Field("angle", &EndpointIndexedRotation::angle)
        .Field("axis", &EndpointIndexedRotation::axis)
        .Field("rotValue", &EndpointIndexedRotation::rotValue);
}

void EndpointIndexedRotation::OnLoaded() {
    // Zero counts as not given and becomes the smallest dial, two steps of 180 degrees. One or a
    // negative number is an error.
    if (division == 0)
        division = 2;
    if (division < 2 || division > 360)
        throw Engine::Error("division must be from 2 to 360, not {}", division);
    // Derived again at each load, so a stored angle that disagrees with `division` is overwritten.
    // Eight steps give 45 degrees; without the cast, seven would give 51 and not about 51.43.
    angle = 360 / static_cast<float>(division);
    if (stateList.Count() == 0)
        RegenerateStates();
}

void EndpointIndexedRotation::SetValue(const float& value) {
    // With four steps, 5 becomes 1 and 4 becomes 0. `fmod` keeps the sign, so -1 stays -1, which
    // is the same turn as 3. Fractions stay too: 1.5 stands midway between two steps.
    rotValue = std::fmod(value, static_cast<float>(division));
    GetTransform().SetRotation(MakeRotation(rotValue));
}

std::string EndpointIndexedRotation::AccessorDescription() const {
    return fmt::format("IndexedRotation<{}>", division);
}

Engine::Quaternion EndpointIndexedRotation::MakeRotation(float newValue) const {
    return TurnAbout(axis, (isPositiveDirection ? angle : -angle) * newValue);
}

void EndpointIndexedRotation::RegenerateStates() {
    stateList.Clear();
    // Stops short of `division`, which would be the same turn as step 0.
    for (int step = 0; step < division; ++step)
        stateList.AddValue(static_cast<float>(step));
}

void RotationSpeedData::Describe(Engine::Type<RotationSpeedData>& type) {
    type.Field("speed", &RotationSpeedData::speed).Field("currentRotation", &RotationSpeedData::currentRotation);
    type.Shorthand("speed");
}

void EndpointRotationSpeed::Describe(Engine::Type<EndpointRotationSpeed>& type) {
    type.Base<BaseEndpoint>()
        .Field("Axis", &EndpointRotationSpeed::axis)
        .Field("useUnscaledTime", &EndpointRotationSpeed::useUnscaledTime)
        .Field("rotationData", &EndpointRotationSpeed::rotationData);
}

void EndpointRotationSpeed::Construct(Services::UpdateService& updateService) {
    // The spin starts from the pose the object already has, so this is read before any tick can
    // arrive.
    rotationData.currentRotation = GetTransform().LocalRotation();
    updateService.Register(*this);
}

std::string EndpointRotationSpeed::AccessorDescription() const {
    return "RotSpeed" + Engine::EnumName(axis);
}

void EndpointRotationSpeed::UpdateTick(float dt) {
    if (rotationData.speed == 0)
        return;
    // Multiplying on the right applies the step in the object's own frame. At 90 degrees a second,
    // a tick of 0.02 seconds adds 1.8 degrees.
    GetTransform().SetLocalRotation(rotationData.currentRotation * TurnAbout(axis, rotationData.speed * dt));
    // Read back normalised, so that rounding errors do not build up.
    rotationData.currentRotation = GetTransform().LocalRotation();
}

// Stores speed and rotation together, in place of the base's single value, because the speed alone
// could not restore the pose.
void EndpointRotationSpeed::UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) {
    levelData.SetByGuid(guids, *this, rotationData);
}

void EndpointRotationSpeed::LoadFromLevelData(const LevelSave::LevelData& levelData,
                                              const SceneGuid::IGuidRepository& guids) {
    const auto* saved = levelData.FindByGuid<RotationSpeedData>(guids, *this);
    if (!saved)
        return;
    // One that never spun must not undo what another endpoint loads into the same transform.
    if (saved->currentRotation != rotationData.currentRotation)
        GetTransform().SetLocalRotation(saved->currentRotation);
    // The speed is taken even if the rotation was equal, and the next tick goes on from the loaded
    // rotation.
    rotationData = *saved;
}

}
