/*
 * Reads a font file into a face that FreeType draws and HarfBuzz shapes, both from the same bytes
 * in memory. Shaping turns text into glyph numbers with places measured in ems, and those numbers
 * are what rasterising takes, at a size in pixels. Shaping therefore does not depend on the size
 * drawn. Fonts come either as bytes from the caller or from the folder of installed fonts.
 */
#include "Platform/Text/FreeTypeFontReader.h"

#include "Engine/Core/Error.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <fstream>

namespace Platform {

namespace {

// A unique_ptr that frees through a C function named in its type, so it stores no deleter and is
// as small as a plain pointer.
template <class T, auto Destroy>
using Owned = std::unique_ptr<T, decltype([](T* value) { Destroy(value); })>;

class FontFace final : public Engine::IFontFace {
public:
    FontFace(std::string fileBytes, std::string_view path) : bytes(std::move(fileBytes)) {
        FT_Library newLibrary = nullptr;
        if (FT_Init_FreeType(&newLibrary) != 0)
            throw Engine::Error("{}: FreeType did not start", path);
        // Owned before the face is opened, so that the throw below still frees the library.
        library.reset(newLibrary);

        const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
        // Fonts made only of bitmaps are refused, since the glyphs are drawn at whatever size is
        // asked.
        if (FT_New_Memory_Face(newLibrary, data, std::ssize(bytes), 0, &face) != 0 || !FT_IS_SCALABLE(face))
            throw Engine::Error("{}: not a scalable font", path);

        // The blob points into `bytes` without copying them.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()),
                                                                    HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        // HarfBuzz counts references: the font holds the face and the face holds the blob, so both
        // local owners may let go at the end.
        const Owned<hb_face_t, hb_face_destroy> shaperFace(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(shaperFace.get()));
        // A new HarfBuzz font is scaled to its units per em. With 2048 of them, an advance of 1024
        // becomes 0.5 em.
        emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(shaperFace.get()));
    }

    float CapHeight() const override {
        hb_position_t height = 0;
        // For a font that does not state its capital height, HarfBuzz supplies a fallback value.
        hb_ot_metrics_get_position_with_fallback(shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
        return ToEms(height);
    }

    // Adds to `glyphs` without clearing it. The cluster of each glyph is the index in `text` of
    // the character it came from.
    void Shape(std::u32string_view text, std::vector<Engine::ShapedGlyph>& glyphs) const override {
        // Joined letters could be neither typed out nor edited one at a time.
        static constexpr hb_feature_t noLigatures[] = {
            {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
            {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                            static_cast<int>(text.size()), 0, -1);
        // Set before the guess, which fills in only what is still unset, here the script and the
        // language.
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(shaper.get(), buffer.get(), noLigatures, std::size(noLigatures));

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, `codepoint` holds the glyph's number in the font and no longer a
            // character.
            glyphs.push_back({infos[i].codepoint,
                              static_cast<int>(infos[i].cluster),
                              ToEms(places[i].x_advance),
                              {ToEms(places[i].x_offset), ToEms(places[i].y_offset)}});
        }
    }

    // Gives an empty bitmap when the size or the glyph is refused. Each call changes the size and
    // the glyph slot of the shared face, although the method is const.
    Engine::GlyphBitmap Rasterise(std::uint32_t glyph, int pixelsPerEm) const override {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
            FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
            return {};

        // This belongs to the face and is overwritten by the next glyph loaded, so the pixels are
        // copied out.
        const FT_Bitmap& source = face->glyph->bitmap;
        Engine::GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows),
                                   face->glyph->bitmap_left, face->glyph->bitmap_top};
        // Copied row by row because the pitch, the step from one row to the next, can exceed the
        // width. A glyph without pixels, such as a space, skips the loop.
        for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y) {
            const unsigned char* row = source.buffer + y * source.pitch;
            bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
        }
        return bitmap;
    }

private:
    float ToEms(hb_position_t units) const { return static_cast<float>(units) * emsPerUnit; }

    /// Both libraries read from these for as long as they live.
    const std::string bytes;
    // Members are destroyed in reverse order, so the shaper and the library go before the bytes
    // they read. Keep this order.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    /// Freed with the library.
    FT_Face face = nullptr;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float emsPerUnit = 0;
};

}

std::unique_ptr<Engine::IFontFace> FreeTypeFontReader::Read(std::string bytes, std::string_view path) const {
    return std::make_unique<FontFace>(std::move(bytes), path);
}

std::unique_ptr<Engine::IFontFace> FreeTypeFontReader::ReadInstalled(const std::string& file) const {
    // Only the file name counts: "fonts/Some.ttf" is looked for as "Some.ttf" directly in the
    // folder.
    const auto path = std::filesystem::path(FERNWAY_FONT_FOLDER) / std::filesystem::path(file).filename();
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream bytes;
    // Inserting a stream buffer fails when it yields no characters, so a missing file and an empty
    // one both end here.
    if (!(bytes << stream.rdbuf()))
        throw Engine::Error("{}: no such font in content/ or in {}", file, FERNWAY_FONT_FOLDER);
    return Read(std::move(bytes).str(), path.string());
}

}
