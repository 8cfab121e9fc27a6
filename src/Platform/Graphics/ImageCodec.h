/*
 * Decodes PNG and JPEG bytes into images and encodes images as PNG bytes.
 */
#pragma once

#include "Engine/Graphics/IImageCodec.h"

namespace Platform {

class ImageCodec final : public Engine::IImageCodec {
public:
    Engine::Image Decode(std::string_view bytes) const override;
    std::string EncodePng(const Engine::Image& image) const override;
};

}
