#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed, y up, z forward. Angles are degrees.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
/// The identity by default; the constructor takes (w, x, y, z).
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline const Vector3 Right{1, 0, 0};
inline const Vector3 Up{0, 1, 0};
inline const Vector3 Forward{0, 0, 1};

/// Also turns NaN into 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// The remainder in [0, count), also of a negative value; `count` must be positive.
constexpr int Wrap(int value, int count) {
    const int remainder = value % count;
    return remainder < 0 ? remainder + count : remainder;
}

/// The remainder in [0, length); 0 when `length` is not positive.
float Repeat(float value, float length);

/// Converts without undefined behaviour: towards zero, saturating, NaN as 0.
int TruncateToInt(float value);
int FloorToInt(float value);
/// Halves go to the even neighbour.
int RoundToInt(float value);

/// Part by part; a part whose divisor is zero comes out as zero.
Vector3 DivideOrZero(const Vector3& vector, const Vector3& divisor);

/// The unit vector, or zero for a vector too short to have a direction.
Vector3 Normalized(const Vector3& vector);
Vector2 Normalized(const Vector2& vector);
/// The unit quaternion, or the identity for the all-zero one.
Quaternion Normalized(const Quaternion& rotation);

/// Turns about z, then x, then y.
Quaternion FromEuler(const Vector3& degrees);
/// Each angle in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// The rotation that carries +z to `forward` and +y as near to `up` as it can.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);
/// The angle of the shortest turn from one to the other.
float Angle(const Quaternion& from, const Quaternion& to);

/// Along the shortest arc at an even speed.
Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
/// Along the shortest arc, by normalising the straight blend.
Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t);

/// Scales, then rotates, then moves.
Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

struct Ray {
    Vector3 origin;
    /// Of unit length.
    Vector3 direction{0, 0, 1};

    Vector3 At(float distance) const { return origin + direction * distance; }
};

}
