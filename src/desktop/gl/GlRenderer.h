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
    // Whether a call draws what it was given, or what the call before it was given. A frame behind, the
    // world of each call is worked out on a thread of its own while the picture before it is drawn.
    enum class Lag { NONE, ONE_FRAME };

    explicit GlRenderer(Lag lag = Lag::NONE);

    void SetTarget(const gl::Target& target);
    // The target has lost its pixels, so the next frame is drawn whatever it shows.
    void ForgetLastPicture() { _lastCommands.reset(); }
    // What the last call was given is out of date, so a frame behind, the next call draws at once.
    void ForgetFrameBehind() { _behind.reset(); }

    bool Draw(const DrawList2D& overlay) override;
    // Draws one of the portraits that the game expects (`ExpectPortraits`) before anybody asks for it, so
    // that the first list of heroes does not wait for thirty. False when none is left.
    bool WorkAhead();

private:
    // What a call was given, made ready to draw.
    struct Frame {
        std::vector<DrawCommand2D> commands;
        std::vector<TexturePtr> shown;
        bool worldShows;
        bool changed;
    };

    // Brings the textures up to date and starts working out the world, on a thread of its own when
    // `alongside`.
    Frame Prepare(const DrawList2D& overlay, bool alongside);
    Frame Finish(Frame frame);
    bool Paint(const Frame& frame);
    bool Refresh(const TexturePtr& texture);
    bool RefreshTextures(std::span<const TexturePtr> shown);
    void ClearAroundTarget() const;

    gl::SceneRenderer _scene;
    gl::TextureCache _textures;
    gl::Painter _painter;
    gl::Target _target;
    const Lag _lag;
    std::optional<Frame> _behind;
    std::optional<std::vector<DrawCommand2D>> _lastCommands;
    // How many of the expected portraits have been drawn ahead.
    size_t _portraitsAhead = 0;
};

}  // namespace desktop
