#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "promo/PromotionList.h"

namespace KT {

enum class VANT_EXIST { _none_exist, _exist };
enum class VANT_IMGTYPE { _webp, _png };

// Gets the panel of the maker's other games ready: fetches the list at boot, caches its pictures, and decides
// whether the panel is offered at start. Whatever goes wrong on the way, the panel is simply never shown.
class MoreManager : public Component {
public:
    static constexpr size_t ICON_COUNT = 12;

    struct IconInfo {
        // Until the module is ready: the picture is cached. From then on: the game is installed.
        VANT_EXIST nExist = VANT_EXIST::_none_exist;
        // The picture's address, and once it is cached, its file.
        std::string strImgfile;
        std::string strPackage;
    };

    struct MoreEtcImgInfo {
        std::string strBackgroundfile, strGotitfile, strBtnbackfile, strMorebtnfile, strStartbtnfile,
            strXbtnfile;
    };

    static MoreManager& Instance();
    static void closeInstance() { _instance = nullptr; }

    void Init();
    static std::string getNationalCode();
    void checkInstalledPackage();
    void setPackagename(std::string p_strPackage);
    void NativeInstallPackage(std::string package);

    // Starts over with the list at that address; with an empty one, nothing is fetched.
    void connect_cdn(VANT_OS p_nOs, VANT_IMGTYPE p_nImgType, VANT_SCREEN p_nScreen, std::string p_strInfo,
                     std::string p_strCountry, const std::string& p_strConnectUrl, bool p_bPushStart);
    // The same from the platform's side: "platform|image type|country|own id|address|layout|push start".
    void NativeMoreSet(std::string_view data);

    bool IsReady() const { return m_bDownloadDone; }
    VANT_SCREEN Screen() const { return _reader.screen; }
    // The first call of a run that has a network is the start offer, which the list's rate may refuse.
    bool isMoreViewOk();
    // Twelve of the games in random order, and the frame. Nothing until the module is ready.
    void getIconlist(std::array<IconInfo, ICON_COUNT>& p_IconInfo, MoreEtcImgInfo& p_moreEtcInfo) const;

    static void openMoregameUrl(std::string_view packageName);
    static void openMoregameDeveloperPage();

private:
    static constexpr int DEFAULT_VIEW_RATE = 10;

    struct etcInfo {
        VANT_EXIST nExist = VANT_EXIST::_none_exist;
        std::string strfile;
    };

    void TakeList(const PromotionList& list);
    void Fetch(const std::string& url, VANT_EXIST& mark, std::string& file);
    void MarkCached(const std::string& url);
    void package_install_check();

    static inline MoreManager* _instance = nullptr;

    PromotionList::Reader _reader;
    std::string m_strImgFormat;
    int m_nViewRate = DEFAULT_VIEW_RATE;
    bool m_bDownloadDone = false;
    bool m_bFirstIconCall = true;
    bool m_bPushStart = false;
    std::vector<IconInfo> m_IconinfoVector;
    std::array<etcInfo, PromotionList::FRAME_COUNT> g_etcInfo;
    std::vector<std::string> m_strInstallList;
    // Tells the answer to the latest `connect_cdn` from those to earlier ones.
    int _connection = 0;
};

}  // namespace KT
