/*
 * Reads the texts of template attributes into typed values. Numbers go through `ParseInto`,
 * vectors through `ParseParts`, and colours either through `ParseHexColor` or to the theme.
 * Failure is reported by the result and not thrown, so the caller can say where the text stood.
 */
#include "platform/template/Values.h"

#include "platform/template/Theme.h"

namespace {

template <class Number>
bool ParseInto(std::string_view text, Number& value) {
    const std::optional<Number> number = ParseNumber<Number>(Trim(text));
    if (number) value = *number;
    return number.has_value();
}

bool ParseParts(std::string_view text, std::initializer_list<float*> parts) {
    std::vector<float> numbers;
    if (!ParseValue(text, numbers) || (numbers.size() != 1 && numbers.size() != parts.size())) return false;
    size_t next = 0;
    // The remainder lets a single number serve for every part: "2" gives 2, 2, 2, while "1 2 3" is
    // dealt out in order.
    for (float* part : parts) *part = numbers[next++ % numbers.size()];
    return true;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Alpha starts at 255 for the six-digit form: "FF8000" gives 255, 128, 0, 255.
    int bytes[] = {0, 0, 0, 255};
    for (size_t i = 0; i < digits.size() / 2; ++i) {
        const char* const pair = &digits[2 * i];
        // Both digits must be used up. In "1G" the parser stops after the "1", and the colour is
        // refused.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, bool& value) {
    // A text that is neither word leaves `value` false, not as it was.
    value = text == "true";
    return value || text == "false";
}

bool ParseValue(std::string_view text, int& value) {
    return ParseInto(text, value);
}

bool ParseValue(std::string_view text, float& value) {
    return ParseInto(text, value);
}

bool ParseValue(std::string_view text, Vec2& value) {
    return ParseParts(text, {&value.x, &value.y});
}

bool ParseValue(std::string_view text, Vec3& value) {
    return ParseParts(text, {&value.x, &value.y, &value.z});
}

bool ParseValue(std::string_view text, Color& value) {
    const size_t at = text.find('@');
    const std::string_view name = text.substr(0, at);
    const std::optional<Color> color =
        name.starts_with('#') ? ParseHexColor(name.substr(1)) : Theme::FindColor(name);
    if (!color) return false;
    value = *color;
    // The alpha replaces the colour's own and does not multiply it. The colour is already stored
    // here, so a bad alpha returns false with `value` changed.
    return at == text.npos || ParseValue(text.substr(at + 1), value.a);
}
