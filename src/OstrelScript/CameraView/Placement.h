#pragma once

#include "Engine/Math/Math.h"
#include "OstrelScript/Easing.h"

#include <string>

namespace Engine {
class Transform;
template <class T>
class Type;
}

namespace OstrelScript::CameraView {

/// A position with a rotation: where a camera, a puzzle piece or an item is.
struct Placement {
    Placement() = default;
    Placement(const Engine::Vector3& position, const Engine::Quaternion& rotation)
        : Position(position), Rotation(rotation) {}
    /// Drops the matrix's scale.
    explicit Placement(const Engine::Matrix4& matrix);

    /// The transform's local pose.
    static Placement MakePlacement(const Engine::Transform& transform);

    /// Never leaves the way between the two: `t` is clamped, and so is what the easings make of `tRaw`.
    static Placement Lerp(const Placement& a, const Placement& b, float t);
    static Placement Lerp(const Placement& a, const Placement& b, float tRaw, EasingFunction easingPos,
                          EasingFunction easingRot);

    /// Sets the transform's local pose.
    void ApplyTo(Engine::Transform& transform) const;
    void ApplyTo(Engine::Matrix4& matrix) const;

    /// Exact. A NaN equals a NaN in the rotation, but not in the position.
    bool operator==(const Placement& other) const;
    int GetHashCode() const;
    std::string ToString() const;

    static void Describe(Engine::Type<Placement>& type);

    Engine::Vector3 Position{0, 0, 0};
    Engine::Quaternion Rotation{1, 0, 0, 0};
};

}

namespace OstrelScript {
using CameraView::Placement;
}
