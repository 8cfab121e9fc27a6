#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class FileStore;
class Graphics;
class Texture;
}

namespace Porvan::Photocamera {

/// Null for none.
using Sprite = std::shared_ptr<Engine::Texture>;

/// A picture and its PNG file.
struct Photo {
    // Both log an error and give nothing when there is nothing to read or write, and throw when doing so fails.
    static std::optional<Photo> FromPath(const std::string& path, int index, Engine::FileStore& files,
                                         const Engine::Graphics& graphics);
    /// Replaces a file of that name whole or not at all.
    static std::optional<Photo> FromSprite(Sprite sprite, const std::string& path, int index, Engine::FileStore& files,
                                           const Engine::Graphics& graphics);

    /// A failure is logged.
    void Delete(Engine::FileStore& files);

    std::string path;
    /// The slot that names the file.
    int index = 0;
    Sprite sprite;
};

}
