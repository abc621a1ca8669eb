/*
 * Holds the display language, its text table and its font as state of the whole file, which the
 * static methods read. SetLanguage settles the language, then the font and the table that depend
 * on it, and then has the labels on screen read both again. Texts are looked up by id, and Format
 * passes them to Fill for their placeholders. The rest picks ids, icon names and colours from
 * fixed cases and decides whether consent is asked.
 */
#include "core/text/StringManager.h"

#include <algorithm>

#include <pugixml.hpp>

#include "core/Util.h"
#include "core/data/UnitRecords.h"
#include "core/text/Languages.h"
#include "core/text/SimpleTextUI.h"
#include "platform/Resources.h"
#include "platform/base/Log.h"
#include "platform/render/Font.h"
#include "platform/scene/Object.h"

namespace {

constexpr std::string_view STRING_TABLE = "Data/string";

constexpr std::string_view DISPLAY_FONT = "Font/SDSwagger";
constexpr std::string_view THAI_FONT = "Font/NotoSansThai-Regular";

// Two-letter codes in capitals, which is why IsGDPR upper-cases the player's country before it
// compares.
constexpr std::array<std::string_view, 31> CONSENT_COUNTRIES = {
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE",
    "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO"};

SystemLanguage currentLanguage = SystemLanguage::ENGLISH;
StringMap<std::string> texts;
// Each language's font is a heavy one already, so it serves as its own bold.
const Font* font = nullptr;

const Language* FindLanguage(SystemLanguage language) {
    const auto found = std::ranges::find(LANGUAGES, language, &Language::_language);
    return found == LANGUAGES.end() ? nullptr : &*found;
}

// The values repeat ResourceManager's colours and must change with them: #FEE700 is RARE_COLOR's
// 254, 231, 0. A level that fits no other case gets the legend colour.
std::string_view RarityColor(int level) {
    if (level <= HeroData::MAX_NORMAL_LEVEL) return "#FFFFFF";
    if (level == HeroData::RARE_LEVEL) return "#FEE700";
    return level == HeroData::HERO_LEVEL ? "#F44336" : "#FF00FF";
}

}  // namespace

std::string Placeholder::Write(int64_t number) {
    return Util::IntToCommaString(number);
}

// No separators are put in, and a number of ten million or more turns to exponent form: 12345678
// reads 1.234568e+07.
std::string Placeholder::Write(double number) {
    return fmt::format("{:.7g}", number);
}

void StringManager::Initialize() {
    ChangeFont();
}

void StringManager::SetLanguage(SystemLanguage language) {
    // Must come first, because ChangeFont and Load both read the current language.
    currentLanguage = FindLanguage(language) ? language : SystemLanguage::ENGLISH;
    ChangeFont();
    Load(STRING_TABLE);
    Log::Info("Set Language : {}", Util::FirstUpperString(EnumName(currentLanguage)));
    // Last, since each label takes its font and text afresh from here. A hidden label does so in
    // its own OnShow.
    for (SimpleTextUI* label : Object::FindAllShown<SimpleTextUI>()) label->Refresh();
}

SystemLanguage StringManager::GetLanguage() {
    return currentLanguage;
}

std::string StringManager::GetLanguageString(SystemLanguage language) {
    const Language* found = FindLanguage(language);
    return std::string(found ? found->_code : "");
}

SystemLanguage StringManager::GetLanguageType(std::string_view code) {
    const auto found = std::ranges::find(LANGUAGES, code, &Language::_code);
    return found == LANGUAGES.end() ? SystemLanguage::ENGLISH : found->_language;
}

void StringManager::Load(std::string_view path) {
    // Emptied before reading, so a missing file leaves no texts of the former language, and every
    // id shows as itself.
    texts.clear();
    const std::optional<std::string> table = Resources::Read(path, ".txt");
    if (!table) {
        Log::Error("Error : file not found {}", path);
        return;
    }
    // Without the conversion of white space, a line break inside a text stays one.
    pugi::xml_document document;
    const auto parsed =
        document.load_string(table->c_str(), pugi::parse_default & ~pugi::parse_wconv_attribute);
    // Not a reason to stop: pugixml keeps what it had read before the error, and those entries are
    // still taken.
    if (!parsed) Log::Error("{}: {}", path, parsed.description());

    const std::string code = GetLanguageString(currentLanguage);
    for (const pugi::xml_node entry : document.document_element().children()) {
        const std::string id = entry.attribute("id").value();
        if (id.empty()) {
            Log::Error("{}: a text has no id", path);
            continue;
        }
        // The table writes a line break as a backslash and an n. An entry without this language's
        // attribute is stored as an empty text, so GetString gives that and not the id; of a
        // repeated id the last entry stays.
        texts[id] = ReplaceAll(ReplaceAll(entry.attribute(code.c_str()).value(), "\\n", "\n"), "&gt;", ">");
    }
}

