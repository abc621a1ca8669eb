/*
 * Packs the distance fields of glyphs into texture pages, left to right in rows, and remembers
 * where each one went. `Find` adds a missing glyph on the spot, while `Prepare` computes many
 * fields side by side and then packs them one by one. Both go through `Add`, which moves the row
 * position. `Sweep` must not run while texture names from `Find` are waiting to be drawn.
 */
#include "desktop/gl/paint/GlyphAtlas.h"

#include <unordered_set>

#include "desktop/system/InParallel.h"
#include "desktop/text/DistanceField.h"

namespace desktop::gl {
namespace {

constexpr int PAGE_SIZE = 1024;
constexpr size_t MOST_PAGES = 8;

// A field that is enlarged much has blunt corners, so big letters get a finer one.
constexpr int COARSE_SIZE = 48;
constexpr int FINE_SIZE = 96;
constexpr float LARGEST_COARSE_TEXT = 56;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const ShapedText::Glyph& glyph, float pixelSize) {
    const int fontSize = FieldSizeOf(pixelSize);
    // All sizes on one side of the limit share an entry: text of 20 and of 50 pixels uses the same
    // field.
    const auto [entry, isNew] = _entries.try_emplace(KeyOf(glyph, pixelSize));
    if (isNew) entry->second = Add(_shaper.FieldOf(glyph, fontSize), fontSize);
    return entry->second;
}

void GlyphAtlas::Prepare(const std::vector<std::pair<ShapedText::Glyph, float>>& glyphs) {
    struct Fresh {
        uint64_t key;
        ShapedText::Glyph glyph;
        int fontSize;
    };
    std::vector<Fresh> fresh;
    std::unordered_set<uint64_t> keys;
    for (const auto& [glyph, pixelSize] : glyphs) {
        const uint64_t key = KeyOf(glyph, pixelSize);
        if (!_entries.contains(key) && keys.insert(key).second)
            fresh.push_back({key, glyph, FieldSizeOf(pixelSize)});
    }
    if (fresh.size() < 2) return;

    std::vector<DistanceField> fields(fresh.size());
    // `FieldOf` runs for several glyphs at once here, so it must bear that. `Add` changes the
    // pages and calls GL, so it has to run for one glyph at a time on the thread of the context.
    InParallel(
        fresh.size(), [&](size_t i) { fields[i] = _shaper.FieldOf(fresh[i].glyph, fresh[i].fontSize); },
        [&](size_t i) { _entries[fresh[i].key] = Add(std::exchange(fields[i], {}), fresh[i].fontSize); });
}

uint64_t GlyphAtlas::KeyOf(const ShapedText::Glyph& glyph, float pixelSize) {
    const bool fine = pixelSize > LARGEST_COARSE_TEXT;
    // The index takes the low 32 bits, with the face and the fineness above them: face 3, fine,
    // glyph 40 gives 7 << 32 | 40.
    return (uint64_t{glyph.face} * 2 + fine) << 32 | glyph.index;
}

int GlyphAtlas::FieldSizeOf(float pixelSize) {
    return pixelSize > LARGEST_COARSE_TEXT ? FINE_SIZE : COARSE_SIZE;
}

void GlyphAtlas::Sweep() {
    if (_pages.size() <= MOST_PAGES) return;
    // The entries name the textures of the pages, so both go together. The row position may stay,
    // as `Add` resets it when it finds no page.
    _entries.clear();
    _pages.clear();
}

GlyphAtlas::Entry GlyphAtlas::Add(const DistanceField& field, int fontSize) {
    // The empty entry is remembered too, so such a glyph is not computed again.
    if (field.width == 0 || field.width > PAGE_SIZE) return {};

    if (_rowWidth + field.width > PAGE_SIZE) {
        _rowTop += _rowHeight;
        _rowHeight = _rowWidth = 0;
    }
    if (_pages.empty() || _rowTop + field.height > PAGE_SIZE) {
        // The page is filled with zeros, because the gaps that no field covers would otherwise be
        // undefined.
        _pages.emplace_back(PAGE_SIZE, PAGE_SIZE, GL_R8, std::vector<uint8_t>(PAGE_SIZE * PAGE_SIZE).data());
        _rowTop = _rowHeight = _rowWidth = 0;
    }
    _pages.back().Bind();
    // Rows are read without padding, which relies on the unpack alignment of 1 set by the
    // `Texture2D` constructor.
    glTexSubImage2D(GL_TEXTURE_2D, 0, _rowWidth, _rowTop, field.width, field.height, GL_RED, GL_UNSIGNED_BYTE,
                    field.distances.data());

    const auto rectIn = [&](int unit, int x, int y) {
        const float scale = 1 / float(unit);
        return Rect{float(x) * scale, float(y) * scale, float(field.width) * scale,
                    float(field.height) * scale};
    };
    // With a font size of 48, a field 24 wide gets a box 0.5 wide, while its `uv` is 24 / 1024
    // wide.
    const Entry entry{_pages.back().Id(), rectIn(fontSize, field.left, field.top),
                      rectIn(PAGE_SIZE, _rowWidth, _rowTop)};
    _rowWidth += field.width;
    _rowHeight = std::max(_rowHeight, field.height);
    return entry;
}

}  // namespace desktop::gl
