/*
 * Lets gMock compare glm vectors and rotations within a small tolerance and print them readably;
 * PrintTo sits in namespace glm because GoogleTest finds it by argument-dependent lookup.
 */
#pragma once

#include "Engine/Math/Math.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace glm {

inline void PrintTo(const vec3& vector, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}

inline void PrintTo(const quat& rotation, std::ostream* out) {
    // Euler angles can be compared directly with the arguments of IsTurned.
    PrintTo(Engine::ToEuler(rotation), out);
}

}

namespace Testing {

MATCHER_P3(IsAt, x, y, z, "") {
    return glm::distance(arg, Engine::Vector3(x, y, z)) < 1e-3f;
}

/// The rotation of these Euler angles.
MATCHER_P3(IsTurned, x, y, z, "") {
    return Engine::Angle(arg, Engine::FromEuler(Engine::Vector3(x, y, z))) < 0.05f;
}

}
