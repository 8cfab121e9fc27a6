#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Engine {

/// The name in `names` that `wanted` is most likely a slip for: the fewest letters added, dropped, changed or swapped,
/// and no more than a third of them. Case counts for little. None when nothing is that close.
std::optional<std::string_view> NearestName(std::string_view wanted, std::span<const std::string_view> names);

}
