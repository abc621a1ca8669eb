#pragma once

#include "platform/base/Service.h"
#include "platform/render/DrawList2D.h"

// Puts the frame on the screen. The game never waits for it or asks it anything.
class Renderer : public Service<Renderer> {
public:
    // Draws the cameras that have a texture, then the main camera, then `overlay` on top. Returns false,
    // having drawn nothing, when the picture would be the same as the last one.
    virtual bool Draw(const DrawList2D& overlay) = 0;
};
