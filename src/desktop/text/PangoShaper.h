#pragma once

#include <memory>

#include "platform/render/TextShaper.h"

namespace desktop {

struct DistanceField;

// Shapes and wraps text with Pango. It sees only the game's own choice of fonts, unhinted and at one size
// that it scales, so a label measures the same on every machine and in every window.
class PangoShaper : public TextShaper {
public:
    PangoShaper();
    ~PangoShaper() override;

    ShapedTextPtr Shape(std::string_view text, const TextFormat& format) override;
    // The picture of a glyph that this shaper has handed out.
    DistanceField FieldOf(const ShapedText::Glyph& glyph, int fontSize) const;

private:
    class Typesetter;
    class Memory;

    std::unique_ptr<Typesetter> _typesetter;  // Made at first use: opening the fonts takes a moment.
    std::unique_ptr<Memory> _memory;
};

}  // namespace desktop
