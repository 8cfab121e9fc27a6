/*
 * Corner arithmetic for 2D rectangles, which neither sorts nor checks the corners; crossed ones
 * stay crossed and count as empty.
 */
#pragma once

#include "Engine/Math/Math.h"

namespace Engine {

/// An upright rectangle from its bottom left to its top right corner.
struct Rect {
    Vector2 min{0, 0};
    Vector2 max{0, 0};

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(const Vector2& point) const {
        // Left and bottom edges are inside, right and top ones outside, so neighbours share no
        // point.
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // Disjoint inputs give crossed corners: x spans 0 to 1 and 2 to 3 yield min 2, max 1.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Expanded(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

}
