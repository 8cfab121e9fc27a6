#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

using Json = nlohmann::json;
/// The members and indices from a node down to one within it. The names belong to the tree.
using JsonPath = std::vector<std::variant<std::string_view, std::size_t>>;

// Both refuse input nested so deeply that walking it could overflow the stack. Errors begin with `source`.
Json ParseJson(std::string_view text, std::string_view source);
Json ParseCbor(std::string_view bytes, std::string_view source);

/// The member of an object; null when there is none or `node` is no object.
const Json* FindMember(const Json& node, std::string_view name);

/// The steps from `root` to `node`, which is compared by address; none when it lies elsewhere.
std::optional<JsonPath> PathTo(const Json& root, const Json& node);
/// The node at the end of `path`, which must be there.
const Json& Follow(const Json& root, const JsonPath& path);

/// The value in a few words, for errors.
std::string Describe(const Json& node);

}
