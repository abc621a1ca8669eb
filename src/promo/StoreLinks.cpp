#include "platform/base/Log.h"
#include "platform/services/Device.h"
#include "platform/services/Settings.h"
#include "platform/services/Web.h"
#include "promo/MoreManager.h"

namespace KT {
namespace {

constexpr const char* STORE_APPLICATION = "com.android.vending";

void Open(const std::string& url) {
    if (!Device::Get().OpenUrl(url)) Log::Warning("could not open {}", url);
}

}  // namespace

void MoreManager::openMoregameUrl(std::string_view packageName) {
    Open("market://details?id=" + Web::PercentEncode(packageName));
}

void MoreManager::openMoregameDeveloperPage() {
    const std::string& page = Settings::Get("developer_page_url");
    if (!page.empty() && !Device::Get().OpenUrlIn(STORE_APPLICATION, page)) Open(page);
}

}  // namespace KT
