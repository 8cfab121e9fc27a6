/*
 * Reads and writes a transform's local position, scale, rotation or whole placement, either as a
 * full value or one axis at a time. An axis write reads the current vector, replaces one component
 * and sets all three, so the other two keep what they hold at that moment. The single-angle
 * accessor also remembers the angles it wrote last, because Euler angles read back from a rotation
 * need not be the numbers that made it.
 */
#pragma once

#include "Engine/Reflection/Enum.h"
#include "Engine/Scene/Transform.h"
#include "OstrelScript/CameraView/Placement.h"
#include "OstrelScript/Endpoint/Axis.h"
#include "OstrelScript/Endpoint/IAccessor.h"

namespace OstrelScript::Endpoint {

/// The transform is that of the endpoint's own object, so it outlives the accessor.
template <class T>
class TransformAccessor : public IAccessor<T> {
public:
    explicit TransformAccessor(Engine::Transform& transform) : transform(transform) {}

protected:
    Engine::Transform& transform;
};

class LocalPositionAccessor final : public TransformAccessor<Engine::Vector3> {
public:
    using TransformAccessor::TransformAccessor;

    Engine::Vector3 GetValue() const override { return transform.LocalPosition(); }
    void SetValue(const Engine::Vector3& value) override { transform.SetLocalPosition(value); }
    std::string Description() const override { return "PosV3"; }
};

class LocalScaleAccessor final : public TransformAccessor<Engine::Vector3> {
public:
    using TransformAccessor::TransformAccessor;

    Engine::Vector3 GetValue() const override { return transform.LocalScale(); }
    void SetValue(const Engine::Vector3& value) override { transform.SetLocalScale(value); }
    std::string Description() const override { return "ScaleV3"; }
};

// Passes the quaternion through whole, so none of the Euler conversions of the single-angle
// accessor apply.
class LocalRotationAccessor final : public TransformAccessor<Engine::Quaternion> {
public:
    using TransformAccessor::TransformAccessor;

    Engine::Quaternion GetValue() const override { return transform.LocalRotation(); }
    void SetValue(const Engine::Quaternion& value) override { transform.SetLocalRotation(value); }
    std::string Description() const override { return "RotQt"; }
};

class LocalPlacementAccessor final : public TransformAccessor<Placement> {
public:
    using TransformAccessor::TransformAccessor;

    Placement GetValue() const override { return Placement::MakePlacement(transform); }
    void SetValue(const Placement& value) override { value.ApplyTo(transform); }
    std::string Description() const override { return "Plmnt"; }
};

class AxisAccessor : public TransformAccessor<float> {
public:
    AxisAccessor(Engine::Transform& transform, Axis axis) : TransformAccessor(transform), axis(axis) {}

protected:
    // Returns a copy with one component replaced: index 1 and value 5 turn (1, 2, 3) into (1, 5,
    // 3).
    Engine::Vector3 With(const Engine::Vector3& vector, float value) const {
        const int index = IndexOf(axis);
        return {index == 0 ? value : vector.x, index == 1 ? value : vector.y, index == 2 ? value : vector.z};
    }

    Axis axis;
};

class LocalPositionAxisAccessor final : public AxisAccessor {
public:
    using AxisAccessor::AxisAccessor;

    float GetValue() const override { return transform.LocalPosition()[IndexOf(axis)]; }
    // The position is read afresh at each write, so accessors for different axes of one transform
    // do not undo each other.
    void SetValue(const float& value) override { transform.SetLocalPosition(With(transform.LocalPosition(), value)); }
    std::string Description() const override { return "Pos" + Engine::EnumName(axis); }
};

class LocalScaleAxisAccessor final : public AxisAccessor {
public:
    using AxisAccessor::AxisAccessor;

    float GetValue() const override { return transform.LocalScale()[IndexOf(axis)]; }
    void SetValue(const float& value) override { transform.SetLocalScale(With(transform.LocalScale(), value)); }
    std::string Description() const override { return "Scale" + Engine::EnumName(axis); }
};

/// One Euler angle, read back in [0, 360).
class LocalRotationAxisAccessor final : public AxisAccessor {
public:
    using AxisAccessor::AxisAccessor;

    // Whole turns are lost on reading: after -90 is written this gives 270, and after 360 it gives
    // 0.
    float GetValue() const override { return Engine::Repeat(Angles()[IndexOf(axis)], 360); }

    void SetValue(const float& value) override {
        // Starting from the written angles keeps the other two steady. An x of 120 can convert to
        // (60, 180, 180); putting 130 into that would give the same pose as x = 50, and the object
        // would jump.
        const Engine::Vector3 angles = With(Angles(), value);
        transform.SetLocalEulerAngles(angles);
        // The rotation is read back from the transform, so that `Angles` compares against exactly
        // what is stored there. It has to follow the write: taken earlier, it would pair the new
        // angles with the old rotation and they would be ignored.
        written = {angles, transform.LocalRotation()};
    }

    std::string Description() const override { return "Rot" + Engine::EnumName(axis); }

private:
    struct Written {
        Engine::Vector3 angles;
        Engine::Quaternion rotation;
    };

    /// Past 90 degrees about x, a rotation converts to other angles than it was made from, and a lid that opens
    /// that far would flip every frame. So the written angles hold until something else turns the object.
    Engine::Vector3 Angles() const {
        return written && written->rotation == transform.LocalRotation() ? written->angles
                                                                         : transform.LocalEulerAngles();
    }

    // Empty until the first write, so a read before it converts the transform's rotation. Whatever
    // else changes the rotation, an accessor for another axis included, makes this stale without
    // having to report it.
    std::optional<Written> written;
};

}
