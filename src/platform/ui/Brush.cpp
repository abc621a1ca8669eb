/*
 * Turns colours and plates into box shapes for the draw list. Shapes are added from back to front:
 * shadow, lip, face and then gloss. Colours pass through `Tone` on the way, which applies the
 * fading and greying that the brush has gathered from the widgets around it.
 */
#include "platform/ui/Brush.h"

namespace {

// Shade leans away from green, which keeps a dark yellow from turning muddy.
constexpr Color LIP_SHADE{0.74f, 0.69f, 0.70f, 1};
constexpr Color SHADOW{0.04f, 0.04f, 0.14f, 0.36f};
constexpr float GLOSS_INSET = 4;
constexpr float GLOSS_SHARE = 0.46f;
constexpr float TALLEST_GLOSS = 44;

}  // namespace

Color Brush::Tone(Color color) const {
    color.a *= opacity;
    if (!grey) return color;
    const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    // The cool tint is strongest at middle light and nil at black and white. A light of 0.5 gives
    // 0.25 here, and so 0.475, 0.5, 0.6.
    const float cool = light * (1 - light);
    return {light - 0.1f * cool, light, light + 0.4f * cool, color.a};
}

void Brush::Fill(const Rect& rect, float radius, Color color) const {
    if (color.a > 0) Add(BoxShape{rect, radius, Tone(color), Tone(color)});
}

void Brush::Plate(const Rect& rect, const Background& background) const {
    if (!background.IsVisible() || rect.IsEmpty()) return;
    // Half the shorter side is the most a corner can take: on a plate of 100 by 40, a radius of 99
    // becomes 20.
    const float radius = std::min({background.radius, rect.width / 2, rect.height / 2});
    const Color top = Tone(background.color);
    const Color bottom = Tone(background.gradient.value_or(background.color));
    const Color border = Tone(background.borderColor);

    if (background.shadow > 0) {
        const Rect below{rect.x, rect.y + background.shadow, rect.width, rect.height};
        Add(BoxShape{below, radius, Tone(SHADOW), Tone(SHADOW), 0, Color::CLEAR, background.shadow});
    }

    Rect face = rect.Inset(background.border);
    face.height -= background.lip;
    const float faceRadius = std::max(0.0f, radius - background.border);
    if (background.lip > 0) {
        // The whole plate is laid down in the darker shade and the shorter face goes over it,
        // which leaves the lip showing at the bottom. In the other order the face would be hidden.
        Add(BoxShape{rect, radius, bottom * LIP_SHADE, bottom * LIP_SHADE, background.border, border});
        Add(BoxShape{face, faceRadius, top, bottom});
    } else {
        Add(BoxShape{rect, radius, top, bottom, background.border, border});
    }

    if (background.gloss > 0) {
        // Low faces get a thinner rim: 2 for a height of 14, and the full 4 from 28 up.
        const float inset = std::min(GLOSS_INSET, face.height / 7);
        Rect shine = face.Inset(inset);
        shine.height = std::min(shine.height * GLOSS_SHARE, TALLEST_GLOSS);
        if (shine.IsEmpty()) return;
        Add(BoxShape{shine, std::max(0.0f, faceRadius - inset),
                     Tone(Color::WHITE.WithAlpha(background.gloss)),
                     Tone(Color::WHITE.WithAlpha(background.gloss * 0.3f))});
    }
}
