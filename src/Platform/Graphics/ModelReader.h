#pragma once

#include "Engine/Graphics/Mesh.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

/// Reads a glTF file, as text or binary, as one mesh with a part for each primitive of its scene. `readBeside` gives
/// the bytes of a file that the model names. Throws when anything is damaged or missing.
Engine::Geometry ReadModel(std::string_view bytes, const std::function<std::string(const std::string&)>& readBeside);

}
