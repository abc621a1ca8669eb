#pragma once

#include <memory>

struct RenderTexture;

namespace desktop {

// The 3D pass: what the main camera sees, and the render textures that widgets show. It needs a current GL
// context for all its life.
//
// Each frame: `Prepare` for the main camera and for every render texture on the screen; then, if the frame is
// drawn at all, `Draw`, and the 2D painter over it.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    // Works out the main camera's picture. False when it is the same as last time.
    bool Prepare();
    // Brings a render texture up to date. False when it is the same as last time. It leaves the bound
    // framebuffer and the viewport as they were, but not the program, the vertex array or the blending.
    bool Prepare(const std::shared_ptr<RenderTexture>& texture);

    // Clears the bound framebuffer, which needs 24 bits of depth, and draws into the viewport. It leaves the
    // depth test off and premultiplied blending on.
    void Draw();
    // The GL texture of a prepared render texture: premultiplied, with its top row first, like an image.
    unsigned TextureOf(const RenderTexture& texture) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace desktop
