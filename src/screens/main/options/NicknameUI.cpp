/*
 * Takes a new nickname from an input field, checks its length and wording first, and only then
 * asks the server to change it. The local save and the caller's callback wait for the server's
 * yes.
 */
#include "screens/main/options/NicknameUI.h"

#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/InputField.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"

REGISTER_COMPONENT(NicknameUI);

namespace {

constexpr int SHORTEST_NAME = 5;
constexpr int LONGEST_NAME = 20;

// Each character is one unit, or two when its UTF-8 takes four bytes.
int Utf16Length(std::string_view text) {
    int length = 0;
    for (const unsigned char byte : text) {
        // Bytes of the form 10xxxxxx continue a character and are skipped. An emoji of the bytes
        // F0 9F 98 80 adds 2, so ten of them make 20 and still fit.
        if ((byte & 0xC0) != 0x80) length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

}  // namespace

void NicknameUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_nickname);
    BIND_HANDLER(Change);
}

void NicknameUI::Initialize(PopupCallback callback) {
    _nickname->SetText(UserManager::GetNickName());
    _callback = std::move(callback);
}

void NicknameUI::Change() {
    _nickname->Unfocus();
    const std::string name = _nickname->GetText();
    const int length = Utf16Length(name);
    if (length < SHORTEST_NAME || length > LONGEST_NAME) return PopupManager::OKPopup("nickname_info");
    if (DataManager::CheckBadWords(name)) return PopupManager::OKPopup("nickname_error_word");

    PopupManager::EnableLoadingUI();
    ServerManager::UpdateDisplayName(name, [this](bool success) {
        PopupManager::DisableLoadingUI();
        if (!success) return;
        UserManager::Save();
        // The callback runs before Close, while the popup is still open.
        if (_callback) _callback(true);
        Close();
    });
}
