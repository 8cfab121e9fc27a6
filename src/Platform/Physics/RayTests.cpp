/*
 * Intersects rays with a box and a ball in the shape's local space, giving the distance and
 * outward normal of the entry point, or nothing on a miss.
 */
#include "Platform/Physics/RayTests.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

using Engine::Vector3;

std::optional<SurfaceHit> RayBox(const Engine::Ray& ray, const Vector3& halfSize) {
    // A ray is inside the box once it has entered all three pairs of planes and left none. From x
    // = -3 along +x, a half size of 1 gives entry 2 and exit 4; from inside, the entry stays
    // negative and is refused.
    SurfaceHit entry{-1, {}};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        if (speed == 0) {
            if (std::abs(ray.origin[axis]) > halfSize[axis])
                return std::nullopt;
            continue;
        }
        const float side = speed > 0 ? -1.0f : 1.0f;
        const float distance = (side * halfSize[axis] - ray.origin[axis]) / speed;
        if (distance > entry.distance) {
            entry = {distance, {}};
            entry.normal[axis] = side;
        }
        exit = std::min(exit, (-side * halfSize[axis] - ray.origin[axis]) / speed);
    }
    if (entry.distance < 0 || entry.distance > exit)
        return std::nullopt;
    return entry;
}

std::optional<SurfaceHit> RaySphere(const Engine::Ray& ray, float radius) {
    // The direction must have length 1. From 5 away towards a ball of radius 1, the nearest point
    // is at 5, half the chord is 1, and the hit is at 4.
    const float toNearest = -glm::dot(ray.origin, ray.direction);
    const Vector3 nearest = ray.At(toNearest);
    const float halfChordSquared = radius * radius - glm::dot(nearest, nearest);
    if (halfChordSquared < 0)
        return std::nullopt;
    const float distance = toNearest - std::sqrt(halfChordSquared);
    if (distance < 0)
        return std::nullopt;
    return SurfaceHit{distance, Engine::Normalized(ray.At(distance))};
}

}
