/*
 * Signs in to Facebook and then has the server link that account to the player's, with the loading
 * screen up across both steps.
 */
#include "screens/main/options/AccountUI.h"

#include "core/popups/PopupManager.h"
#include "platform/template/Binder.h"
#include "state/server/ServerManager.h"
#include "state/services/PlatformManager.h"

REGISTER_COMPONENT(AccountUI);

void AccountUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_HANDLER(Facebook);
}

void AccountUI::Facebook() {
    PopupManager::EnableLoadingUI();
    PlatformManager::Facebook().Login([this](bool signedIn) {
        // The link callback never runs after a failed sign-in, so the loading screen has to come
        // down here.
        if (!signedIn) return PopupManager::DisableLoadingUI();
        ServerManager::LinkFacebook(PlatformManager::Facebook().GetAccountID(), [this](bool linked, int) {
            PopupManager::DisableLoadingUI();
            // A failed link leaves this popup open.
            if (!linked) return;
            Close();
            PopupManager::OKPopup("account_link_success");
        });
    });
}
