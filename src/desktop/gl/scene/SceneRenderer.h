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

    // Starts working out the main camera's picture, on a thread of its own when `alongside`. Until
    // `FinishBuilding`, the objects are being read there: nothing may change them or build another picture.
    void StartBuilding(bool alongside);
    // Waits for the picture, and tells whether it differs from the one before. From then on, `Draw` draws it.
    bool FinishBuilding();
    // Clears the target and draws the picture last built; with no main camera, just the backdrop's colour.
    void Draw(const Target& target);

    // Brings the texture of a camera or a portrait up to date in `target`, which must keep its pixels. False
    // when there was nothing new to draw. The picture lies like an image's: its top row is the first.
    bool Refresh(const TexturePtr& texture, const Target& target);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace desktop::gl
