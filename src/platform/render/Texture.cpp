#include "platform/render/Texture.h"

#include <array>
#include <fstream>

#include "platform/Resources.h"

namespace {

// A PNG file gives its size right after the signature and the name of its first chunk.
constexpr size_t PNG_WIDTH_OFFSET = 16;
constexpr size_t PNG_HEIGHT_OFFSET = 20;
using PngHeader = std::array<char, 24>;

float ReadBigEndian(const PngHeader& header, size_t offset) {
    uint32_t number = 0;
    for (size_t i = 0; i < 4; ++i) number = number << 8 | static_cast<uint8_t>(header[offset + i]);
    return static_cast<float>(number);
}

}  // namespace

TexturePtr Texture::Load(std::string_view path) {
    PngHeader header{};
    std::ifstream file(Resources::FileOf(path, ".png"), std::ios::binary);
    if (!file.read(header.data(), header.size())) return nullptr;
    const Vec2 pixels{ReadBigEndian(header, PNG_WIDTH_OFFSET), ReadBigEndian(header, PNG_HEIGHT_OFFSET)};
    return std::make_shared<Texture>(Texture{.size = pixels / BAKED_DENSITY, .path = std::string(path)});
}

TexturePtr Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> decoded = ImageDecoder::Get().Decode(bytes);
    if (!decoded) return nullptr;
    const Vec2 pixels{float(decoded->width), float(decoded->height)};
    return std::make_shared<Texture>(Texture{.size = pixels, .bitmap = std::move(*decoded)});
}

TexturePtr Texture::Of(std::shared_ptr<RenderTexture> target) {
    if (!target) return nullptr;
    const Vec2 pixels{float(target->width), float(target->height)};
    return std::make_shared<Texture>(Texture{.size = pixels, .renderTexture = std::move(target)});
}
