#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/UI/Text/GlyphAtlas.h"

namespace Engine {

class Assets;

template <class T>
class Type;

/// A typeface. Each weight names a file under `content/` or else an installed font.
struct Font final : Asset {
    std::string regular = "Manrope-Medium.ttf";
    std::string bold = "Manrope-ExtraBold.ttf";

    static void Describe(Type<Font>& type);
};

/// The faces read so far, and the atlas that they share.
class Fonts final : public Object {
public:
    Fonts(Assets& assets, IFontReader& reader, GlyphAtlas& atlas) : assets(assets), reader(reader), atlas(atlas) {}

    /// Throws an error that names the file when it is missing or damaged.
    const IFontFace& Face(const std::string& file);
    GlyphAtlas& Atlas() { return atlas; }

private:
    Assets& assets;
    IFontReader& reader;
    GlyphAtlas& atlas;
    std::map<std::string, std::unique_ptr<IFontFace>> faces;
};

}
