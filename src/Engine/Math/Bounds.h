/*
 * Keeps an upright box as its two extreme corners, which grow as points or other boxes are
 * included. The empty box has its corners inverted, `min` at the largest float and `max` at the
 * lowest, so the first `Include` replaces both without a special case.
 */
#pragma once

#include "Engine/Math/Math.h"

#include <limits>

namespace Engine {

/// An upright box; it starts out holding nothing.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    // A box around a single point has equal corners and is not empty.
    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return IsEmpty() ? Vector3() : (min + max) * 0.5f; }
    Vector3 Size() const { return IsEmpty() ? Vector3() : max - min; }

    void Include(const Vector3& point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The smallest upright box around this one after an affine transformation.
    Bounds Transformed(const Matrix4& matrix) const {
        // `Center` and `Size` give zero for an empty box, which would otherwise turn into a point
        // at the matrix's translation.
        if (IsEmpty())
            return {};
        const Vector3 center = matrix * Vector4(Center(), 1);
        const Vector3 half = Size() * 0.5f;
        // Absolute values keep a turned axis from shrinking the box: half sizes (1, 2, 0) turned
        // 90 degrees about z reach (2, 1, 0).
        const Vector3 reach =
            glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return {center - reach, center + reach};
    }

    bool operator==(const Bounds&) const = default;
};

}
