#include "Engine/Core/NearestName.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace Engine {
namespace {

/// In thirds of a letter: a change of case costs one, any other edit three.
int Distance(std::string_view a, std::string_view b) {
    const auto cost = [](char x, char y) {
        if (x == y)
            return 0;
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)) ? 1 : 3;
    };
    // Three rows, for a swap of neighbours.
    std::vector<int> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = static_cast<int>(3 * j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(3 * i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            current[j] = std::min({previous[j] + 3, current[j - 1] + 3, previous[j - 1] + cost(a[i - 1], b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], before[j - 2] + 3);
        }
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

}

std::optional<std::string_view> NearestName(std::string_view wanted, std::span<const std::string_view> names) {
    std::optional<std::string_view> nearest;
    int shortest = 0;
    for (const std::string_view name : names) {
        const int distance = Distance(wanted, name);
        // A third of the letters, in thirds of a letter.
        if (name != wanted && distance <= static_cast<int>(std::max(wanted.size(), name.size())) &&
            (!nearest || distance < shortest)) {
            nearest = name;
            shortest = distance;
        }
    }
    return nearest;
}

std::optional<std::string_view> NearestPath(std::string_view wanted, std::span<const std::string_view> paths) {
    if (const auto whole = NearestName(wanted, paths))
        return whole;
    const auto lastStep = [](std::string_view path) { return path.substr(path.rfind('/') + 1); };
    const std::string_view step = lastStep(wanted);
    std::vector<std::string_view> others, steps;
    for (const std::string_view path : paths) {
        if (path != wanted) {
            others.push_back(path);
            steps.push_back(lastStep(path));
        }
    }
    auto found = step.empty() ? steps.end() : std::ranges::find(steps, step);
    if (const auto nearest = found == steps.end() ? NearestName(step, steps) : std::nullopt)
        found = std::ranges::find(steps, *nearest);
    return found == steps.end() ? std::nullopt : std::optional(others[found - steps.begin()]);
}

}
