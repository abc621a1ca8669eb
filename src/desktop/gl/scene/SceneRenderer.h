#pragma once

#include <memory>

#include "desktop/gl/Framebuffer.h"
#include "platform/render/Texture.h"

namespace desktop::gl {

// The 3D pass: what the main camera sees, and the textures of other cameras and of portraits. It needs a
// current GL context for all its life.
//
// Whatever draws leaves its target bound, the depth test off and premultiplied blending on.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    // Works out the main camera's picture. False when it is the same as last time.
    bool Prepare();
    // Clears the target and draws the prepared picture; with no main camera, just the backdrop's colour.
    void Draw(const Target& target);

    // Brings the texture of a camera or a portrait up to date in `target`, which must keep its pixels. False
    // when there was nothing new to draw. The picture lies like an image's: its top row is the first.
    bool Refresh(const TexturePtr& texture, const Target& target);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace desktop::gl
