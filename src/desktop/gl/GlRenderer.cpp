/*
 * Paints a frame as the world with a 2D overlay on top, leaving out what is hidden or unchanged.
 * Draw takes each frame through Prepare, which trims the commands and refreshes textures that are
 * drawn into, Finish, which completes the scene, and Paint. With Lag::ONE_FRAME it keeps the new
 * frame in _behind and paints the one before. WorkAhead renders expected portraits in advance, one
 * a call.
 */
#include "desktop/gl/GlRenderer.h"

#include <algorithm>

#include "platform/graphics/Portrait.h"
#include "platform/render/Sprite.h"

namespace desktop {
namespace {

// Beside the screen, in a window too wide or too tall for it.
constexpr Color MARGIN_COLOR = Color::FromBytes(0x12, 0x15, 0x29);
constexpr int FAR_EDGE = 1 << 14;

bool Covers(const DrawCommand2D& command, const Rect& screen) {
    const auto* const box = std::get_if<BoxShape>(&command.shape);
    if (!box || box->top.a < 1 || box->bottom.a < 1 || !command.transform.IsUpright()) return false;

    // Corners, outline and soft edge may let what lies behind show through, so only the part
    // inside them counts.
    const float rim = std::max(box->radius, box->outlineWidth) + box->softness;
    const Rect opaque = command.transform.Bounds(box->rect.Inset(rim)).Intersect(command.clip);
    // Pixels count by their centres: on a screen 100 wide these run from 0.5 to 99.5, so a box
    // that spans 0.49 to 99.51 hides them all.
    const Rect pixelCentres = screen.Inset(0.49f);
    return !box->rect.Inset(rim).IsEmpty() && opaque.Contains(pixelCentres.Origin()) &&
           opaque.Contains(pixelCentres.Origin() + pixelCentres.Size());
}

std::vector<TexturePtr> ShownTextures(std::span<const DrawCommand2D> commands) {
    std::vector<TexturePtr> shown;
    for (const DrawCommand2D& command : commands) {
        const auto* const image = std::get_if<ImageShape>(&command.shape);
        if (!image || !image->texture || image->tint.a <= 0) continue;
        if (command.transform.Bounds(image->rect).Intersect(command.clip).IsEmpty()) continue;
        shown.push_back(image->texture);
    }
    return shown;
}

}  // namespace

GlRenderer::GlRenderer(Lag lag)
    : _painter(_textures, dynamic_cast<const PangoShaper&>(TextShaper::Get())), _lag(lag) {}

void GlRenderer::SetTarget(const gl::Target& target) {
    if (target != _target) ForgetLastPicture();
    _target = target;
}

bool GlRenderer::Draw(const DrawList2D& overlay) {
    // The first picture, and the first after a gap, are drawn at once.
    if (_lag == Lag::NONE || !_behind) {
        Frame frame = Finish(Prepare(overlay, false));
        const bool drawn = Paint(frame);
        if (_lag == Lag::ONE_FRAME) {
            // This frame was just painted, so the next Draw finds nothing new in it and skips it:
            // the first call paints A, the second prepares B and returns false, the third paints B
            // if it differs.
            frame.changed = false;
            _behind = std::move(frame);
        }
        return drawn;
    }
    Frame frame = Prepare(overlay, true);
    const bool drawn = Paint(*_behind);
    _behind = Finish(std::move(frame));
    return drawn;
}

GlRenderer::Frame GlRenderer::Prepare(const DrawList2D& overlay, bool alongside) {
    const Rect screen{0, 0, float(_target.width), float(_target.height)};
    // Searched from the back, for the last box that hides all before it. With ten commands and
    // that box at index 6, only 6 to 9 are kept, and the world is not built.
    const auto cover = std::find_if(overlay.commands.rbegin(), overlay.commands.rend(),
                                    [&](const DrawCommand2D& command) { return Covers(command, screen); });
    Frame frame{.worldShows = cover == overlay.commands.rend()};
    frame.commands.assign(frame.worldShows ? overlay.commands.begin() : cover.base() - 1,
                          overlay.commands.end());
    frame.shown = ShownTextures(frame.commands);
    // Commands can be equal while a texture they name has new contents, so that has to be flagged
    // apart.
    frame.changed = RefreshTextures(frame.shown);
    if (frame.worldShows) _scene.StartBuilding(alongside);
    return frame;
}

GlRenderer::Frame GlRenderer::Finish(Frame frame) {
    if (frame.worldShows) frame.changed |= _scene.FinishBuilding();
    return frame;
}

bool GlRenderer::Paint(const Frame& frame) {
    if (!frame.changed && _lastCommands && std::ranges::equal(frame.commands, *_lastCommands)) return false;

    if (frame.worldShows) _scene.Draw(_target);
    _textures.Prepare(frame.shown);
    _painter.Paint(frame.commands, _target);
    ClearAroundTarget();

    _lastCommands = frame.commands;
    _textures.Sweep();
    return true;
}

bool GlRenderer::RefreshTextures(std::span<const TexturePtr> shown) {
    bool changed = false;
    for (const TexturePtr& texture : shown) {
        // Written with |= so that Refresh runs for each such texture, even after one has changed.
        if (texture->IsDrawnInto()) changed |= Refresh(texture);
    }
    return changed;
}

bool GlRenderer::Refresh(const TexturePtr& texture) {
    const gl::Framebuffer& framebuffer = _textures.FramebufferOf(texture);
    if (!_scene.Refresh(texture, framebuffer.AsTarget())) return false;
    // The smaller levels are made from the full picture and would otherwise go on showing the old
    // one.
    if (texture->source == Texture::Source::PORTRAIT) framebuffer.Colors().MakeMipmaps();
    return true;
}

bool GlRenderer::WorkAhead() {
    const std::vector<std::string>& portraits = ExpectedPortraits();
    if (_portraitsAhead >= portraits.size()) return false;
    // Steps on before the check, so a portrait that cannot be loaded is passed over and not tried
    // again.
    if (const Sprite* portrait = Sprite::Load(portraits[_portraitsAhead++])) Refresh(portrait->texture);
    return true;
}

void GlRenderer::ClearAroundTarget() const {
    const auto clear = [](int x, int y, int width, int height) {
        glScissor(x, y, width, height);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    glClearColor(MARGIN_COLOR.r, MARGIN_COLOR.g, MARGIN_COLOR.b, 1);
    // Left, bottom, right and top strips, overlapping at the corners. With x 100 and width 800,
    // the left one is 100 wide and the right one starts at 900; GL cuts off what FAR_EDGE carries
    // past the window.
    clear(0, 0, _target.x, FAR_EDGE);
    clear(0, 0, FAR_EDGE, _target.y);
    clear(_target.x + _target.width, 0, FAR_EDGE, FAR_EDGE);
    clear(0, _target.y + _target.height, FAR_EDGE, FAR_EDGE);
}

}  // namespace desktop
