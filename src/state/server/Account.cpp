/*
 * Logs the player in to the backend, keeps the identity used for it in a small XML file, and links
 * further identities to the same account. AutoLogin reads the file and ManualLogin takes a new
 * identity; both fill _loginType and _loginID before Login sends the id. The file is written here
 * once the backend has accepted a login or a link. Login retries by calling itself, while Link and
 * UpdateDisplayName leave that to Request.
 */
#include <sstream>
#include <utility>

#include <pugixml.hpp>

#include "core/Util.h"
#include "platform/base/Log.h"
#include "platform/base/SecureRandom.h"
#include "state/UserManager.h"
#include "state/server/Request.h"

namespace {

constexpr const char* GUEST_PREFIX = "QWT";
constexpr std::size_t GUEST_ID_BYTES = 16;

// Login and Link both translate through here, so an id linked under one kind is later looked up
// under the same kind.
Backend::IDENTITY IdentityOf(LOGIN_TYPE type) {
    switch (type) {
        case LOGIN_TYPE::IOS: return Backend::IDENTITY::GAME_CENTER;
        case LOGIN_TYPE::FACEBOOK: return Backend::IDENTITY::FACEBOOK;
        default: return Backend::IDENTITY::CUSTOM;  // A guest's id, or the game services' player id.
    }
}

std::optional<LOGIN_TYPE> ReadLoginType(std::string_view text) {
    for (const LOGIN_TYPE type : Util::EnumValues<LOGIN_TYPE>()) {
        // The whole text must equal the number of a known value, so "07", "1x" and a missing
        // attribute, which pugixml reads as empty text, give no type instead of a wrong one.
        if (text == std::to_string(static_cast<int>(type))) return type;
    }
    return std::nullopt;
}

}  // namespace

bool ServerManager::LoadAccount() {
    pugi::xml_document document;
    if (!document.load_string(Util::ReadStringFromFile(SAVE_FILE).value_or("").c_str())) return false;

    const pugi::xml_node info = document.document_element();
    const std::optional<LOGIN_TYPE> type = ReadLoginType(info.attribute("type").value());
    if (!type) return false;
    _loginType = *type;
    _loginID = info.attribute("id").value();
    return !_loginID.empty();
}

void ServerManager::SaveAccount() {
    pugi::xml_document document;
    pugi::xml_node info = document.append_child("info");
    info.append_attribute("id") = _loginID.c_str();
    // The enum's number is the file format: renumbering LOGIN_TYPE would make stored accounts load
    // as another type or not at all.
    info.append_attribute("type") = static_cast<int>(_loginType);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    Util::WriteStringToFile(text.str(), SAVE_FILE);
}

// Login gives up at once on the empty id, until LoadAccount or ManualLogin fills it again.
void ServerManager::Logout() {
    _loginID.clear();
    _loginType = LOGIN_TYPE::CUSTOM;
    _userID.clear();
}

bool ServerManager::AutoLogin(ServerSuccessCallback callback) {
    if (!LoadAccount()) return false;
    Log::Info("auto login");
    Login(_loginType, false, std::move(callback));
    return true;
}

void ServerManager::ManualLogin(LOGIN_TYPE type, const std::string& id, ServerSuccessCallback callback) {
    _loginType = type;
    _loginID = type == LOGIN_TYPE::CUSTOM ? GUEST_PREFIX + SecureRandomHex(GUEST_ID_BYTES) : id;
    Login(type, true, std::move(callback));
}

void ServerManager::LoginCustom(bool create, ServerSuccessCallback callback) {
    Login(LOGIN_TYPE::CUSTOM, create, std::move(callback));
}

void ServerManager::LoginAndroid(bool create, ServerSuccessCallback callback) {
    Login(LOGIN_TYPE::ANDROID, create, std::move(callback));
}

void ServerManager::LoginIOS(bool create, ServerSuccessCallback callback) {
    Login(LOGIN_TYPE::IOS, create, std::move(callback));
}

void ServerManager::LoginFacebook(bool create, ServerSuccessCallback callback) {
    Login(LOGIN_TYPE::FACEBOOK, create, std::move(callback));
}

void ServerManager::Login(LOGIN_TYPE type, bool create, ServerSuccessCallback callback) {
    // OnLogin receives no callback of its own, so the success path finds it here; the failure path
    // uses the captured copy. A retry goes through Login again and stores it anew.
    _loginCallback = callback;
    const auto giveUp = [callback] {
        PopupManager::DisableLoadingUI();
        Answer(callback, false);
    };
    if (_loginID.empty()) return giveUp();

    const auto fail = [=](const BackendError& error) {
        // The cure for a lost session is a login, and this is one: asking for another would never end.
        if (IsSessionLost(error)) {
            Log::Error("The login was refused: {}", error.report);
            return giveUp();
        }
        ServerErrorPopup(error, [=](bool again) { again ? Login(type, create, callback) : giveUp(); });
    };
    Backend::Get().Login(IdentityOf(type), _loginID, create, {OnLogin, fail});
}

void ServerManager::OnLogin(const Backend::Account& account) {
    SaveAccount();
    _userID = account.playerID;
    Log::Info("login success : {}", _userID);
    UserManager::SetNickName(account.displayName);
    // Comes last, because the callback may resume requests that need the new _userID. The field is
    // emptied before the call, so a login started inside the callback keeps the one it stores.
    Answer(std::exchange(_loginCallback, nullptr), true);
}

void ServerManager::LinkGoogle(const std::string& id, ServerSuccessResultCallback callback) {
    Link(LOGIN_TYPE::ANDROID, id, std::move(callback));
}

void ServerManager::LinkFacebook(const std::string& facebookID, ServerSuccessResultCallback callback) {
    Link(LOGIN_TYPE::FACEBOOK, facebookID, std::move(callback));
}

void ServerManager::LinkGameCenter(const std::string& id, ServerSuccessResultCallback callback) {
    Link(LOGIN_TYPE::IOS, id, std::move(callback));
}

void ServerManager::Link(LOGIN_TYPE type, const std::string& id, ServerSuccessResultCallback callback) {
    const Request<> request{
        .send = [=](auto reply) { Backend::Get().Link(IdentityOf(type), id, reply); },
        .success =
            [=] {
                // Changed only on success: after a refused link the player still logs in with the
                // old identity. A guest who links Facebook is stored as FACEBOOK, and the next
                // AutoLogin uses that id.
                _loginType = type;
                _loginID = id;
                SaveAccount();
                Answer(callback, true, 0);
            },
        .failure = [=] { Answer(callback, false, 0); },
    };
    id.empty() ? request.GiveUp() : request.Send();
}

void ServerManager::UpdateDisplayName(const std::string& name, ServerSuccessCallback callback) {
    Request<std::string>{
        .send = [=](auto reply) { Backend::Get().SetDisplayName(name, reply); },
        .success =
            [=](const std::string& accepted) {
                Log::Info("The player's display name is now: {}", accepted);
                // The name the backend accepted is kept, not the one asked for.
                UserManager::SetNickName(accepted);
                Answer(callback, true);
            },
        .failure = [=] { Answer(callback, false); },
    }
        .Send();
}

void ServerManager::DeletePlayer(ServerCallback callback) {
    UserManager::SetUnregister(true);
    UserManager::SaveServer(std::move(callback));
}
