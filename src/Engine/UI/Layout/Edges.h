#pragma once

#include "Engine/Math/Rect.h"

#include <vector>

namespace Engine {

template <class T>
class Type;

/// A margin or padding. Data writes one number for all sides, `[x, y]`, `[left, top, right, bottom]` or named sides.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    /// The list form, until it is loaded.
    std::vector<float> sides;

    /// Left plus right, and top plus bottom.
    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Inset(const Rect& rect) const { return {rect.min + Vector2(left, bottom), rect.max - Vector2(right, top)}; }

    void OnLoaded();
    static void Describe(Type<Edges>& type);
};

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vector2 ToFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, 2 - index / 3) / 2.0f;
}

/// A rectangle of that size at a fraction of the room that `area` leaves.
inline Rect Align(const Rect& area, Vector2 size, Vector2 fraction) {
    const Vector2 min = area.min + (area.Size() - size) * fraction;
    return {min, min + size};
}

}
