#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The standard alphabet, with padding.
std::string EncodeBase64(std::string_view bytes);
/// Throws on anything else. The error never quotes the text, which may be a key.
std::string DecodeBase64(std::string_view text);

}
