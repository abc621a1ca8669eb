/*
 * Keeps the OK button locked until the typed text matches the phrase, then deletes the player on
 * the server. The local files are removed in the server's callback, and a last popup with the
 * player's id leads to quitting.
 */
#include "screens/main/options/AccountRemoveUI.h"

#include "battle/stage/PlayScene.h"
#include "core/Util.h"
#include "core/popups/OkCancelUI.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/Engine.h"
#include "platform/services/FileSystem.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"

REGISTER_COMPONENT(AccountRemoveUI);

void AccountRemoveUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_code);
    BIND_FIELD(_okButton);
    BIND_HANDLER(OnTyped);
    BIND_HANDLER(OK);
}

void AccountRemoveUI::OnShow() {
    _code->SetText("");
    // Run by hand so that the button starts out locked, whether or not setting the text reports a
    // change.
    OnTyped();
}

void AccountRemoveUI::OnTyped() {
    // Capitals do not matter, but the whole text must match: one extra space keeps the button
    // locked.
    _okButton->SetInteractable(ToLower(_code->GetText()) == "remove my account");
}

void AccountRemoveUI::OK() {
    PopupManager::EnableLoadingUI();
    ServerManager::DeletePlayer([] {
        for (const char* file : {UserManager::SAVE_FILE, ServerManager::SAVE_FILE}) {
            FileSystem::Get().Remove(Util::PathForDocumentsFile(file));
        }
        PopupManager::DisableLoadingUI();
        PlayScene::SetExit(true);
        // The callback ignores the answer, so either one quits the game.
        PopupManager::Popup<OkCancelUI>("UI/GDPR_remove_finish", true)
            ->Initialize(StringManager::Format("account_removed_id", ServerManager::UserID()),
                         [](bool) { Engine::Quit(); });
    });
}
