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
    const std::string id = Web::PercentEncode(packageName);
    if (Device::Get().OpenUrl("market://details?id=" + id)) return;
    // Where the store cannot be opened, its page on the web stands in for it, and only over a secure line.
    const std::string& webPage = Settings::Get("store_page_url");
    if (!webPage.starts_with("https://")) {
        Log::Warning("could not open the store, and store_page_url is no HTTPS address: '{}'", webPage);
        return;
    }
    Open(webPage + id);
}

void MoreManager::openMoregameDeveloperPage() {
    const std::string& page = Settings::Get("developer_page_url");
    if (!page.empty() && !Device::Get().OpenUrlIn(STORE_APPLICATION, page)) Open(page);
}

}  // namespace KT
