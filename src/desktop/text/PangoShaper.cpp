/*
 * Shapes a marked-up text into placed and coloured glyphs, and keeps recent results. `Shape` asks
 * `Memory` first; on a miss it strips the markup with `ReadMarkup` and hands the plain text to the
 * `Typesetter`, which lets Pango break it into lines at one fixed font size and scales the result
 * to the wanted one. A glyph names its font face by a number in the table that the `Typesetter`
 * keeps, and `FieldOf` turns that number back into the face to draw the glyph's picture. `FieldOf`
 * therefore needs an earlier `Shape` on the same object.
 */
#include "desktop/text/PangoShaper.h"

#include <algorithm>
#include <utility>

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "desktop/Owned.h"
#include "desktop/text/DistanceField.h"
#include "desktop/text/Markup.h"
#include "platform/base/Generations.h"
#include "platform/scene/Time.h"

namespace desktop {
namespace {

template <class Object>
using GOwned = Owned<Object, g_object_unref>;

// Pango's units in one font size.
constexpr int UNITS_PER_EM = 64 * PANGO_SCALE;
// Centring the capitals in their line centres a label on its button, whatever the script.
constexpr float CAPITAL_HEIGHT = 0.73f;
// Keeps a text that is given exactly its own width on one line.
constexpr float WRAP_SLACK = 0.01f;
constexpr gunichar FIRST_HAN_CHARACTER = 0x2E80;

// The other Noto scripts are there for the names on the leaderboards.
constexpr const char* FONT_CONFIGURATION = R"(<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <acceptfont>
      <glob>*/Mplus1-Black.*</glob>
      <glob>*/Mplus1-Bold.*</glob>
      <glob>*/NotoSans*-Bold.*</glob>
      <glob>*/NotoSansSymbols2-Regular.*</glob>
    </acceptfont>
    <rejectfont><glob>*.*</glob></rejectfont>
  </selectfont>
</fontconfig>)";

GOwned<PangoContext> OpenFonts() {
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(FONT_CONFIGURATION),
                                   FcTrue);
    // The directories to scan and the patterns to accept come from the configuration parsed above,
    // so this has to follow it.
    FcConfigBuildFonts(config.get());
    FcConfigSetCurrent(config.get());

    const GOwned<PangoFontMap> fonts(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts.get()), config.get());
    GOwned<PangoContext> context(pango_font_map_create_context(fonts.get()));

    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    // `Typesetter` multiplies widths measured at one size, which holds only while neither hinting
    // nor rounding fits them to whole pixels.
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return context;
}

// M PLUS has the Japanese characters too, and would show a Chinese reader two styles in one word.
void AskForHanFamily(PangoAttrList* attributes, const std::string& text, const std::string& family) {
    const auto offsetOf = [&](const char* at) { return static_cast<guint>(at - text.data()); };
    // This stops at the first zero byte and decodes without checking, so it needs the text as
    // `ReadMarkup` leaves it.
    for (const char* at = text.c_str(); *at != 0; at = g_utf8_next_char(at)) {
        if (g_utf8_get_char(at) < FIRST_HAN_CHARACTER) continue;
        PangoAttribute* const attribute = pango_attr_family_new(family.c_str());
        attribute->start_index = offsetOf(at);
        attribute->end_index = offsetOf(g_utf8_next_char(at));
        // The list takes over the attribute and merges it with an equal neighbour, so a run of
        // such characters ends up with one attribute.
        pango_attr_list_change(attributes, attribute);
    }
}

int WidthOf(const PangoLayoutLine& line) {
    int width = 0;
    for (const GSList* run = line.runs; run; run = run->next)
        width += pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs);
    return width;
}

float ShareOfSlack(TextAlign align) {
    return align == TextAlign::LEFT ? 0 : align == TextAlign::CENTER ? 0.5f : 1;
}

}  // namespace

