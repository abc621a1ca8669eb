#pragma once

#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "desktop/gl/Objects.h"
#include "desktop/text/PangoShaper.h"
#include "platform/math/Rect.h"

namespace desktop::gl {

// The distance fields of the glyphs that have been drawn, packed in rows on a few textures.
class GlyphAtlas {
public:
    struct Entry {
        GLuint texture = 0;  // 0 for a glyph without ink.
        Rect box;            // From the glyph's origin, in font sizes.
        Rect uv;
    };

    explicit GlyphAtlas(const PangoShaper& shaper) : _shaper(shaper) {}

    // A picture that is good for a font `pixelSize` high on the screen.
    const Entry& Find(const ShapedText::Glyph& glyph, float pixelSize);
    // Makes at once, side by side, the pictures of these glyphs that are new: a screen that opens shows
    // many letters for the first time.
    void Prepare(const std::vector<std::pair<ShapedText::Glyph, float>>& glyphs);
    // Between frames: starts afresh when hours of Chinese have filled too many pages.
    void Sweep();

private:
    static uint64_t KeyOf(const ShapedText::Glyph& glyph, float pixelSize);
    static int FieldSizeOf(float pixelSize);
    Entry Add(const DistanceField& field, int fontSize);

    const PangoShaper& _shaper;
    std::unordered_map<uint64_t, Entry> _entries;
    std::deque<Texture2D> _pages;
    int _rowTop = 0, _rowHeight = 0, _rowWidth = 0;
};

}  // namespace desktop::gl
