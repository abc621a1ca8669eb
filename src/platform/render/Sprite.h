#pragma once

#include <string>
#include <string_view>

#include "platform/render/Texture.h"

// A named picture for the interface. There is one for each path and it lasts for good, so pointers compare.
struct Sprite {
    // Null when there is no such picture.
    static const Sprite* Load(std::string_view path);
    // Makes a sprite of a texture from elsewhere, such as a download. `Load(path)` finds it from then on.
    static const Sprite* Create(std::string_view path, TexturePtr texture);

    Vec2 Size() const { return texture->Size(); }

    std::string path;
    TexturePtr texture;
};
