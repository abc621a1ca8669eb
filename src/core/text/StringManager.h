#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/Enums.h"
#include "platform/services/Device.h"

struct Font;

// A value for one of a text's placeholders: a text as it is, or a number as every label writes one.
class Placeholder {
public:
    Placeholder(std::string text) : _text(std::move(text)) {}
    Placeholder(std::string_view text) : _text(text) {}
    Placeholder(const char* text) : _text(text) {}
    // With thousands separators: 1,234.
    Placeholder(std::integral auto number) : _text(Write(static_cast<int64_t>(number))) {}
    // Up to seven significant digits and no trailing zeros: 2.5, 30.
    Placeholder(std::floating_point auto number) : _text(Write(static_cast<double>(number))) {}

    const std::string& Text() const { return _text; }

private:
    static std::string Write(int64_t number);
    static std::string Write(double number);

    std::string _text;
};

// Keeps the display language, with its texts and its fonts. Every text that the player reads comes from
// here by its id; an id that has no text shows as itself.
class StringManager {
public:
    static void Initialize();

    // A language that the game is not translated into becomes English. Labels on screen follow at once.
    static void SetLanguage(SystemLanguage language);
    static SystemLanguage GetLanguage();
    static std::string GetLanguageString(SystemLanguage language);  // its code: "en", "zh-hans"
    static SystemLanguage GetLanguageType(std::string_view code);   // English for an unknown code

    static void Load(std::string_view path);
    static bool HasString(std::string_view id);
    static std::string GetString(std::string_view id);

    // The text of an id with "[a]", "[b]" and "[c]" filled, in that order: Format("stage_title", 12).
    template <class... Values>
    requires(sizeof...(Values) >= 1 && sizeof...(Values) <= 3) static std::string
        Format(std::string_view id, const Values&... values) {
        return Fill(GetString(id), {Placeholder(values)...});
    }
    // A duration in the texts `<prefix>_h`, `_hm`, `_m`, `_ms` or `_s`, in the largest units that it fills:
    // 5400 s reads "1 h 30 min", 1800 s "30 min".
    static std::string FormatDuration(std::string_view prefix, int64_t seconds);

    static void ChangeFont();
    static const Font* GetFont(bool bold);

    // A hero level's rarity, in its colour.
    static std::string GetRareText(int level);
    // The id of the game's title.
    static std::string GetTitleName();
    // An icon's name under "Image/Icon/". The two drinks' names want the element appended.
    static std::string GetRewardIconString(REWARD_LIST reward);
    // Whether the player must be asked for consent.
    static bool IsGDPR();

private:
    static std::string Fill(std::string_view text, std::initializer_list<Placeholder> values);
};
