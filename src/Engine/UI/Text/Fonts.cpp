/*
 * Reads each font face at its first use and keeps it by file name.
 */
#include "Engine/UI/Text/Fonts.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

void Font::Describe(Type<Font>& type) {
    type.Field("regular", &Font::regular).Field("bold", &Font::bold);
}

const IFontFace& Fonts::Face(const std::string& file) {
    auto& face = faces[file];
    // If reading throws, the entry stays null and the next call tries again.
    if (!face)
        face = assets.HasFile(file) ? reader.Read(assets.ReadFile(file), file) : reader.ReadInstalled(file);
    return *face;
}

}
