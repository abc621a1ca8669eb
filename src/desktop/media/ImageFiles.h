#pragma once

#include <string>

#include "platform/render/Texture.h"

namespace desktop {

// Decodes with SDL2_image. Downloads pass through here, so only its PNG and WebP readers ever see the bytes.
class SdlImageDecoder : public ImageDecoder {
public:
    // Readies both readers here, so that decoding threads find them ready.
    SdlImageDecoder();

    std::optional<Bitmap> Decode(std::string_view bytes) override;
};

// Throws when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace desktop
