/*
 * Makes textures from four kinds of source. For an image resource only the first 24 bytes of its
 * PNG are read, to learn its size; encoded bytes are decoded at once and their pixels kept. The
 * other two just record a size and, for a portrait, a path.
 */
#include "platform/render/Texture.h"

#include <array>
#include <fstream>

#include "platform/Resources.h"

namespace {

// A PNG file gives its size right after the signature and the name of its first chunk.
constexpr size_t PNG_WIDTH_OFFSET = 16;
constexpr size_t PNG_HEIGHT_OFFSET = 20;
using PngHeader = std::array<char, 24>;

int ReadLength(const PngHeader& header, size_t offset) {
    uint32_t number = 0;
    // PNG stores the number highest byte first. The cast keeps a byte above 127 from being
    // sign-extended where `char` is signed.
    for (size_t i = 0; i < 4; ++i) number = number << 8 | static_cast<uint8_t>(header[offset + i]);
    // At a density of 1.5, a picture 300 pixels wide becomes 200 units wide.
    return RoundToInt(static_cast<float>(number) / Texture::BAKED_DENSITY);
}

TexturePtr Make(Texture::Source source, int width, int height, std::string path = {}, Bitmap bitmap = {}) {
    return std::make_shared<const Texture>(
        Texture{source, width, height, std::move(path), std::move(bitmap)});
}

}  // namespace

TexturePtr Texture::Load(std::string_view path) {
    PngHeader header{};
    std::ifstream file(Resources::FileOf(path, ".png"), std::ios::binary);
    if (!file.read(header.data(), header.size())) return nullptr;
    return Make(Source::RESOURCE, ReadLength(header, PNG_WIDTH_OFFSET), ReadLength(header, PNG_HEIGHT_OFFSET),
                std::string(path));
}

TexturePtr Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> decoded = ImageDecoder::Get().Decode(bytes);
    if (!decoded) return nullptr;
    const int decodedWidth = decoded->width;
    const int decodedHeight = decoded->height;
    return Make(Source::BITMAP, decodedWidth, decodedHeight, {}, std::move(*decoded));
}

TexturePtr Texture::ForCamera(int width, int height) {
    return Make(Source::CAMERA, width, height);
}

TexturePtr Texture::ForPortrait(std::string path, int width, int height) {
    return Make(Source::PORTRAIT, width, height, std::move(path));
}
