/*
 * Decodes UTF-8 one character at a time, passes each through a function and encodes the result
 * again. Both public functions go through MapCharacters and so mend broken input, which
 * TakeCharacter turns into the replacement character.
 */
#include "core/text/Unicode.h"

#include <array>
#include <clocale>
#include <cstdint>
#include <cwctype>

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

// By the number of bytes that follow the first: its marker bits, and the least character of that length.
constexpr std::array<uint8_t, 4> LEAD_MARK = {0x00, 0xC0, 0xE0, 0xF0};
constexpr std::array<char32_t, 4> LEAST = {0, 0x80, 0x800, 0x10000};

bool IsSurrogate(char32_t character) {
    return character >= 0xD800 && character <= 0xDFFF;
}

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return REPLACEMENT;

    const size_t following = lead >= LEAD_MARK[3] ? 3 : lead >= LEAD_MARK[2] ? 2 : 1;
    // For E2 82 AC the lead leaves 2, and six bits from each following byte make it 0x82 and then
    // 0x20AC, the euro sign.
    char32_t character = lead - LEAD_MARK[following];
    for (size_t i = 0; i < following; ++i) {
        // The byte that does not fit stays in the text to start the next character, so E2 41 gives
        // a replacement and then an A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses overlong forms too: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    const bool valid =
        character >= LEAST[following] && character <= LAST_CHARACTER && !IsSurrogate(character);
    return valid ? character : REPLACEMENT;
}

void Append(std::string& text, char32_t character) {
    size_t following = LEAST.size() - 1;
    while (character < LEAST[following]) --following;
    text += static_cast<char>(LEAD_MARK[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

template <class Change>
std::string MapCharacters(std::string_view text, Change change) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) Append(result, change(TakeCharacter(text)));
    return result;
}

}  // namespace

std::string MendUtf8(std::string_view text) {
    return MapCharacters(text, [](char32_t character) { return character; });
}

std::string LowerCaseLetters(std::string_view text) {
    // Made once and kept for the whole run; where it cannot be made, the current C locale decides.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return MapCharacters(text, [](char32_t character) -> char32_t {
        return unicode ? towlower_l(character, unicode) : std::towlower(character);
    });
}
