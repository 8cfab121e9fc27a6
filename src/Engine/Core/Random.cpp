/*
 * Draws every number from one 64-bit state, so the order of calls decides what each returns.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/Guid.h"

namespace Engine {

Random::Random() : state(Guid::New().low) {}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, as the difference can exceed an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Random::Value() {
    // A float holds 24 bits exactly, so both 0 and 1 can come out.
    constexpr std::uint64_t largest = (1 << 24) - 1;
    return static_cast<float>(Next() & largest) / largest;
}

Vector3 Random::InsideUnitSphere() {
    // Draws points in the enclosing cube until one lies inside the sphere, so the number of draws
    // varies.
    for (;;) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}
