/*
 * Reads the promotion list for one device and keeps the games meant for it. Read goes through the
 * refused ids, the rate, the frame pictures and the games in that order, and returns what it has
 * at the first failure. ReadGames applies the country rules to each game.
 */
#include "promo/PromotionList.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace KT {
namespace {

using Json = nlohmann::json;

// Store ids and the rate come as texts or as numbers.
std::optional<std::string> TextOf(const Json& object, const char* key) {
    // On a value that is no object `find` gives end(), so a stray element looks like one with its
    // keys missing.
    const auto found = object.find(key);
    if (found == object.end()) return std::nullopt;
    if (found->is_number_integer()) return found->dump();
    return found->is_string() ? std::optional(found->get<std::string>()) : std::nullopt;
}

bool IsActive(std::string_view list) {
    // An empty list, "empty" and "all" each mean no restriction.
    return !list.empty() && list != "empty" && list != "all";
}

bool NamesCountry(std::string_view list, std::string_view country) {
    // Only the first two characters count, and case matters: "KR|US" names "US" but not "us".
    return std::ranges::any_of(
        Split(list, '|'), [&](std::string_view entry) { return entry.substr(0, 2) == country.substr(0, 2); });
}

bool IsMeantFor(std::string_view country, std::string_view allowed, std::string_view denied) {
    if (!IsActive(allowed) && !IsActive(denied)) return true;
    if (country.empty()) return false;
    // An active allow list decides alone; the deny list is then not looked at.
    return IsActive(allowed) ? NamesCountry(allowed, country) : !NamesCountry(denied, country);
}

bool DeniesUs(std::string_view denied, std::string_view ownId) {
    const std::vector<std::string_view> ids = Split(denied, '|');
    return !denied.empty() && denied != "empty" && std::ranges::find(ids, ownId) != ids.end();
}

std::vector<PromotionList::Game> ReadGames(const Json& elements, const PromotionList::Reader& reader) {
    const bool android = reader.os == VANT_OS::_aos;
    std::vector<PromotionList::Game> games;
    for (const Json& element : elements) {
        const auto allowed = TextOf(element, android ? "AOS_ALLOW_CONTRY_CODE" : "IOS_ALLOW_CONTRY_CODE");
        const auto denied = TextOf(element, android ? "AOS_DENY_CONTRY_CODE" : "IOS_DENY_CONTRY_CODE");
        const auto storeId = TextOf(element, android ? "AOS_PACKAGE" : "iOS_APPID");
        const auto imageUrl = TextOf(element, "IMG_URL");
        // A missing key discards all the games, whereas an empty value or the reader's own game
        // skips just that element.
        if (!allowed || !denied || !storeId || !imageUrl) return {};
        if (storeId->empty() || imageUrl->empty() || *storeId == reader.ownId) continue;
        if (IsMeantFor(reader.country, *allowed, *denied)) games.push_back({*storeId, *imageUrl});
    }
    return games;
}

}  // namespace

PromotionList PromotionList::Read(std::string_view json, const Reader& reader) {
    PromotionList list;
    // The last argument turns exceptions off; broken JSON comes back as a discarded value, which
    // is no object.
    const Json document = Json::parse(json, nullptr, false);
    if (!document.is_object() || document.empty()) {
        Log::Warning("json parse failed");
        return list;
    }

    const std::optional<std::string> denied = TextOf(document, "DENY_APPID");
    if (!denied || DeniesUs(*denied, reader.ownId)) return list;

    list.rate = ParseNumber<int>(Trim(TextOf(document, "RATE").value_or("")));
    if (!list.rate) return list;

    const char* const background = reader.screen == VANT_SCREEN::_col ? "BG_IMG_URL_COL" : "BG_IMG_URL_ROW";
    // The order is a contract: it sets the positions in frameUrls and g_etcInfo, which getIconlist
    // reads by index, from the background at 0 to the close button's picture at 5.
    for (const char* key :
         {background, "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"}) {
        std::string url = TextOf(document, key).value_or("");
        if (url.empty()) return list;
        list.frameUrls.push_back(std::move(url));
    }

    const auto elements = document.find("PACKAGE");
    if (elements != document.end() && elements->is_array()) list.games = ReadGames(*elements, reader);
    return list;
}

}  // namespace KT
