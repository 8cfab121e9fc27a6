/*
 * Finds the next entity by searching for the first later generation, up to the newest at the
 * start, so the current one may leave the list meanwhile.
 */
#include "Engine/Entities/Filter.h"

#include <algorithm>

namespace Engine {

FilterIterator::FilterIterator(const std::vector<Entity>& matches) : matches(&matches) {
    if (!matches.empty()) {
        current = matches.front();
        lastGeneration = matches.back().generation;
    }
}

FilterIterator& FilterIterator::operator++() {
    const auto next = std::ranges::upper_bound(*matches, current.generation, {}, &Entity::generation);
    current = next != matches->end() && next->generation <= lastGeneration ? *next : Entity{};
    return *this;
}

}
