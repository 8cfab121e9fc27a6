#pragma once

#include "Engine/Entities/Filter.h"

#include <tuple>

// Components come as copies; nothing comes of an empty filter.
namespace ZView {

using Engine::Filter;

template <class... Included>
bool Exists(const Filter<Included...>& filter) {
    return !filter.IsEmpty();
}

/// The component that the filter lists first, of its oldest entity.
template <class T, class... Rest>
std::optional<T> FirstComponent(const Filter<T, Rest...>& filter) {
    if (filter.IsEmpty())
        return std::nullopt;
    return filter.World().template Get<T>(filter.First());
}

/// The same of its newest entity.
template <class T, class... Rest>
std::optional<T> LastComponent(const Filter<T, Rest...>& filter) {
    if (filter.IsEmpty())
        return std::nullopt;
    return filter.World().template Get<T>(filter.Last());
}

/// The oldest entity with all the components that the filter lists.
template <class... Included>
std::optional<std::tuple<Engine::Entity, Included...>> FirstComponents(const Filter<Included...>& filter) {
    if (filter.IsEmpty())
        return std::nullopt;
    return std::tuple(filter.First(), filter.World().template Get<Included>(filter.First())...);
}

template <class... Included>
void DestroyAll(const Filter<Included...>& filter) {
    for (const Engine::Entity entity : filter)
        filter.World().Destroy(entity);
}

}
