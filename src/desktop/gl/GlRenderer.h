#pragma once

#include <optional>

#include "desktop/gl/paint/Painter.h"
#include "desktop/gl/scene/SceneRenderer.h"
#include "platform/render/Renderer.h"

namespace desktop {

// Draws a frame with the current GL context: the world, and the interface over it. It draws as little as it
// can, for there may be no graphics card: nothing under an opaque screen, and nothing when nothing changed.
class GlRenderer : public Renderer {
public:
    GlRenderer();

    void SetTarget(const gl::Target& target);
    // The target has lost its pixels, so the next frame is drawn whatever it shows.
    void ForgetLastPicture() { _lastCommands.reset(); }

    bool Draw(const DrawList2D& overlay) override;
    // Draws one portrait that nobody has asked for yet, so that the first list of heroes does not wait for
    // thirty. False when none is left.
    bool WorkAhead();

private:
    bool Refresh(const TexturePtr& texture);
    bool RefreshTextures(std::span<const TexturePtr> shown);
    void ClearAroundTarget() const;

    gl::SceneRenderer _scene;
    gl::TextureCache _textures;
    gl::Painter _painter;
    gl::Target _target;
    std::optional<std::vector<DrawCommand2D>> _lastCommands;
    std::vector<std::string> _modelsAhead;
};

}  // namespace desktop
