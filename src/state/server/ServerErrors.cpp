/*
 * Decides by error code what becomes of a failed backend request, and tells the player where a
 * popup is called for. The retry callback is the way back to the request: true resends it, false
 * gives it up. A lost session starts one AutoLogin instead, and the requests waiting for it are
 * all answered with its outcome.
 */
#include <utility>

#include "core/popups/OkCancelUI.h"
#include "core/text/StringManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/Settings.h"
#include "state/UserManager.h"
#include "state/server/Request.h"

namespace {

// Requests that lost their session together wait for one login together.
std::vector<PopupCallback> awaitingLogin;

void RetryAfterLogin(PopupCallback retry) {
    awaitingLogin.push_back(std::move(retry));
    // The first request in the list starts the login; later ones only join and are answered by its
    // resume.
    if (awaitingLogin.size() > 1) return;

    const auto resume = [](bool loggedIn) {
        // The list is emptied before the calls, since a retry may lose its session again and push
        // itself back: it then starts a new login instead of altering the list being walked.
        for (const PopupCallback& waiting : std::exchange(awaitingLogin, {})) waiting(loggedIn);
    };
    if (!ServerManager::AutoLogin(resume)) resume(false);
}

void ShowBan() {
    PopupManager::OKPopup(StringManager::Format("ban", ServerManager::SupportPage()),
                          [](bool) { Engine::Quit(); });
}

}  // namespace

const std::string& ServerManager::SupportPage() {
    return Settings::Get(StringManager::GetLanguage() == SystemLanguage::KOREAN ? "support_url_kr"
                                                                                : "support_url");
}

void ServerManager::ServerErrorPopup(const BackendError& error, PopupCallback retry) {
    Log::Error("Backend error {}: {}", static_cast<int>(error.code), error.report);
    if (IsSessionLost(error)) return RetryAfterLogin(std::move(retry));

    switch (error.code) {
        // Here retry is not called at all: the popup leads only to quitting.
        case BACKEND_ERROR::ACCOUNT_BANNED: ShowBan(); break;
        case BACKEND_ERROR::ACCOUNT_NOT_FOUND:
            PopupManager::OKPopup("account_not_found", nullptr);
            retry(false);
            break;
        case BACKEND_ERROR::NAME_NOT_AVAILABLE:
            PopupManager::OKPopup("name_already_used", nullptr);
            retry(false);
            break;
        case BACKEND_ERROR::ACCOUNT_ALREADY_LINKED:
        case BACKEND_ERROR::LINKED_ACCOUNT_CLAIMED:
        // Given up without a popup; the caller learns of it through its failure answer.
        case BACKEND_ERROR::LINKED_IDENTIFIER_CLAIMED: retry(false); break;
        case BACKEND_ERROR::CANNOT_STORE:
            if (!UserManager::HasPlayer()) {
                // Nothing has been loaded, so quitting loses nothing. Only the player sends the request
                // again.
                PopupManager::Popup<OkCancelUI>("UI/StorageErrorUI", true)
                    ->Initialize(
                        "", [retry = std::move(retry)](bool again) { again ? retry(true) : Engine::Quit(); });
                break;
            }
            UserManager::TellUnsaved();
            retry(false);
            break;
        default:
            // The back key resends too: whoever asked is still waiting, often behind the overlay.
            PopupManager::OKPopup("network_error", [retry = std::move(retry)](bool) { retry(true); });
    }
}
