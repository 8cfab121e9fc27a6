#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Engine {

using Json = nlohmann::json;

// Both refuse input nested so deeply that walking it could overflow the stack. Errors begin with `source`.
Json ParseJson(std::string_view text, std::string_view source);
Json ParseCbor(std::string_view bytes, std::string_view source);

/// The member of an object; null when there is none or `node` is no object.
const Json* FindMember(const Json& node, std::string_view name);

/// The value in a few words, for errors.
std::string Describe(const Json& node);

}
