#pragma once

#include <unordered_map>

#include "desktop/gl/Objects.h"
#include "platform/render/Texture.h"

namespace desktop {
class SceneRenderer;
}

namespace desktop::gl {

// The GL side of the game's textures, made at first use. Colours are multiplied by their alpha.
class TextureCache {
public:
    explicit TextureCache(const SceneRenderer& scene) : _scene(scene) {}

    GLuint NameOf(const TexturePtr& texture);
    // Frees what the game no longer holds.
    void Sweep();

private:
    const SceneRenderer& _scene;
    std::unordered_map<TexturePtr, Texture2D> _images;
};

}  // namespace desktop::gl
