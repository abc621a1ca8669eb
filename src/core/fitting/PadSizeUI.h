#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

class Canvas;

// Fits the whole reference size onto any display: a tall phone keeps the width and gains height, a tablet
// keeps the height and gains width. The theme puts one on every canvas.
class PadSizeUI : public Component {
private:
    void OnCreate() override;
    void OnShow() override;
    void Update() override;
    void Check();

    Canvas* _canvas = nullptr;
    // The screen that the match was chosen for.
    Vec2 _checkedFor;
};
