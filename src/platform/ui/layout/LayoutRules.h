#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "platform/math/Rect.h"

class Binder;

// How a widget lines up its children.
enum class Flow { STACK, COLUMN, ROW, GRID };

// Where something sits in more room than it needs. `SPREAD` puts the spare room between the children.
enum class Align { START, CENTER, END, STRETCH, SPREAD };

// Space on the four sides, written "all", "vertical horizontal" or "top right bottom left".
struct Edges {
    float top = 0, right = 0, bottom = 0, left = 0;

    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
    constexpr Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + top, std::max(0.0f, rect.width - Horizontal()),
                std::max(0.0f, rect.height - Vertical())};
    }
};

// The place of an overlay on its parent: "top-left", "center", "fill", "bottom-fill" and so on.
struct Anchor {
    Align x = Align::CENTER;
    Align y = Align::CENTER;
};

// What a template says about a widget's size and place, in canvas units.
struct LayoutRules {
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    // Its own size; what is not given follows from the content.
    std::optional<float> width, height;
    float minWidth = 0, minHeight = 0;
    float maxWidth = UNLIMITED, maxHeight = UNLIMITED;

    // Its place in its parent.
    Edges margin;
    float grow = 0;
    std::optional<Align> self;
    std::optional<Anchor> anchor;
    // The part of its parent that an overlay is anchored in, as fractions from the top left.
    Rect region{0, 0, 1, 1};

    // Its children.
    Flow flow = Flow::STACK;
    Edges padding;
    float gap = 0;
    int columns = 1;
    std::optional<Align> align;
    std::optional<Align> justify;

    void Bind(Binder& bind);
};

bool ParseValue(std::string_view text, Align& value);
bool ParseValue(std::string_view text, Edges& value);
bool ParseValue(std::string_view text, Anchor& value);
