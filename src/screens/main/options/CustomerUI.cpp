/*
 * Shows the player's id, opens the support page and asks a web service for gems set aside for the
 * player. OnShow enables each button only if its address is configured. CheckReward posts the id
 * under the loading screen, and ReceiveGift turns the reply into an error popup or into gems.
 */
#include "screens/main/options/CustomerUI.h"

#include "core/Util.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/base/Log.h"
#include "platform/services/Settings.h"
#include "platform/services/Web.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"

REGISTER_COMPONENT(CustomerUI);

namespace {

constexpr std::chrono::seconds GIFT_TIMEOUT{5};

// The request carries the player's id, so it goes out encrypted or not at all.
bool HasGiftService() {
    // An address that is empty or begins with plain http fails this too, which disables the reward
    // button.
    return Settings::Get("support_gift_url").starts_with("https://");
}

void ReceiveGift(const WebResponse& response) {
    // A status of 0 means that no HTTP reply came, so the error text is logged in place of the
    // code.
    if (!response.Ok()) {
        Log::Warning("connection error : {}",
                     response.status == 0 ? response.error : std::to_string(response.status));
        PopupManager::DisableLoadingUI();
        return PopupManager::OKPopup("network_error");
    }
    // The body is read as a bare number: "100" credits 100 gems, while 0 or less means that there
    // is nothing to give.
    const int gems = Util::ToInt(response.body);
    if (gems <= 0) {
        PopupManager::DisableLoadingUI();
        return PopupManager::OKPopup("contact_failure");
    }
    UserManager::AddMoney(MONEY_TYPE::GEM, gems);
    UserManager::Save();
    // The gems are credited and saved before the server save starts, and the popup that announces
    // them waits for its callback.
    UserManager::SaveServer([gems] {
        PopupManager::OKPopup(StringManager::GetString("contact_success") + "\n\n" +
                              StringManager::Format("shop_gem_origin", gems));
    });
}

}  // namespace

void CustomerUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_userID);
    BIND_FIELD(_contactButton);
    BIND_FIELD(_rewardButton);
    BIND_FIELD(_unavailableNote);
    BIND_HANDLER(Contact);
    BIND_HANDLER(CheckReward);
}

void CustomerUI::OnShow() {
    const bool hasSite = !ServerManager::SupportPage().empty();
    _userID->SetText(ServerManager::UserID());
    _contactButton->SetInteractable(hasSite);
    _rewardButton->SetInteractable(HasGiftService());
    // The note appears as soon as either of the two services is missing, even if the other button
    // works.
    _unavailableNote->SetActive(!hasSite || !HasGiftService());
}

void CustomerUI::Contact() {
    if (const std::string& page = ServerManager::SupportPage(); !page.empty()) Device::Get().OpenUrl(page);
}

void CustomerUI::CheckReward() {
    if (!HasGiftService()) return;
    PopupManager::EnableLoadingUI();
    Web::Get().PostForm(Settings::Get("support_gift_url"),
                        {{"idx", ServerManager::UserID()}, {"gameid", Settings::Get("support_game_id")}},
                        GIFT_TIMEOUT, ReceiveGift);
}
