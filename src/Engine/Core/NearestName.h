#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Engine {

/// The name in `names` that `wanted` is most likely a slip for: the fewest letters added, dropped, changed or swapped,
/// and no more than a third of them. Case counts for little. None when nothing is that close.
std::optional<std::string_view> NearestName(std::string_view wanted, std::span<const std::string_view> names);

/// The same for paths such as "desk/drawer", step by step, so that a folder that both share makes no unlike names near:
/// the path of the same last step whose folders are nearest, for a path that names a folder or an instance it should
/// not, or leaves one out; else one in the same or near folders whose last step is near; else the one whose last step
/// is nearest.
std::optional<std::string_view> NearestPath(std::string_view wanted, std::span<const std::string_view> paths);

}