class PangoShaper::Typesetter {
public:
    ShapedText Set(const PlainText& plain, const TextFormat& format) {
        const GOwned<PangoLayout> layout = LayOut(plain.text, format);
        const float scale = format.size / UNITS_PER_EM;
        const float pitch = format.size * format.lineHeight;

        ShapedText shaped;
        shaped.fontSize = format.size;
        const GSList* const lines = pango_layout_get_lines_readonly(layout.get());
        // Alignment needs the widest line, so all lines are measured before the first glyph is
        // placed.
        for (const GSList* node = lines; node; node = node->next) {
            const float width = float(WidthOf(*static_cast<PangoLayoutLine*>(node->data))) * scale;
            shaped.size = {std::max(shaped.size.x, width), shaped.size.y + pitch};
        }

        for (const GSList* node = lines; node; node = node->next) {
            const auto& line = *static_cast<PangoLayoutLine*>(node->data);
            // The pen starts on the baseline, half a capital's height below the middle of the
            // line. With size 32 and line height 1.25 the pitch is 40, and the first baseline lies
            // at 20 + 11.68 = 31.68. In a text 200 wide, a centred line of 120 starts at 40.
            Vec2 pen{(shaped.size.x - float(WidthOf(line)) * scale) * ShareOfSlack(format.align),
                     (float(shaped.lineCount++) + 0.5f) * pitch + format.size * CAPITAL_HEIGHT / 2};
            for (const GSList* run = line.runs; run; run = run->next)
                AddRun(*static_cast<PangoGlyphItem*>(run->data), plain, scale, pen, shaped);
            shaped.brokeWord |= StartsInsideWord(line, plain.text);
        }
        return shaped;
    }

    cairo_font_face_t* Face(uint32_t number) const { return _faces.at(number).get(); }

private:
    GOwned<PangoLayout> LayOut(const std::string& text, const TextFormat& format) const {
        const Font& font = *format.font;
        pango_context_set_language(_context.get(), pango_language_from_string(font.languageTag.c_str()));
        GOwned<PangoLayout> layout(pango_layout_new(_context.get()));
        pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));

        const Owned<PangoFontDescription, pango_font_description_free> wanted(pango_font_description_new());
        pango_font_description_set_family(wanted.get(), font.families.c_str());
        pango_font_description_set_weight(wanted.get(),
                                          format.heavy ? PANGO_WEIGHT_HEAVY : PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(wanted.get(), UNITS_PER_EM);
        pango_layout_set_font_description(layout.get(), wanted.get());

        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        // Pango would otherwise add a hyphen where it breaks a word, a glyph that the text does
        // not contain.
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
        AskForHanFamily(attributes.get(), text, font.hanFamily);
        pango_layout_set_attributes(layout.get(), attributes.get());

        // Size 32 and wrap width 320 make 10.01 em, or 656015 units.
        const float width = (format.wrapWidth / format.size + WRAP_SLACK) * UNITS_PER_EM;
        // Without a width Pango breaks only at the text's own line breaks. The upper bound keeps
        // the cast to `int` from overflowing, and also catches the infinity that a font size of 0
        // gives.
        if (format.wrapWidth > 0 && width < float(G_MAXINT / 2)) {
            pango_layout_set_width(layout.get(), static_cast<int>(width));
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        }
        return layout;
    }

    void AddRun(const PangoGlyphItem& run, const PlainText& plain, float scale, Vec2& pen,
                ShapedText& shaped) {
        PangoFont* const font = run.item->analysis.font;
        const uint32_t face = font ? NumberOf(font) : 0;
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[i];
            // A missing glyph is counted and not drawn, but still moves the pen by its width.
            if (!font || (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
                ++shaped.missingGlyphs;
            } else if (info.glyph != PANGO_GLYPH_EMPTY) {
                const Vec2 offset{float(info.geometry.x_offset), float(info.geometry.y_offset)};
                // `log_clusters` counts bytes from the start of the item, `ColorAt` from the start
                // of the text. The glyphs of one cluster share the colour of its first character.
                const auto character = static_cast<size_t>(run.item->offset + run.glyphs->log_clusters[i]);
                shaped.glyphs.push_back({face, info.glyph, pen + offset * scale, plain.ColorAt(character)});
            }
            pen.x += float(info.geometry.width) * scale;
        }
    }

    static bool StartsInsideWord(const PangoLayoutLine& line, const std::string& text) {
        if (line.is_paragraph_start) return false;
        const PangoLogAttr* const characters = pango_layout_get_log_attrs_readonly(line.layout, nullptr);
        // `start_index` counts bytes, but the attributes go by character: a line that starts after
        // two kanji, 6 bytes, looks at entry 2. If no break was allowed there, the wrapping split
        // a word.
        return !characters[g_utf8_strlen(text.data(), line.start_index)].is_line_break;
    }

    uint32_t NumberOf(PangoFont* font) {
        cairo_font_face_t* const face =
            cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
        const auto known =
            std::ranges::find_if(_faces, [&](const auto& other) { return other.get() == face; });
        // For a new face this is the old size of the table, just where the face is about to go.
        // Faces are never removed, so the numbers in remembered texts stay right, and the held
        // reference keeps an address from passing to another face.
        const auto number = static_cast<uint32_t>(known - _faces.begin());
        if (known == _faces.end()) _faces.emplace_back(cairo_font_face_reference(face));
        return number;
    }

    GOwned<PangoContext> _context = OpenFonts();
    std::vector<Owned<cairo_font_face_t, cairo_font_face_destroy>> _faces;
};

