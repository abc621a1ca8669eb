/*
 * Draws the game's frames without a visible window and reads them back as bitmaps. The first
 * `Draw` makes `Parts`, with the offscreen window and its renderer, so `WorkAhead` has to come
 * after it. `Draw` renders into a framebuffer of the size that `Device::Facts` gives, and
 * `ReadPixels` copies out what that holds.
 */
#include "desktop/window/OffscreenView.h"

#include <algorithm>

#include "desktop/window/GlWindow.h"
#include "platform/ui/Ui.h"

namespace desktop {

// The window stands first so that its GL context is made before the renderer and the framebuffer,
// and destroyed after them.
struct OffscreenView::Parts {
    explicit Parts(GlRenderer::Lag lag) : renderer(lag) {}

    GlWindow window{GlWindow::Place::OFFSCREEN};
    GlRenderer renderer;
    std::optional<gl::Framebuffer> framebuffer;
    gl::Target screen;
};

OffscreenView::OffscreenView(GlRenderer::Lag lag) : _lag(lag) {}

OffscreenView::~OffscreenView() = default;

bool OffscreenView::Draw() {
    _overlay.Clear();
    Ui::Draw(_overlay);
    return Draw(_overlay);
}

bool OffscreenView::Draw(const DrawList2D& overlay) {
    if (!_parts) _parts = std::make_unique<Parts>(_lag);
    const DeviceFacts& facts = Device::Facts();
    if (_parts->screen.width != facts.screenWidth || _parts->screen.height != facts.screenHeight) {
        _parts->screen = _parts->framebuffer.emplace(facts.screenWidth, facts.screenHeight).AsTarget();
        _parts->renderer.SetTarget(_parts->screen);
    }
    const bool drawn = _parts->renderer.Draw(overlay);
    // Waits until GL has carried out the frame, not merely queued it.
    glFinish();
    return drawn;
}

void OffscreenView::WorkAhead() {
    while (_parts->renderer.WorkAhead()) continue;
}

Bitmap OffscreenView::ReadPixels() const {
    if (!_parts) return {};
    const gl::Target& screen = _parts->screen;
    const auto rowSize = static_cast<size_t>(screen.width) * 4;
    Bitmap bitmap{screen.width, screen.height, std::vector<uint8_t>(rowSize * size_t(screen.height))};
    screen.Bind();
    glReadPixels(0, 0, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

    // GL counts rows from the bottom, and a window shows no transparency.
    uint8_t* top = bitmap.pixels.data();
    // The two rows move towards each other until they meet, so the middle row of an odd height
    // stays in place.
    for (uint8_t* bottom = top + bitmap.pixels.size() - rowSize; top < bottom;
         top += rowSize, bottom -= rowSize)
        std::swap_ranges(top, top + rowSize, bottom);
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
    return bitmap;
}

}  // namespace desktop
