#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace Engine {

/// A mistake in wiring, content or a stored file. The frame loop logs it and goes on.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

/// The element at an index that came from data; throws an error naming `what` when there is none.
template <class List>
decltype(auto) At(List& list, long long index, std::string_view what) {
    if (index < 0 || index >= std::ssize(list))
        throw Error("{}: index {} is out of range (size {})", what, index, std::size(list));
    return list[static_cast<std::size_t>(index)];
}

}
