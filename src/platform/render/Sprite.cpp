#include "platform/render/Sprite.h"

#include "platform/Resources.h"
#include "platform/base/Strings.h"

namespace {

// A sprite without a texture stands for a path that was looked for in vain.
StringMap<Sprite>& Sprites() {
    static StringMap<Sprite> sprites;
    return sprites;
}

// The bake writes "left top right bottom" beside a picture that stretches.
SliceBorder ReadBorder(std::string_view path) {
    const std::string text = Resources::Read(path, ".border").value_or("");
    const std::vector<std::string_view> words = SplitWords(text);
    if (words.size() != 4) return {};
    const auto margin = [&](size_t i) { return ParseNumber<float>(words[i]).value_or(0); };
    return {margin(0), margin(1), margin(2), margin(3)};
}

// A hero's portrait is no file: it is drawn from the model of the same name.
TexturePtr LoadTexture(std::string_view path) {
    constexpr std::string_view PORTRAITS = "Image/Character/";
    constexpr int PORTRAIT_SIZE = 256;
    if (!path.starts_with(PORTRAITS)) return Texture::Load(path);
    const std::string model = "Object/Hero/" + std::string(path.substr(PORTRAITS.size()));
    return Resources::Exists(model, ".xml") ? Texture::ForPortrait(model, PORTRAIT_SIZE, PORTRAIT_SIZE)
                                            : nullptr;
}

}  // namespace

const Sprite* Sprite::Load(std::string_view path) {
    auto found = Sprites().find(path);
    if (found == Sprites().end())
        found = Sprites().emplace(path, Sprite{std::string(path), LoadTexture(path), ReadBorder(path)}).first;
    return found->second.texture ? &found->second : nullptr;
}

const Sprite* Sprite::Create(std::string_view path, TexturePtr texture) {
    if (!texture) return nullptr;
    Sprite& sprite = Sprites()[std::string(path)];
    sprite = {std::string(path), std::move(texture), {}};
    return &sprite;
}
