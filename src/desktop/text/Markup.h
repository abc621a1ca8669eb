#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace desktop {

// A text as the shaper wants it: valid UTF-8 without tags, and the colours that the tags gave.
struct PlainText {
    struct ColorChange {
        size_t offset;
        std::optional<Color> color;
    };

    std::optional<Color> ColorAt(size_t offset) const;

    std::string text;
    std::vector<ColorChange> colorChanges;
};

// Colour spans may nest. Whatever is not a whole colour tag stays in the text as it is.
PlainText ReadMarkup(std::string_view markup, bool colorSpans);

}  // namespace desktop
