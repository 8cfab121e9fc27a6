#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Platform {

/// Lets `$asset` name PNG and JPEG files as textures, and glTF files as meshes.
void RegisterGraphicsFiles(Engine::TypeRegistry& types);

}
