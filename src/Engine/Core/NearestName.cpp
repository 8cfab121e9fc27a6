/*
 * Finds the likeliest intended name or path for one that didn't match. `Distance` scores two
 * strings and `IsNear` decides whether the score is small enough for a slip. `NearestName` applies
 * both to whole names, and `NearestPath` also compares paths step by step. The results are views
 * into the caller's text and last only as long as it does.
 */
#include "Engine/Core/NearestName.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace Engine {
namespace {

/// In thirds of a letter: a change of case costs one, any other edit three.
int Distance(std::string_view a, std::string_view b) {
    // Letters are compared without regard to case only for this cost; the swap test below needs
    // exact matches.
    const auto cost = [](char x, char y) {
        if (x == y)
            return 0;
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)) ? 1 : 3;
    };
    // Three rows, for a swap of neighbours.
    std::vector<int> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    // An entry at j is the cost of turning the letters of `a` taken so far into the first j of
    // `b`. With none taken, that is j additions.
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = static_cast<int>(3 * j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(3 * i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // In order: drop a letter of `a`, add one of `b`, or change one into the other.
            current[j] = std::min({previous[j] + 3, current[j - 1] + 3, previous[j - 1] + cost(a[i - 1], b[j - 1])});
            // "ab" to "ba" costs 3 by this step, from the row two back, where two changes would
            // cost 6.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], before[j - 2] + 3);
        }
        // The two swaps move each row back by one, and the oldest becomes scratch space for the
        // next round. So after the loop the finished row is in `previous`, also when `a` is empty.
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

bool IsNear(int distance, std::string_view a, std::string_view b) {
    // A third of the letters, in thirds of a letter.
    return distance <= static_cast<int>(std::max(a.size(), b.size()));
}

std::vector<std::string_view> StepsOf(std::string_view path) {
    std::vector<std::string_view> steps;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        // At the last step `slash` is `npos`, and `substr` cuts the huge length to what is left.
        // Even an empty path yields one step, so `back()` on the result is valid.
        steps.push_back(path.substr(start, slash - start));
        if (slash == std::string_view::npos)
            return steps;
        start = slash + 1;
    }
}

/// Over paths of as many steps, each the same or near, so that a folder that they share makes no unlike names near.
std::optional<int> StepwiseDistance(std::span<const std::string_view> a, std::span<const std::string_view> b) {
    if (a.size() != b.size())
        return std::nullopt;
    int total = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int distance = Distance(a[i], b[i]);
        if (!IsNear(distance, a[i], b[i]))
            return std::nullopt;
        total += distance;
    }
    return total;
}

}

std::optional<std::string_view> NearestName(std::string_view wanted, std::span<const std::string_view> names) {
    std::optional<std::string_view> nearest;
    int shortest = 0;
    for (const std::string_view name : names) {
        const int distance = Distance(wanted, name);
        // An exact match is passed over, and on a tie the earlier name stays.
        if (name != wanted && IsNear(distance, wanted, name) && (!nearest || distance < shortest)) {
            nearest = name;
            shortest = distance;
        }
    }
    return nearest;
}

std::optional<std::string_view> NearestPath(std::string_view wanted, std::span<const std::string_view> paths) {
    const std::vector<std::string_view> wantedSteps = StepsOf(wanted);
    const std::string_view name = wantedSteps.back();
    std::optional<std::string_view> sameName, sameFolders;
    int sameNameDistance = 0, sameFoldersDistance = 0;
    std::vector<std::string_view> others, names;
    for (const std::string_view path : paths) {
        if (path == wanted)
            continue;
        const std::vector<std::string_view> steps = StepsOf(path);
        // For a wanted path that ends in a slash the last step is empty, which would match any
        // other such path, so this rule is left out.
        if (!name.empty() && steps.back() == name) {
            // Of those, the one whose folders are nearest.
            if (const int distance = Distance(wanted, path); !sameName || distance < sameNameDistance) {
                sameName = path;
                sameNameDistance = distance;
            }
        } else if (const auto distance = StepwiseDistance(wantedSteps, steps);
                   distance && (!sameFolders || *distance < sameFoldersDistance)) {
            sameFolders = path;
            sameFoldersDistance = *distance;
        }
        // `others` and `names` are filled together, so an index into one fits the other.
        others.push_back(path);
        names.push_back(steps.back());
    }
    // The order of these returns is the ranking: an exact last step beats similar folders, however
    // far apart the folders are.
    if (sameName)
        return sameName;
    if (sameFolders)
        return sameFolders;
    const auto nearest = name.empty() ? std::nullopt : NearestName(name, names);
    // The search compares text, so when several paths share this last step the first of them is
    // returned.
    return nearest ? std::optional(others[std::ranges::find(names, *nearest) - names.begin()]) : std::nullopt;
}

}
