/*
 * Shows the player's settings and account, and passes each click on to the manager that holds the
 * state. Of the settings the screen itself keeps just the language; the switches are redrawn from
 * OptionManager after each change. Moving to another account is a chain of callbacks: AccountLink
 * signs in, LinkGoogle ties the id to the guest, and if that fails the player may go on through
 * Login to LoadAccount, which drops the guest and restarts the game.
 */
#include "screens/main/options/OptionUI.h"

#include <fmt/core.h>

#include "battle/stage/PlayScene.h"
#include "core/OptionManager.h"
#include "core/Util.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/services/FileSystem.h"
#include "platform/services/Settings.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "screens/main/options/LanguageUI.h"
#include "screens/main/start/GDPRUI.h"
#include "screens/main/start/Restart.h"
#include "screens/main/tutorial/TutorialUI.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"
#include "state/services/PlatformManager.h"

REGISTER_COMPONENT(OptionUI);

namespace {

constexpr float POWER_SAVE_SECONDS = 300;
constexpr const char* COMMUNITY_SETTING = "community_url";

void ShowSwitch(Toggle& toggle, Image& image, bool on) {
    toggle.SetOn(on);
    // fmt writes a bool as true or false, so the sprites are fixbtn_switch_true and
    // fixbtn_switch_false.
    image.SetSprite(fmt::format("Image/Icon/fixbtn_switch_{}", on));
}

}  // namespace

void OptionUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_soundToggle);
    BIND_FIELD(_attackToggle);
    BIND_FIELD(_vibeToggle);
    BIND_FIELD(_powerToggle);
    BIND_FIELD(_soundImage);
    BIND_FIELD(_attackImage);
    BIND_FIELD(_vibeImage);
    BIND_FIELD(_powerImage);
    BIND_FIELD(_attack);
    BIND_FIELD(_google);
    BIND_FIELD(_gamecenter);
    BIND_FIELD(_otherAccounts);
    BIND_FIELD(_phoneOnlyNote);
    BIND_FIELD(_gdpr);
    BIND_FIELD(_community);
    BIND_FIELD(_userID);
    BIND_FIELD(_version);
    BIND_HANDLER(OnClickedSound);
    BIND_HANDLER(OnClickedAttack);
    BIND_HANDLER(OnClickedVibration);
    BIND_HANDLER(OnClickedPowerSave);
    BIND_HANDLER(OnClickedSave);
    BIND_HANDLER(OnClickedLanguage);
    BIND_HANDLER(AccountLink);
    BIND_HANDLER(OnClickedAccount);
    BIND_HANDLER(OnClickedAccountRemove);
    BIND_HANDLER(Gdpr);
    BIND_HANDLER(OnClickedFacebookLink);
    BIND_HANDLER(OnClickedCustomerLink);
}

void OptionUI::Redraw() {
    const bool canSignIn = Device::Facts().platform != DevicePlatform::DESKTOP;
    // Linking is for guests: with a login type other than CUSTOM the link buttons cannot be
    // pressed.
    const bool canLink = canSignIn && ServerManager::LoginType() == LOGIN_TYPE::CUSTOM;
    _gamecenter->SetActive(false);
    _google->SetActive(true);
    _google->SetInteractable(canLink);
    _otherAccounts->SetInteractable(canLink);
    _phoneOnlyNote->SetActive(!canSignIn);

    // Remembers the language in use, which Close compares with the one then set.
    _language = StringManager::GetLanguage();
    RedrawSwitches();
    _attack->SetActive(UserManager::TutorialComplete());
    _gdpr->SetActive(StringManager::IsGDPR());
    _community->SetActive(!Settings::Get(COMMUNITY_SETTING).empty());
    _userID->SetText(ServerManager::UserID());
    _version->SetText(StringManager::Format("version_title", Device::Facts().version));
}

void OptionUI::RedrawSwitches() {
    // One switch covers music and effects: OnClickedSound sets both, and the effect setting alone
    // decides how it is drawn.
    ShowSwitch(*_soundToggle, *_soundImage, OptionManager::GetEnableEffect());
    ShowSwitch(*_attackToggle, *_attackImage, OptionManager::GetEnableAttack());
    ShowSwitch(*_vibeToggle, *_vibeImage, OptionManager::GetEnableVibration());
    ShowSwitch(*_powerToggle, *_powerImage, OptionManager::GetPowerSave() > 0);
}

void OptionUI::Close() {
    // A language that was set meanwhile without going through ApplyLanguage does not last: the
    // remembered one is set again before the options are saved.
    if (_language != StringManager::GetLanguage()) ApplyLanguage();
    OptionManager::Save();
    PopupBase::Close();
}

