#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

// How templates spell values. Each function returns false for a text that is none of its type; a type of
// your own joins with a `ParseValue` beside it.

bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
// "1 2", "1 2 3", or one number for all.
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Vec3& value);
// "#RRGGBB", "#RRGGBBAA" or a colour of the theme; "ink@0.5" sets the alpha.
bool ParseValue(std::string_view text, Color& value);

// A member's name in any case, with "-" for "_" if you like; or its number.
template <Enumeration E>
bool ParseValue(std::string_view text, E& value) {
    const std::optional<int> number = ParseNumber<int>(text);
    const std::optional<E> parsed =
        number ? EnumFromNumber<E>(*number) : ParseEnum<E>(ReplaceAll(text, "-", "_"));
    if (parsed) value = *parsed;
    return parsed.has_value();
}

template <class T>
bool ParseValue(std::string_view text, std::optional<T>& value) {
    return ParseValue(text, value.emplace());
}

// Items apart by spaces.
template <class T>
bool ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view word : SplitWords(text)) {
        if (!ParseValue(word, values.emplace_back())) return false;
    }
    return true;
}