bool StringManager::HasString(std::string_view id) {
    return texts.contains(id);
}

std::string StringManager::GetString(std::string_view id) {
    const auto found = texts.find(id);
    return found == texts.end() ? std::string(id) : found->second;
}

// One pass, so that a value which itself reads "[b]", as a nickname may, is left as it is.
std::string StringManager::Fill(std::string_view text, std::initializer_list<Placeholder> values) {
    // Mark and value share an index. With the one value 12, "Stage [a] [b]" becomes "Stage 12
    // [b]", since a mark without a value is copied like other letters. Format admits three values
    // at most, which keeps the index within this array.
    constexpr std::array<std::string_view, 3> MARKS = {"[a]", "[b]", "[c]"};
    std::string filled;
    while (!text.empty()) {
        size_t index = 0;
        while (index < values.size() && !text.starts_with(MARKS[index])) ++index;
        if (index < values.size()) {
            filled += values.begin()[index].Text();
            text.remove_prefix(MARKS[index].size());
        } else {
            // Going byte by byte is enough for UTF-8, as no byte of a longer character equals "[".
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

std::string StringManager::FormatDuration(std::string_view prefix, int64_t seconds) {
    constexpr int64_t MINUTE = 60;
    constexpr int64_t HOUR = 60 * MINUTE;
    const std::string key(prefix);
    // Each test relies on those before it: 7200 gives _h with 2, 3725 gives _hm with 1 and 2 and
    // drops the 5 seconds, 90 gives _ms with 1 and 30.
    if (seconds % HOUR == 0) return Format(key + "_h", seconds / HOUR);
    if (seconds >= HOUR) return Format(key + "_hm", seconds / HOUR, seconds % HOUR / MINUTE);
    if (seconds % MINUTE == 0) return Format(key + "_m", seconds / MINUTE);
    if (seconds >= MINUTE) return Format(key + "_ms", seconds / MINUTE, seconds % MINUTE);
    return Format(key + "_s", seconds);
}

void StringManager::ChangeFont() {
    Font::SetLanguage(currentLanguage);
    switch (currentLanguage) {
        case SystemLanguage::ENGLISH:
        case SystemLanguage::KOREAN: font = Font::Load(DISPLAY_FONT); break;
        case SystemLanguage::THAI: font = Font::Load(THAI_FONT); break;
        default: font = Font::BuiltIn();
    }
}

const Font* StringManager::GetFont(bool /*bold*/) {
    // For a caller that comes before Initialize.
    if (!font) ChangeFont();
    return font;
}

std::string StringManager::GetRareText(int level) {
    // All normal levels share one text, that of the highest of them.
    const std::string id = fmt::format("rare_{}", std::max(level, HeroData::MAX_NORMAL_LEVEL));
    return fmt::format("<color={}>{}</color>", RarityColor(level), GetString(id));
}

std::string StringManager::GetTitleName() {
    switch (currentLanguage) {
        case SystemLanguage::KOREAN: return "title_kr";
        case SystemLanguage::JAPANESE: return "title_jp";
        case SystemLanguage::CHINESE_SIMPLIFIED: return "title_cn";
        case SystemLanguage::CHINESE_TRADITIONAL: return "title_tw";
        default: return "title_en";
    }
}

std::string StringManager::GetRewardIconString(REWARD_LIST reward) {
    switch (reward) {
        case REWARD_LIST::GOLD: return "money_coin";
        case REWARD_LIST::GEM: return "money_gem";
        case REWARD_LIST::FLASK: return "money_flask";
        case REWARD_LIST::DNA: return "money_dna";
        case REWARD_LIST::SWP: return "money_parts2";
        case REWARD_LIST::WP: return "money_parts1";
        case REWARD_LIST::REINFORCE_DRINK: return "drink_";
        case REWARD_LIST::ENERGY_DRINK: return "drug_";
        case REWARD_LIST::SCOUT_TICKET: return "ticket_scout";
        case REWARD_LIST::HERO: return "hero_normal";
        case REWARD_LIST::AUTO_PLAY: return "auto_time";
        case REWARD_LIST::BOSS_TICKET:
        case REWARD_LIST::RANDOM_RARE:
        case REWARD_LIST::RANDOM_HERO:
        case REWARD_LIST::RANDOM_LEGEND: return "ticket_boss";
        default: return "";
    }
}

bool StringManager::IsGDPR() {
    if (Device::Facts().platform == DevicePlatform::EDITOR) return true;
    const std::string country = ToUpper(Util::GetCountryCode());
    Log::Info("Country : {}", country);
    // A part of a code is enough, so a player whose country is unknown is asked too.
    return std::ranges::any_of(CONSENT_COUNTRIES,
                               [&](std::string_view code) { return Contains(code, country); });
}
