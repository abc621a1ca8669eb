#pragma once

#include <optional>
#include <string_view>

#include "platform/math/Color.h"

struct TemplateNode;

// The named colours and styles of the resource "UI/Theme", which every template draws on.
class Theme {
public:
    static std::optional<Color> FindColor(std::string_view name);
    // For code that switches between the theme's colours. An unknown name is a `TemplateError`.
    static Color GetColor(std::string_view name);

    // Gives the element what its named styles, and below them its tag's own style, say and it does not.
    static void ApplyStyles(TemplateNode& node);
};
