/*
 * Builds, blends, compares, hashes and prints poses made of a position and a rotation. Poses come
 * from a transform's local values or from a matrix, and ApplyTo writes them back to either.
 * Equality is exact, so Lerp takes care to land on its end position and the hash follows the same
 * rules for zeros and NaNs as the comparison.
 */
#include "OstrelScript/CameraView/Placement.h"

#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Transform.h"

#include <bit>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace OstrelScript::CameraView {

using Engine::Vector3;

namespace {

bool Same(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

/// Both zeros hash alike, and so do all NaNs.
int Hash(float value) {
    // Adding 0.0f turns -0 into +0: the two compare equal but differ in their bits. A NaN shares
    // the hash of infinity, which is merely a collision.
    return std::bit_cast<int>(std::isnan(value) ? std::numeric_limits<float>::infinity() : value + 0.0f);
}

// The shifts make the order of the coordinates count, so (1, 2, 0) and (2, 1, 0) hash differently.
int Hash(float x, float y, float z) {
    return Hash(x) ^ (Hash(y) << 2) ^ (Hash(z) >> 2);
}

}

// Column 3 is the translation, column 2 the forward axis and column 1 the up axis.
Placement::Placement(const Engine::Matrix4& matrix)
    : Position(matrix[3]), Rotation(Engine::LookRotation(Vector3(matrix[2]), Vector3(matrix[1]))) {}

Placement Placement::MakePlacement(const Engine::Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotation()};
}

Placement Placement::Lerp(const Placement& a, const Placement& b, float t) {
    return Lerp(a, b, t, Easing::Linear, Easing::Linear);
}

// Both easings start from tRaw, so position and rotation can run at different paces over the same
// move.
Placement Placement::Lerp(const Placement& a, const Placement& b, float tRaw, EasingFunction easingPos,
                          EasingFunction easingRot) {
    const float t = easingPos(tRaw);
    // a + (b - a) can miss b by a rounding error, and placements are compared exactly.
    return {t >= 1 ? b.Position : Engine::Lerp(a.Position, b.Position, t),
            Engine::Lerp(a.Rotation, b.Rotation, easingRot(tRaw))};
}

void Placement::ApplyTo(Engine::Transform& transform) const {
    transform.SetLocalPosition(Position);
    transform.SetLocalRotation(Rotation);
}

// Overwrites the whole matrix with a scale of 1, so any scale it had is lost.
void Placement::ApplyTo(Engine::Matrix4& matrix) const {
    matrix = Engine::Compose(Position, Rotation, Vector3(1));
}

// Compares components, not orientations: a quaternion and its negation turn things the same way
// but are unequal here.
bool Placement::operator==(const Placement& other) const {
    return Position == other.Position && Same(Rotation.x, other.Rotation.x) && Same(Rotation.y, other.Rotation.y) &&
           Same(Rotation.z, other.Rotation.z) && Same(Rotation.w, other.Rotation.w);
}

int Placement::GetHashCode() const {
    // Unsigned, because the multiplication by 397 may wrap, which would be undefined for a signed
    // int.
    const auto position = static_cast<unsigned>(Hash(Position.x, Position.y, Position.z));
    return static_cast<int>(position * 397) ^ Hash(Rotation.x, Rotation.y, Rotation.z) ^ (Hash(Rotation.w) >> 1);
}

// Rounded for reading: x values of 1.001 and 1.004 both print as 1.00, so equal text doesn't mean
// equal placements.
std::string Placement::ToString() const {
    return fmt::format("P({:.2f}, {:.2f}, {:.2f});R({:.5f}, {:.5f}, {:.5f}, {:.5f})", Position.x, Position.y,
                       Position.z, Rotation.x, Rotation.y, Rotation.z, Rotation.w);
}

void Placement::Describe(Engine::Type<Placement>& type) {
    type.Field("Position", &Placement::Position).Field("Rotation", &Placement::Rotation);
}

}