// The latest answers. Counters make new texts for as long as the game runs, so only the recent ones are kept:
// a text that has not been asked for in the last minute or two, or in the last thousand or two, is forgotten.
class PangoShaper::Memory {
public:
    // Null until the caller fills it in.
    ShapedTextPtr& AnswerTo(std::string_view text, const TextFormat& format) {
        // A clock that has gone back also starts a generation; otherwise none would start until it
        // had caught up.
        if (const double now = Time::UnscaledNow();
            now - _generationStart > GENERATION_SECONDS || now < _generationStart) {
            _answers.StartGeneration();
            _generationStart = now;
        }
        return _answers.AnswerTo({std::string(text), format});
    }

private:
    using Question = std::pair<std::string, TextFormat>;
    struct Hash {
        // Size 20 with wrap width 300 collides with size 30 and 290, as do formats that differ
        // only in alignment or weight. Equal questions still hash alike, which is what a hash has
        // to promise.
        size_t operator()(const Question& question) const {
            return std::hash<std::string>()(question.first) ^
                   std::hash<float>()(question.second.size + question.second.wrapWidth);
        }
    };

    static constexpr double GENERATION_SECONDS = 60;

    Generations<Question, ShapedTextPtr, Hash, 1024> _answers;
    double _generationStart = Time::UnscaledNow();
};

PangoShaper::PangoShaper() : _memory(std::make_unique<Memory>()) {}

// Defined here, where `Typesetter` and `Memory` are complete types, as `unique_ptr` needs to
// delete them.
PangoShaper::~PangoShaper() = default;

ShapedTextPtr PangoShaper::Shape(std::string_view text, const TextFormat& format) {
    TextFormat full = format;
    // Filled in before the lookup, so that no font and the built-in one share an answer, and
    // because `LayOut` dereferences it.
    if (!full.font) full.font = Font::BuiltIn();

    ShapedTextPtr& answer = _memory->AnswerTo(text, full);
    if (!answer) {
        if (!_typesetter) _typesetter = std::make_unique<Typesetter>();
        answer =
            std::make_shared<const ShapedText>(_typesetter->Set(ReadMarkup(text, full.colorSpans), full));
    }
    return answer;
}

DistanceField PangoShaper::FieldOf(const ShapedText::Glyph& glyph, int fontSize) const {
    return DistanceField::Of(_typesetter->Face(glyph.face), glyph.index, fontSize);
}

}  // namespace desktop
