#include "desktop/gl/TextureCache.h"

#include "platform/Resources.h"
#include "platform/base/Log.h"

namespace desktop::gl {
namespace {

Bitmap ReadBitmap(const Texture& texture) {
    if (texture.source == Texture::Source::BITMAP) return texture.bitmap;
    if (auto bitmap = ImageDecoder::Get().Decode(Resources::Read(texture.path, ".png").value_or("")))
        return std::move(*bitmap);
    Log::Error("the picture {} is damaged", texture.path);
    return {1, 1, {0, 0, 0, 0}};
}

// Filtering straight alpha would bleed the colour of invisible pixels into the visible ones.
void Premultiply(Bitmap& bitmap) {
    for (size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4) {
        const int alpha = bitmap.pixels[pixel + 3];
        if (alpha == 255) continue;
        for (size_t i = pixel; i < pixel + 3; ++i)
            bitmap.pixels[i] = static_cast<uint8_t>((bitmap.pixels[i] * alpha + 127) / 255);
    }
}

}  // namespace

const Texture2D& TextureCache::Get(const TexturePtr& texture) {
    const Entry& entry = EntryOf(texture);
    return entry.image ? *entry.image : entry.framebuffer->Colors();
}

const Framebuffer& TextureCache::FramebufferOf(const TexturePtr& texture) {
    return EntryOf(texture).framebuffer.value();
}

void TextureCache::Sweep() {
    std::erase_if(_entries, [](const auto& entry) { return entry.second.owner.use_count() == 1; });
}

TextureCache::Entry& TextureCache::EntryOf(const TexturePtr& texture) {
    Entry& entry = _entries[texture.get()];
    if (entry.owner) return entry;

    if (texture->source == Texture::Source::CAMERA) {
        entry.framebuffer.emplace(texture->width, texture->height);
    } else if (texture->source == Texture::Source::PORTRAIT) {
        entry.framebuffer.emplace(texture->width, texture->height, Framebuffer::Depth::WITHOUT);
    } else {
        Bitmap bitmap = ReadBitmap(*texture);
        Premultiply(bitmap);
        entry.image.emplace(bitmap.width, bitmap.height, GL_RGBA8, bitmap.pixels.data());
        entry.image->MakeMipmaps();
    }
    entry.owner = texture;
    return entry;
}

}  // namespace desktop::gl
