#pragma once

#include <array>
#include <string_view>

#include "platform/services/Device.h"

// A language that the game can be read in. Its code names its file in assets/strings and its attribute in
// the string table.
struct Language {
    SystemLanguage _language;
    std::string_view _code;
};

inline constexpr std::array<Language, 16> LANGUAGES = {{
    {SystemLanguage::KOREAN, "kr"},
    {SystemLanguage::ENGLISH, "en"},
    {SystemLanguage::JAPANESE, "jp"},
    {SystemLanguage::CHINESE_SIMPLIFIED, "zh-hans"},
    {SystemLanguage::CHINESE_TRADITIONAL, "zh-hant"},
    {SystemLanguage::GERMAN, "de"},
    {SystemLanguage::ITALIAN, "it"},
    {SystemLanguage::SPANISH, "es"},
    {SystemLanguage::FRENCH, "fr"},
    {SystemLanguage::INDONESIAN, "in"},
    {SystemLanguage::PORTUGUESE, "pt-br"},
    {SystemLanguage::VIETNAMESE, "vi"},
    {SystemLanguage::TURKISH, "tr"},
    {SystemLanguage::THAI, "th"},
    {SystemLanguage::RUSSIAN, "ru"},
    {SystemLanguage::UNKNOWN, "hi"},
}};
