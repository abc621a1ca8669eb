#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "platform/base/Strings.h"

// A number as a person may write one, with a plus sign or spaces around it. Nothing when the text is not a
// finite number of that type.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const std::optional<Number> number = ParseNumber<Number>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}
