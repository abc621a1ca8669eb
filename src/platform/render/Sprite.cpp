#include "platform/render/Sprite.h"

#include "platform/Resources.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Portrait.h"

namespace {

// A sprite without a texture stands for a path that was looked for in vain.
StringMap<Sprite>& Sprites() {
    static StringMap<Sprite> sprites;
    return sprites;
}

// A hero's portrait is no file: it is drawn from the model of the same name.
TexturePtr LoadTexture(std::string_view path) {
    constexpr int PORTRAIT_SIZE = 256;
    if (!path.starts_with(PORTRAIT_SPRITES)) return Texture::Load(path);
    const std::string model = ReplaceAll(path, PORTRAIT_SPRITES, PORTRAIT_MODELS);
    return Resources::Exists(model, ".xml") ? Texture::ForPortrait(model, PORTRAIT_SIZE, PORTRAIT_SIZE)
                                            : nullptr;
}

}  // namespace

const Sprite* Sprite::Load(std::string_view path) {
    auto found = Sprites().find(path);
    if (found == Sprites().end())
        found = Sprites().emplace(path, Sprite{std::string(path), LoadTexture(path)}).first;
    return found->second.texture ? &found->second : nullptr;
}

const Sprite* Sprite::Create(std::string_view path, TexturePtr texture) {
    if (!texture) return nullptr;
    Sprite& sprite = Sprites()[std::string(path)];
    sprite = {std::string(path), std::move(texture)};
    return &sprite;
}
