#include "desktop/gl/TextureCache.h"

#include "desktop/gl/scene/SceneRenderer.h"
#include "platform/Resources.h"
#include "platform/base/Log.h"

namespace desktop::gl {
namespace {

Bitmap ReadBitmap(const Texture& texture) {
    if (texture.path.empty()) return texture.bitmap;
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

GLuint TextureCache::NameOf(const TexturePtr& texture) {
    if (texture->renderTexture) return _scene.TextureOf(*texture->renderTexture);

    auto image = _images.find(texture);
    if (image == _images.end()) {
        Bitmap bitmap = ReadBitmap(*texture);
        Premultiply(bitmap);
        image = _images.try_emplace(texture, bitmap.width, bitmap.height, GL_RGBA8, bitmap.pixels.data()).first;
        image->second.MakeMipmaps();
    }
    return image->second.Id();
}

void TextureCache::Sweep() {
    std::erase_if(_images, [](const auto& image) { return image.first.use_count() == 1; });
}

}  // namespace desktop::gl
