#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Service.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Font.h"

enum class TextAlign { LEFT, CENTER, RIGHT };

// How a text is set. Lengths are in the caller's own units: shaped text is sharp at any scale.
struct TextFormat {
    const Font* font = nullptr;  // Null: the built-in font.
    float size = 26;
    bool heavy = true;                  // Titles, buttons and numbers; running text is a little lighter.
    TextAlign align = TextAlign::LEFT;  // Of the lines among each other.
    float wrapWidth = 0;                // 0: lines end only at line breaks.
    float lineHeight = 1.25f;           // Times `size`, the same in every script.
    bool colorSpans = true;             // Obeys <color=#RRGGBB>...</color>. Off for what players type.

    bool operator==(const TextFormat&) const = default;
};

// A text broken into lines and turned into glyphs, in a box that just holds its lines.
struct ShapedText {
    struct Glyph {
        uint32_t face;  // Both mean something only to the shaper.
        uint32_t index;
        Vec2 position;  // Of its origin on the baseline, from the top left of the box.
        std::optional<Color> color;
    };

    // The widest line by all the lines' height. An empty text is one line high.
    Vec2 size;
    float fontSize = 0;
    int lineCount = 0;
    // A word was wider than `wrapWidth` and had to be broken: better try a smaller size.
    bool brokeWord = false;
    // Characters that no font has.
    int missingGlyphs = 0;
    std::vector<Glyph> glyphs;
};

using ShapedTextPtr = std::shared_ptr<const ShapedText>;

// Sets text in any of the game's scripts. It needs no window.
class TextShaper : public Service<TextShaper> {
public:
    // Never null. Recent answers are remembered, so asking again is cheap and gives the same pointer.
    virtual ShapedTextPtr Shape(std::string_view text, const TextFormat& format) = 0;
};
