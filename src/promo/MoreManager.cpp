/*
 * Turns the promotion list into cached pictures and tells whether the panel may be shown.
 * connect_cdn clears the state and fetches the list, and TakeList fills the frame and icon entries
 * and starts the downloads that are needed. Finished downloads come back through MarkCached, and
 * package_install_check sets m_bDownloadDone once the whole set is there. Until then isMoreViewOk
 * gives false and getIconlist leaves its arguments alone.
 */
#include "promo/MoreManager.h"

#include "core/Util.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/scene/Object.h"
#include "platform/services/Device.h"
#include "platform/services/FileSystem.h"
#include "platform/services/Settings.h"
#include "platform/services/Web.h"
#include "promo/ImageCache.h"

namespace KT {
namespace {

constexpr const char* LIST_PATH = "/new_morelist/hard/morelist.json";
constexpr const char* MAKER_MARK = ".vantrel.";

}  // namespace

MoreManager& MoreManager::Instance() {
    if (!_instance) _instance = &FindOrCreateManager<MoreManager>("MoreManager");
    return *_instance;
}

void MoreManager::Init() {
    // Has to come before the list arrives, because package_install_check compares the games with
    // the packages gathered here.
    checkInstalledPackage();
    const std::string& host = Settings::Get("promotion_host");
    connect_cdn(VANT_OS::_aos, VANT_IMGTYPE::_png, VANT_SCREEN::_col, Settings::Get("promotion_own_id"),
                getNationalCode(), host.empty() ? "" : "https://" + host + LIST_PATH, false);
}

std::string MoreManager::getNationalCode() {
    return ToUpper(Util::GetCountryCode());
}

void MoreManager::checkInstalledPackage() {
    for (std::string& package : Device::Get().InstalledApplications()) {
        if (Contains(package, MAKER_MARK)) NativeInstallPackage(std::move(package));
    }
}

void MoreManager::setPackagename(std::string p_strPackage) {
    m_strInstallList.push_back(std::move(p_strPackage));
}

void MoreManager::NativeInstallPackage(std::string package) {
    if (!package.empty()) setPackagename(std::move(package));
}

void MoreManager::connect_cdn(VANT_OS p_nOs, VANT_IMGTYPE p_nImgType, VANT_SCREEN p_nScreen,
                              std::string p_strInfo, std::string p_strCountry,
                              const std::string& p_strConnectUrl, bool p_bPushStart) {
    // Everything that came from an earlier list is reset; m_strInstallList stays, as it describes
    // the device.
    m_bDownloadDone = false;
    m_bFirstIconCall = true;
    m_bPushStart = p_bPushStart;
    m_nViewRate = DEFAULT_VIEW_RATE;
    m_IconinfoVector.clear();
    g_etcInfo = {};
    m_strImgFormat = p_nImgType == VANT_IMGTYPE::_png ? ".png" : ".webp";
    // "none" becomes an empty country, which IsMeantFor refuses for any game with an active
    // country list.
    _reader = {p_nOs, p_nScreen, std::move(p_strInfo), p_strCountry == "none" ? "" : std::move(p_strCountry)};

    // Counted before the test for an empty address, so that such a call also makes answers still
    // under way out of date.
    const int connection = ++_connection;
    if (p_strConnectUrl.empty()) return;
    Web::Get().Fetch(p_strConnectUrl, [this, connection](const WebResponse& response) {
        if (response.Ok() && connection == _connection) TakeList(PromotionList::Read(response.body, _reader));
    });
}

void MoreManager::NativeMoreSet(std::string_view data) {
    const std::vector<std::string_view> fields = Split(data, '|');
    // One bad field drops the whole message before connect_cdn is reached, so the current list
    // stays in force.
    if (fields.size() != 7 || fields[3].empty() || fields[4].empty()) return;
    if (fields[0] != "AOS_PACKAGE" && fields[0] != "iOS_APPID") return;
    if (fields[1] != "webp" && fields[1] != "png") return;
    const std::optional<int> layout = ParseNumber<int>(fields[5]);
    const std::optional<int> pushStart = ParseNumber<int>(fields[6]);
    if (!layout || !pushStart) return;

    // Any layout but 0 means columns, while push start needs exactly 1: "2" in both fields gives
    // _col and false.
    connect_cdn(fields[0] == "AOS_PACKAGE" ? VANT_OS::_aos : VANT_OS::_ios,
                fields[1] == "png" ? VANT_IMGTYPE::_png : VANT_IMGTYPE::_webp,
                *layout != 0 ? VANT_SCREEN::_col : VANT_SCREEN::_row, std::string(fields[3]),
                std::string(fields[2]), std::string(fields[4]), *pushStart == 1);
}

void MoreManager::TakeList(const PromotionList& list) {
    m_nViewRate = list.rate.value_or(m_nViewRate);
    for (size_t i = 0; i < list.frameUrls.size(); ++i) {
        // Read adds at most one address for each of its six keys, so `i` stays within g_etcInfo.
        Fetch(list.frameUrls[i] + m_strImgFormat, g_etcInfo[i].nExist, g_etcInfo[i].strfile);
    }
    for (const PromotionList::Game& game : list.games) {
        const std::string url = game.imageUrl + m_strImgFormat;
        // An entry that cannot be cached would keep package_install_check waiting for ever, so it
        // is left out.
        if (!ImageCache::FileOf(url)) continue;
        IconInfo& icon = m_IconinfoVector.emplace_back(IconInfo{.strPackage = game.storeId});
        Fetch(url, icon.nExist, icon.strImgfile);
    }
    // With every picture already cached no download calls back, so the check has to run here too.
    package_install_check();
}

void MoreManager::Fetch(const std::string& url, VANT_EXIST& mark, std::string& file) {
    const std::optional<std::string> cached = ImageCache::FileOf(url);
    if (cached && FileSystem::Get().Exists(*cached)) {
        mark = VANT_EXIST::_exist;
        file = *cached;
        return;
    }
    // The address stands in `file` until the picture arrives; MarkCached finds the entry by it.
    file = url;
    // Captures the address and not the two references, because m_IconinfoVector may grow or be
    // cleared before the download ends.
    ImageCache::Download(url, [this, url] { MarkCached(url); });
}

// Several entries may share a picture; the first download to arrive serves them all.
void MoreManager::MarkCached(const std::string& url) {
    const auto take = [&](VANT_EXIST& mark, std::string& file) {
        if (file != url) return;
        mark = VANT_EXIST::_exist;
        file = ImageCache::FileOf(url).value_or("");
    };
    for (etcInfo& frame : g_etcInfo) take(frame.nExist, frame.strfile);
    for (IconInfo& icon : m_IconinfoVector) take(icon.nExist, icon.strImgfile);
    package_install_check();
}

void MoreManager::package_install_check() {
    const auto isCached = [](const auto& entry) { return entry.nExist == VANT_EXIST::_exist; };
    // A list that leaves fewer than twelve games never becomes ready, which spares getIconlist
    // from running out.
    if (m_bDownloadDone || m_IconinfoVector.size() < ICON_COUNT) return;
    if (!std::ranges::all_of(g_etcInfo, isCached) || !std::ranges::all_of(m_IconinfoVector, isCached)) return;

    const auto verify = [](VANT_EXIST& mark, std::string& file) {
        if (ImageCache::Verify(file)) return true;
        // The cleared name matches no later download, so a picture that fails here keeps the
        // module unready until connect_cdn starts over.
        mark = VANT_EXIST::_none_exist;
        file.clear();
        return false;
    };
    for (etcInfo& frame : g_etcInfo) {
        if (!verify(frame.nExist, frame.strfile)) return;
    }
    for (IconInfo& icon : m_IconinfoVector) {
        if (!verify(icon.nExist, icon.strImgfile)) return;
    }

    for (IconInfo& icon : m_IconinfoVector) {
        const bool installed = std::ranges::find(m_strInstallList, icon.strPackage) != m_strInstallList.end();
        // From here nExist no longer means cached. The flag set below keeps this method from
        // reading it in the old sense again.
        icon.nExist = installed ? VANT_EXIST::_exist : VANT_EXIST::_none_exist;
    }
    m_bDownloadDone = true;
}

bool MoreManager::isMoreViewOk() {
    if (!Device::Facts().online) return false;
    // The first call online uses up the start offer, even if the pictures are not ready. Being
    // offline returns earlier and leaves it unspent. Later calls ignore rate and push start.
    if (!std::exchange(m_bFirstIconCall, false)) return m_bDownloadDone;
    // The upper bound is exclusive, as the indexing in getIconlist also needs, so the draw is 1 to
    // 100. A rate of 10 passes on 1 to 10, and a rate of 0 never does.
    return !m_bPushStart && m_bDownloadDone && m_nViewRate >= Random::Int(1, 101);
}

void MoreManager::getIconlist(std::array<IconInfo, ICON_COUNT>& p_IconInfo,
                              MoreEtcImgInfo& p_moreEtcInfo) const {
    if (!m_bDownloadDone) return;
    p_moreEtcInfo = {g_etcInfo[0].strfile, g_etcInfo[1].strfile, g_etcInfo[2].strfile,
                     g_etcInfo[3].strfile, g_etcInfo[4].strfile, g_etcInfo[5].strfile};

    // Draws from a copy and removes each game drawn, so that no entry comes twice and the
    // manager's own list stays whole.
    std::vector<IconInfo> undrawn = m_IconinfoVector;
    for (IconInfo& icon : p_IconInfo) {
        const auto drawn = undrawn.begin() + Random::Int(0, static_cast<int>(undrawn.size()));
        icon = std::move(*drawn);
        undrawn.erase(drawn);
    }
}

}  // namespace KT
