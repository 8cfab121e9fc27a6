#pragma once

#include "OstrelScript/Endpoint/Axis.h"
#include "OstrelScript/Endpoint/BaseEndpoint.h"
#include "OstrelScript/Services/UpdateService.h"

namespace OstrelScript::Endpoint {

/// A dial: the value counts equal steps about one world axis, and wraps at a whole turn.
class EndpointIndexedRotation final : public BaseEndpoint<float> {
public:
    EndpointIndexedRotation() : BaseEndpoint(StateNameConvention::RotationN) {}

    static void Describe(Engine::Type<EndpointIndexedRotation>& type);
    void OnLoaded();
    /// Turns the object to the authored step.
    void Construct() { SetValue(rotValue); }

    float Value() const override { return rotValue; }
    /// Replaces the object's world rotation, whatever its parent's.
    void SetValue(const float& value) override;
    std::string AccessorDescription() const override;

    Engine::Quaternion MakeRotation(float newValue) const;
    /// One state for each step, whose value is its index.
    void RegenerateStates();

private:
    int division = 2;
    bool isPositiveDirection = true;
    /// Degrees a step; follows from `division`.
    float angle = 180;
    Axis axis = Axis::X;
    float rotValue = 0;
};

struct RotationSpeedData {
    static void Describe(Engine::Type<RotationSpeedData>& type);

    /// Degrees a second.
    float speed = 0;
    Engine::Quaternion currentRotation;
};

/// The speed at which its object spins about one of its own axes. It is saved even with `doNotSave`.
class EndpointRotationSpeed final : public BaseEndpoint<float>, public IUpdateReceiver {
public:
    EndpointRotationSpeed() : BaseEndpoint(StateNameConvention::Speed) {}

    static void Describe(Engine::Type<EndpointRotationSpeed>& type);
    void Construct(Services::UpdateService& updateService);

    float Value() const override { return rotationData.speed; }
    void SetValue(const float& value) override { rotationData.speed = value; }
    std::string AccessorDescription() const override;

    bool EnableUpdate() const override { return true; }
    bool UseUnscaledTime() const override { return useUnscaledTime; }
    void UpdateTick(float dt) override;

    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

private:
    Axis axis = Axis::X;
    bool useUnscaledTime = false;
    RotationSpeedData rotationData;
};

}
