#pragma once

#include "platform/math/Vector.h"

struct DrawList2D;
class Widget;

// The toolkit as the frame sees it: all shown canvases together.
class Ui {
public:
    // Hands this frame's finger and wheel to the widgets.
    static void Step();
    // Adds every shown canvas to the list, from back to front.
    static void Draw(DrawList2D& list);

    // The frontmost widget that stops a finger at that pixel; null over the bare field.
    static Widget* HitTest(Vec2 pixel);
};
