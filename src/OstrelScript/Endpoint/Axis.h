/*
 * Names the three axes and turns them into vector indexes and rotations.
 */
#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Math/Math.h"

namespace OstrelScript::Endpoint {

enum class Axis { X, Y, Z };

/// The axis as an index into a vector.
inline int IndexOf(Axis axis) {
    // A number cast to Axis can lie outside the three.
    if (axis < Axis::X || axis > Axis::Z)
        throw Engine::Error("axis {} is out of range", static_cast<int>(axis));
    return static_cast<int>(axis);
}

inline Engine::Quaternion TurnAbout(Axis axis, float degrees) {
    // Axis::Y with 90 gives the angles (0, 90, 0).
    Engine::Vector3 angles(0);
    angles[IndexOf(axis)] = degrees;
    return Engine::FromEuler(angles);
}

}
