#pragma once

#include "Engine/Math/Math.h"

#include <cstdint>

namespace Engine {

/// The game's random numbers; a seed gives the same sequence everywhere. Not for keys.
class Random {
public:
    /// Seeded differently in every run.
    Random();

    void Seed(std::uint64_t seed) { state = seed; }

    /// In [min, max); `min` when that range is empty.
    int Range(int min, int max);
    /// Between the two, both included.
    float Range(float min, float max);
    /// In [0, 1].
    float Value();
    Vector3 InsideUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

}
