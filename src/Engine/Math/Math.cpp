/*
 * Scalar helpers and rotation functions that give a defined result where plain arithmetic would
 * divide by zero or overflow. Angles come in and go out in degrees and are turned into radians
 * only for glm. Most normalizing passes through `NormalizedOr`, which swaps in a fallback for a
 * vector or quaternion too short to have a direction.
 */
#include "Engine/Math/Math.h"

namespace Engine {
namespace {

constexpr float Tiny = 1e-6f;

template <class T>
T NormalizedOr(const T& value, const T& fallback) {
    const float length = glm::length(value);
    // A NaN length fails this comparison too and gives the fallback.
    return length > Tiny ? value / length : fallback;
}

}

float InverseLerp(float from, float to, float value) {
    // The range may run downwards: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // Written as a negation so that a NaN length is caught as well.
    if (!(length > 0))
        return 0;
    // Flooring makes negative values wrap upwards: -30 with length 360 gives -30 + 360 = 330.
    // Rounding can still land on `length` itself, which the next line turns into 0.
    const float remainder = value - std::floor(value / length) * length;
    return remainder >= 0 && remainder < length ? remainder : 0;
}

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamps as double because a float cannot hold the largest int and would round it up to
    // 2147483648, which overflows the cast. NaN passes through a clamp, so it is handled first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int RoundToInt(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return TruncateToInt(std::nearbyint(value));
}

Vector3 DivideOrZero(const Vector3& vector, const Vector3& divisor) {
    const auto part = [&](int i) { return divisor[i] == 0 ? 0 : vector[i] / divisor[i]; };
    return {part(0), part(1), part(2)};
}

Vector3 Normalized(const Vector3& vector) {
    return NormalizedOr(vector, Vector3());
}

Vector2 Normalized(const Vector2& vector) {
    return NormalizedOr(vector, Vector2());
}

Quaternion Normalized(const Quaternion& rotation) {
    return NormalizedOr(rotation, Quaternion());
}

Quaternion FromEuler(const Vector3& degrees) {
    const Vector3 radians = glm::radians(degrees);
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return glm::angleAxis(radians.y, Up) * glm::angleAxis(radians.x, Right) * glm::angleAxis(radians.z, Forward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(Normalized(rotation))));
    // The horizontal length of the turned z axis. It nears zero when that axis points straight up
    // or down, where yaw and roll can no longer be told apart.
    const double level = std::hypot(m[2][0], m[2][2]);
    glm::dvec3 radians(std::atan2(-m[2][1], level), 0, 0);
    if (level > 1e-5) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Straight up or down, yaw and roll turn about the same axis: call it all yaw.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    // Rounding noise just below zero would otherwise read as nearly 360.
    const auto wrap = [](double degrees) { return std::abs(degrees) < 1e-4 ? 0 : Repeat(float(degrees), 360); };
    const glm::dvec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = NormalizedOr(forward, Forward);
    // When `up` is parallel to `forward` the cross product vanishes, so the world's `Up` is tried,
    // and then `Right`.
    const Vector3 x = NormalizedOr(glm::cross(up, z), NormalizedOr(glm::cross(Up, z), Right));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(const Quaternion& from, const Quaternion& to) {
    const Quaternion turn = glm::conjugate(Normalized(from)) * Normalized(to);
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, so the result is at most 180.
    return glm::degrees(2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
    return Normalized(glm::slerp(Normalized(from), Normalized(to), t));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
    // A negative dot product means the two lie on opposite sides, so `to` is negated to blend
    // along the shorter way.
    return Normalized(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Scales first, then rotates, then moves. The rotation is not normalized here, so it should be
    // of unit length.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}
