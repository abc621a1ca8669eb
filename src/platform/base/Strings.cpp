/*
 * Handles text as plain bytes. Trimming and splitting return views, so the caller's text must
 * outlive them; changing case and replacing build new strings.
 */
#include "platform/base/Strings.h"

namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n";

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

}  // namespace

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match forever without shortening the text, so it replaces nothing.
    // Inserted text is not searched again: "aaa" with "aa" turned into "b" gives "ba".
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t at = 0; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.push_back(text.substr(0, at));
    }
    // The rest counts even when empty: "a," gives "a" and "", and an empty text gives one empty
    // piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t start = 0; (start = text.find_first_not_of(WHITE_SPACE, start)) != text.npos;) {
        const size_t end = text.find_first_of(WHITE_SPACE, start);
        // After the last word `end` is `npos`: `substr` cuts the length to what is left, and the
        // next search finds nothing.
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}
