#pragma once

#include "core/popups/PopupBase.h"
#include "platform/services/Device.h"

class Button;
class Image;
class Text;
class Toggle;

// The settings, the language, the account, and the ways to reach us. A switch takes effect at once; the
// settings file is written when the screen closes.
class OptionUI : public PopupBase {
public:
    void Bind(Binder& bind) override;
    void Close() override;

    void OnClickedSound(bool on);
    void OnClickedAttack(bool on);
    void OnClickedVibration(bool on);
    void OnClickedPowerSave(bool on);
    void OnClickedSave();
    void OnClickedLanguage();

    // Ties a guest to the phone's game services, or offers to switch when they have an account already.
    void AccountLink();
    void Login(const std::string& id);
    // Gives up the guest for the account that has just logged in.
    static void LoadAccount();
    void OnClickedAccount();
    void OnClickedAccountRemove();

    void Gdpr();
    void OnClickedFacebookLink();
    void OnClickedCustomerLink();

private:
    void OnShow() override { Redraw(); }

    void Redraw();
    void RedrawSwitches();
    void ApplyLanguage();
    void LinkGoogle(const std::string& id);

    Toggle* _soundToggle = nullptr;
    Toggle* _attackToggle = nullptr;
    Toggle* _vibeToggle = nullptr;
    Toggle* _powerToggle = nullptr;
    Image* _soundImage = nullptr;
    Image* _attackImage = nullptr;
    Image* _vibeImage = nullptr;
    Image* _powerImage = nullptr;
    Object* _attack = nullptr;

    Button* _google = nullptr;
    Button* _gamecenter = nullptr;
    Button* _otherAccounts = nullptr;
    Object* _phoneOnlyNote = nullptr;
    Object* _gdpr = nullptr;
    Object* _community = nullptr;
    Text* _userID = nullptr;
    Text* _version = nullptr;

    SystemLanguage _language = SystemLanguage::ENGLISH;
};
