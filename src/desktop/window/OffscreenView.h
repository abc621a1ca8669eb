#pragma once

#include <memory>

#include "desktop/gl/GlRenderer.h"
#include "platform/render/DrawList2D.h"

namespace desktop {

// Draws the game without a display, at the size of the device's screen. The GL context is made at the
// first picture, so a run that takes none needs no graphics driver.
class OffscreenView {
public:
    // A frame behind, as the window draws, each picture shows what the call before was given.
    explicit OffscreenView(GlRenderer::Lag lag = GlRenderer::Lag::NONE);
    ~OffscreenView();

    // Draws the frame and waits until it is done. False when it was unchanged.
    bool Draw();
    // The same with a list of one's own in place of the interface.
    bool Draw(const DrawList2D& overlay);
    // Does at once all that a window does ahead in its first frames. Something must have been drawn.
    void WorkAhead();
    // What was drawn last.
    Bitmap ReadPixels() const;

private:
    struct Parts;
    GlRenderer::Lag _lag;
    std::unique_ptr<Parts> _parts;
    DrawList2D _overlay;
};

}  // namespace desktop
