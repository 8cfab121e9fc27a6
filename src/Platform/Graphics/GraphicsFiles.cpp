/*
 * Registers loaders by file extension, so that pictures become textures and glTF models become
 * meshes. The loaders keep no state between files; errors from decoding pass through to the
 * caller.
 */
#include "Platform/Graphics/GraphicsFiles.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Platform/Graphics/ImageCodec.h"
#include "Platform/Graphics/ModelReader.h"

#include <filesystem>

namespace Platform {

using namespace Engine;

void RegisterGraphicsFiles(TypeRegistry& types) {
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        types.AddFileLoader(extension, [](std::string_view bytes, const std::string&, Assets&) {
            return std::make_shared<Texture>(ImageCodec().Decode(bytes));
        });
    }
    for (const char* extension : {".gltf", ".glb"}) {
        types.AddFileLoader(extension, [](std::string_view bytes, const std::string& path, Assets& assets) {
            return std::make_shared<Mesh>(ReadModel(bytes, [&](const std::string& name) {
                // A name inside the model is relative to the model's own folder: "../hull.bin" in
                // "models/ship/a.gltf" gives "models/hull.bin".
                return assets.ReadFile((std::filesystem::path(path).parent_path() / name).lexically_normal());
            }));
        });
    }
}

}
