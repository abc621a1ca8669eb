/*
 * Asks for consent and reports the answer, which the caller has to store. OK and Close both go
 * through Answer, which empties the callback so that it runs once. Cancel leads to a second popup,
 * and withdrawing there restarts the game.
 */
#include "screens/main/start/GDPRUI.h"

#include "core/popups/OkCancelUI.h"
#include "core/popups/PopupManager.h"
#include "platform/services/Device.h"
#include "platform/services/Preferences.h"
#include "platform/services/Settings.h"
#include "platform/template/Binder.h"
#include "screens/main/start/Restart.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(GDPRUI);

namespace {

constexpr const char* CONSENT_PREFERENCE = "gdpr";
constexpr const char* PAGE_SETTING = "gdpr_url";

// The save comes before the restart, which clears the player's state.
void Withdraw() {
    GDPRUI::SetConsent(false);
    UserManager::Save();  // Progress is the player's own, and is there again if they come back.
    RestartGame();
}

}  // namespace

bool GDPRUI::HasConsent() {
    return Preferences::GetInt(CONSENT_PREFERENCE) != 0;
}

void GDPRUI::SetConsent(bool consent) {
    Preferences::SetInt(CONSENT_PREFERENCE, consent ? 1 : 0);
}

void GDPRUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_VALUE(_awaited);
    BIND_FIELD(_termButton);
    BIND_HANDLER(OK);
    BIND_HANDLER(Cancel);
    BIND_HANDLER(ShowTerm);
}

void GDPRUI::OnShow() {
    _termButton->SetActive(!Settings::Get(PAGE_SETTING).empty());
}

void GDPRUI::OK() {
    Answer(true);
}

void GDPRUI::Close() {
    Answer(false);
}

void GDPRUI::Answer(bool consent) {
    PopupBase::Close();
    if (const PopupCallback callback = std::exchange(_callback, nullptr)) callback(consent);
}

void GDPRUI::Cancel() {
    // The base Close is used because this class's own would already answer false.
    PopupBase::Close();
    // Everything is copied, since this popup is closed by the time the player decides. If the
    // start is waiting and consent is kept, the same screen opens again with the same callback.
    const auto decide = [awaited = _awaited, path = Owner().TemplatePath(),
                         callback = _callback](bool withdraw) {
        if (withdraw) return Withdraw();
        if (awaited) PopupManager::Popup<GDPRUI>(path)->Initialize(callback);
    };
    PopupManager::Popup<OkCancelUI>("UI/GDPR_remove")->Initialize("", decide);
}

void GDPRUI::ShowTerm() {
    Device::Get().OpenUrl(Settings::Get(PAGE_SETTING));
}
