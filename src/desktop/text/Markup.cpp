/*
 * Turns marked-up text into valid UTF-8 and a list of the places where its colour changes.
 * `ReadMarkup` eats the markup from the front: each round takes a tag, replaces one bad byte or
 * copies one character, so the loop must end. The offsets in `colorChanges` count bytes of the
 * finished text, word joiners included, and never fall from one change to the next, which
 * `ColorAt` relies on.
 */
#include "desktop/text/Markup.h"

#include <charconv>

#include <glib.h>

namespace desktop {
namespace {

constexpr std::string_view OPENING_TAG = "<color=#";
constexpr std::string_view CLOSING_TAG = "</color>";
constexpr std::string_view WORD_JOINER = "\u2060";
constexpr std::string_view REPLACEMENT_CHARACTER = "\uFFFD";

// Takes "<color=#RRGGBB>" or "<color=#RRGGBBAA>" off the front of `rest`.
std::optional<Color> TakeOpeningTag(std::string_view& rest) {
    if (!rest.starts_with(OPENING_TAG)) return std::nullopt;
    const char* const digits = rest.data() + OPENING_TAG.size();
    const char* const end = rest.data() + rest.size();
    uint32_t value = 0;
    const char* const stop = std::from_chars(digits, end, value, 16).ptr;
    // Parsing stops at the first character that is no hex digit, so a number too long for `value`
    // fails by its length. `rest` is still untouched here.
    if (stop == end || *stop != '>' || (stop - digits != 6 && stop - digits != 8)) return std::nullopt;

    if (stop - digits == 6) value = value << 8 | 0xFF;
    rest = {stop + 1, end};
    const auto byte = [&](int shift) { return static_cast<int>(value >> shift & 0xFF); };
    return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

// Unicode lets a line end after any Hangul syllable, but Korean readers expect words to stay whole.
bool StayTogether(gunichar before, gunichar after) {
    const auto isHangul = [](gunichar c) { return g_unichar_get_script(c) == G_UNICODE_SCRIPT_HANGUL; };
    return (isHangul(before) && g_unichar_isalnum(after)) || (isHangul(after) && g_unichar_isgraph(before));
}

}  // namespace

std::optional<Color> PlainText::ColorAt(size_t offset) const {
    std::optional<Color> color;
    // Of several changes at one offset the last wins, as nested tags with no text between them
    // need.
    for (const ColorChange& change : colorChanges)
        if (change.offset <= offset) color = change.color;
    return color;
}

PlainText ReadMarkup(std::string_view markup, bool colorSpans) {
    PlainText plain;
    // The bottom entry means no colour and is never popped. A red span around the first two
    // letters of "Hi!" gives red from offset 0 and no colour from offset 2.
    std::vector<std::optional<Color>> open{std::nullopt};
    gunichar previous = ' ';
    while (!markup.empty()) {
        if (const auto color = colorSpans ? TakeOpeningTag(markup) : std::nullopt) {
            open.push_back(color);
            plain.colorChanges.push_back({plain.text.size(), color});
            continue;
        }
        if (open.size() > 1 && markup.starts_with(CLOSING_TAG)) {
            markup.remove_prefix(CLOSING_TAG.size());
            open.pop_back();
            plain.colorChanges.push_back({plain.text.size(), open.back()});
            continue;
        }

        const gunichar character = g_utf8_get_char_validated(markup.data(), std::ssize(markup));
        // Zero passes as valid Unicode, but would cut the text short for code that reads up to a
        // zero byte.
        if (character == 0 || !g_unichar_validate(character)) {
            plain.text += REPLACEMENT_CHARACTER;
            markup.remove_prefix(1);
            continue;
        }
        if (StayTogether(previous, character)) plain.text += WORD_JOINER;
        const auto length = static_cast<size_t>(g_unichar_to_utf8(character, nullptr));
        plain.text += markup.substr(0, length);
        markup.remove_prefix(length);
        previous = character;
    }
    return plain;
}

}  // namespace desktop
