#pragma once

#include <string>
#include <string_view>

#include "platform/services/Device.h"

// A typeface, as the readers of one language expect it. Latin letters and digits look the same in every
// font; the name and the language choose what stands behind them, for Japanese and Chinese share
// characters that they draw differently. There is one for each name and language, so pointers compare.
struct Font {
    static constexpr std::string_view BUILT_IN = "Arial.ttf";

    // In the current language. Null unless the name is `BUILT_IN`, "Font/SDSwagger" or
    // "Font/NotoSansThai-Regular".
    static const Font* Load(std::string_view name);
    static const Font* BuiltIn() { return Load(BUILT_IN); }
    static void SetLanguage(SystemLanguage language);

    std::string name;
    std::string languageTag;  // Such as "zh-tw".
    std::string families;     // Tried in order for each character, separated by commas.
    std::string hanFamily;    // For Chinese characters, kana and Hangul.
};
