/*
 * Loads, saves and deletes single photos, keeping the image in memory and the PNG on disk
 * together. Unusable input is logged and gives an empty result, while failures in decoding,
 * encoding or writing leave the two factory methods as exceptions.
 */
#include "Porvan/Photocamera/Photo.h"

#include "Engine/Core/Log.h"
#include "Engine/Files/FileStore.h"
#include "Engine/Graphics/Graphics.h"

namespace Porvan::Photocamera {

using namespace Engine;

namespace {

constexpr std::string_view NoPath = "Path cannot be null or empty";

// Returning nullopt_t lets callers log and leave in one statement. The text may be a temporary, as
// it is used only during the call.
std::nullopt_t Refuse(std::string_view why) {
    Log::Write(LogType::Error, why);
    return std::nullopt;
}

}

std::optional<Photo> Photo::FromPath(const std::string& path, int index, FileStore& files, const Graphics& graphics) {
    if (path.empty())
        return Refuse(NoPath);
    const std::optional<std::string> bytes = files.Read(path);
    if (!bytes)
        return Refuse("File does not exist at path: " + path);
    return Photo{path, index, graphics.DecodeImage(*bytes)};
}

std::optional<Photo> Photo::FromSprite(Sprite sprite, const std::string& path, int index, FileStore& files,
                                       const Graphics& graphics) {
    if (!sprite)
        return Refuse("Sprite cannot be null");
    if (sprite->Pixels().Bytes().empty())
        return Refuse("Sprite texture cannot be null");
    // Written before the Photo is built, so a throw here leaves the caller without a Photo that
    // has no file.
    files.Write(path, graphics.EncodePng(*sprite));
    return Photo{path, index, std::move(sprite)};
}

void Photo::Delete(FileStore& files) {
    if (path.empty())
        return Log::Write(LogType::Error, NoPath);
    try {
        // The file goes first: if removing it throws, the sprite is still held.
        files.Remove(path);
        sprite.reset();
    } catch (const std::exception& exception) {
        Log::Error("Error deleting photo: {}", exception.what());
    }
}

}
