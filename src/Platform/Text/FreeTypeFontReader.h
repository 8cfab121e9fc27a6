#pragma once

#include "Engine/UI/Text/IFontFace.h"

namespace Platform {

/// Shapes with HarfBuzz and draws with FreeType.
class FreeTypeFontReader final : public Engine::IFontReader {
public:
    std::unique_ptr<Engine::IFontFace> Read(std::string bytes, std::string_view path) const override;
    std::unique_ptr<Engine::IFontFace> ReadInstalled(const std::string& file) const override;
};

}