void OptionUI::OnClickedSound(bool on) {
    OptionManager::EnableBGM(on);
    OptionManager::EnableEffect(on);
    RedrawSwitches();
}

void OptionUI::OnClickedAttack(bool on) {
    OptionManager::EnableAttack(on);
    RedrawSwitches();
}

void OptionUI::OnClickedVibration(bool on) {
    OptionManager::EnableVibration(on);
    RedrawSwitches();
}

void OptionUI::OnClickedPowerSave(bool on) {
    // The setting is a time, not a flag: on stores 300, off stores 0, and RedrawSwitches takes
    // anything above 0 as on.
    OptionManager::EnablePowerSave(on ? POWER_SAVE_SECONDS : 0);
    RedrawSwitches();
}

void OptionUI::OnClickedSave() {
    UserManager::SaveServer([] { PopupManager::OKPopup("save_success"); });
}

void OptionUI::OnClickedLanguage() {
    auto* languages = PopupManager::Popup<LanguageUI>("UI/LanguageUI");
    languages->Initialize([this, languages](bool chosen) {
        if (!chosen) return;
        _language = languages->SelectedLanguage();
        ApplyLanguage();
    });
}

void OptionUI::ApplyLanguage() {
    StringManager::SetLanguage(_language);
    PlayScene::ResetInfoUI();
    if (TutorialUI* tutorial = PlayScene::TutorialUI()) tutorial->ResetData();
    OptionManager::Save();
    // Comes after SetLanguage, so that the texts set from code, such as the version, are built in
    // the new language.
    Redraw();
}

void OptionUI::AccountLink() {
    PopupManager::EnableLoadingUI();
    // The editor skips the sign-in and goes straight to the switch of accounts, so a click there
    // deletes the local save.
    if (Device::Facts().platform == DevicePlatform::EDITOR) {
        PopupManager::DisableLoadingUI();
        return LoadAccount();
    }
    PlatformManager::Social().Login([this](bool signedIn, const std::string& playerID) {
        // On success the loading screen stays up, since LinkGoogle takes it down once the server
        // has answered.
        signedIn ? LinkGoogle(playerID) : PopupManager::DisableLoadingUI();
    });
}

void OptionUI::LinkGoogle(const std::string& id) {
    ServerManager::LinkGoogle(id, [this, id](bool linked, int) {
        PopupManager::DisableLoadingUI();
        if (linked) {
            PlatformManager::EventLog().Log("Login_Change");
            PopupManager::OKPopup("account_link_success");
            UserManager::CheckSystemAchievement();
        } else {
            PopupManager::OKCancelPopup("account_already_linked", [this, id](bool ok) {
                if (ok) Login(id);
            });
        }
        // Runs for both outcomes, without waiting for the answer to the message above. After a
        // link the login type may have changed, and Redraw sets the buttons to match.
        Redraw();
    });
}

void OptionUI::Login(const std::string& id) {
    PopupManager::EnableLoadingUI();
    ServerManager::ManualLogin(LOGIN_TYPE::ANDROID, id, [](bool success) {
        PopupManager::DisableLoadingUI();
        // Only a successful login goes on to LoadAccount, so a failed one leaves the guest's save
        // file in place.
        if (success) LoadAccount();
    });
}

void OptionUI::LoadAccount() {
    // The account file names the other account already. Were the guest's save to outlive this moment, closing
    // the game on the message would have it overwrite that account's progress at the next start.
    FileSystem::Get().Remove(Util::PathForDocumentsFile(UserManager::SAVE_FILE));
    ForgetPlayer();
    // The callback ignores its answer: whichever it gets, it logs out and restarts the game.
    PopupManager::OKPopup("account_rollback", [](bool) {
        ServerManager::Logout();
        RestartGame();
    });
}

void OptionUI::OnClickedAccount() {
    PopupManager::Popup("UI/AccountUI");
}

void OptionUI::OnClickedAccountRemove() {
    PopupManager::Popup("UI/AccountRemoveUI");
}

void OptionUI::Gdpr() {
    PopupManager::Popup<GDPRUI>("UI/GDPR_option")->Initialize([](bool) {});
}

void OptionUI::OnClickedFacebookLink() {
    if (const std::string& page = Settings::Get(COMMUNITY_SETTING); !page.empty())
        Device::Get().OpenUrl(page);
}

void OptionUI::OnClickedCustomerLink() {
    PopupManager::Popup("UI/CustomerUI");
}
