#pragma once

#include "Engine/Math/Math.h"

#include <optional>

// Bullet sweeps a point towards a convex shape and calls a centimetre's miss a hit, which is a whole key of a keypad.
// These are exact. The shape is centred on the origin, and a ray that starts inside does not hit it.
namespace Platform {

struct SurfaceHit {
    float distance;
    Engine::Vector3 normal;
};

std::optional<SurfaceHit> RayBox(const Engine::Ray& ray, const Engine::Vector3& halfSize);
std::optional<SurfaceHit> RaySphere(const Engine::Ray& ray, float radius);

}
