/*
 * Hands out one font for each pair of name and current language, made when it is first asked for
 * and kept from then on. The language decides the tag and the family for Chinese characters.
 */
#include "platform/render/Font.h"

#include <map>

namespace {

constexpr std::string_view DISPLAY_FONT = "Font/SDSwagger";
constexpr std::string_view THAI_FONT = "Font/NotoSansThai-Regular";

// Read only while loading: a pointer handed out before a change keeps its old language, so callers
// must load again to get the new one.
SystemLanguage currentLanguage = SystemLanguage::ENGLISH;

struct Script {
    const char* languageTag;
    const char* hanFamily;
};

// Only the languages that change how a text is shaped or broken need a tag of their own.
Script ScriptOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::KOREAN: return {"ko", "Noto Sans CJK KR"};
        case SystemLanguage::JAPANESE: return {"ja", "Noto Sans CJK JP"};
        case SystemLanguage::CHINESE_SIMPLIFIED: return {"zh-cn", "Noto Sans CJK SC"};
        case SystemLanguage::CHINESE_TRADITIONAL: return {"zh-tw", "Noto Sans CJK TC"};
        case SystemLanguage::THAI: return {"th", "Noto Sans CJK SC"};
        case SystemLanguage::TURKISH: return {"tr", "Noto Sans CJK SC"};
        // Languages that end here still get fonts of their own with equal contents, because the
        // key below holds the language, not the tag.
        default: return {"en", "Noto Sans CJK SC"};
    }
}

}  // namespace

const Font* Font::Load(std::string_view name) {
    if (name != BUILT_IN && name != DISPLAY_FONT && name != THAI_FONT) return nullptr;

    // A map never moves its entries, so the pointers stay good as more are added.
    static std::map<std::pair<SystemLanguage, std::string>, Font> fonts;
    const auto [entry, isNew] = fonts.try_emplace({currentLanguage, std::string(name)});
    if (isNew) {
        const Script script = ScriptOf(currentLanguage);
        const std::string families = "M PLUS 1,Noto Sans,Noto Sans Thai,Noto Sans Devanagari,";
        entry->second = {std::string(name), script.languageTag, families + script.hanFamily,
                         script.hanFamily};
    }
    return &entry->second;
}

void Font::SetLanguage(SystemLanguage language) {
    currentLanguage = language;
}
