#pragma once

#include "platform/render/DrawList2D.h"
#include "platform/ui/Background.h"

// What a widget draws with: its place on the screen and all that it inherits from the widgets around it.
struct Brush {
    DrawList2D* list = nullptr;
    Transform2D transform;
    Rect clip = DrawList2D::NO_CLIP;
    float opacity = 1;
    bool grey = false;
    Color textColor = Color::WHITE;
    float textOutline = 0;

    // A colour as it comes out of this brush: faded, and grey where that is asked for.
    Color Tone(Color color) const;

    template <class Shape>
    void Add(Shape shape) const {
        list->Add(std::move(shape), transform, clip);
    }
    void Fill(const Rect& rect, float radius, Color color) const;
    void Plate(const Rect& rect, const Background& background) const;
};
