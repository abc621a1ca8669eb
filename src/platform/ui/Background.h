#pragma once

#include <optional>

#include "platform/math/Color.h"

class Binder;

// The rounded plate behind a widget. Panels, cards, pills and buttons are all this one shape, so they stay
// sharp at any scale and need no pictures.
struct Background {
    Color color = Color::CLEAR;
    std::optional<Color> gradient;  // The colour at the bottom, when it differs.
    float radius = 0;
    float border = 0;
    Color borderColor = Color::BLACK;
    float lip = 0;     // The height of the darker edge that makes it stand out of the screen.
    float gloss = 0;   // The strength of the shine on its upper half, 0 to 1.
    float shadow = 0;  // How far below it its shadow falls.

    bool IsVisible() const { return color.a > 0 || gradient || border > 0; }
    void Bind(Binder& bind);
};
