#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Engine {

/// The nearest `int`: for sums and products of numbers that came from a file.
constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}
