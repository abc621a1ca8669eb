/*
 * Takes the player from the title to the play scene. Initialize settles consent, InitGame picks
 * the menu or an automatic login, and SetFlow then moves through the steps, each one's callback
 * starting the next. Manual logins from the menu join the same path at LOAD_START through
 * AfterLogin. The path ends in OnPlayerLoaded, which starts the change of scene.
 */
#include "screens/main/start/StartUI.h"

#include "battle/PlayManager.h"
#include "core/CoreHooks.h"
#include "core/popups/PopupManager.h"
#include "core/resources/ResourceManager.h"
#include "core/text/StringManager.h"
#include "platform/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ProgressBar.h"
#include "screens/main/start/GDPRUI.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"
#include "state/services/PlatformManager.h"

REGISTER_COMPONENT(StartUI);

namespace {

constexpr float INVENTORY_PROGRESS = 0.1f;
constexpr float DATA_PROGRESS = 0.3f;

// Trails are made ahead of the first battle, so that its first volley finds them in the pool.
constexpr const char* WARMED_EFFECT = "Effect/rictus_trail";
constexpr int WARMED_COUNT = 10;
constexpr float WARMED_LIFETIME = 0.2f;
constexpr float SCENE_CHANGE_DELAY = 0.5f;

}  // namespace

void StartUI::Bind(Binder& bind) {
    BIND_FIELD(_menu);
    BIND_FIELD(_loading);
    BIND_FIELD(_progress);
    BIND_FIELD(_title);
    BIND_FIELD(_google);
    BIND_FIELD(_gameCenter);
    BIND_FIELD(_facebook);
    BIND_FIELD(_phoneOnlyNote);
    BIND_HANDLER(Guest);
    BIND_HANDLER(Google);
    BIND_HANDLER(GameCenter);
    BIND_HANDLER(Facebook);
}

void StartUI::Start() {
    _title->SetSprite("Image/Icon/" + StringManager::GetTitleName());
    _google->Owner().SetActive(true);
    _gameCenter->Owner().SetActive(false);

    // Off a handheld device these two sign-ins are disabled and a note says so; playing as a guest
    // does not depend on this.
    const bool canSignIn = Device::Facts().IsHandheld();
    _google->SetInteractable(canSignIn);
    _facebook->SetInteractable(canSignIn);
    _phoneOnlyNote->SetActive(!canSignIn);
}

void StartUI::Initialize() {
    ShowMenu(false);
    _progress->SetValue(0);
    // The question is skipped where the rules do not apply or consent is already stored. A refusal
    // quits without storing anything, so the next start asks again.
    if (!StringManager::IsGDPR() || GDPRUI::HasConsent()) return InitGame();

    PopupManager::Popup<GDPRUI>("UI/GDPR")->Initialize([this](bool consent) {
        if (!consent) return Engine::Quit();
        GDPRUI::SetConsent(true);
        InitGame();
    });
}

void StartUI::InitGame() {
    if (!ServerManager::LoadAccount()) {
        _moregame = false;  // A newcomer meets our game first, not our other ones.
        return SetFlow(START_FLOW::MENU);
    }
    const LOGIN_TYPE type = ServerManager::LoginType();
    // Only these two account types are checked against the device's signed-in player; any other
    // goes straight to the login.
    if (type != LOGIN_TYPE::ANDROID && type != LOGIN_TYPE::IOS) return SetFlow(START_FLOW::LOGIN);

    // A failed sign-in does not lock the owner out, but somebody else's must not open this account.
    PlatformManager::Social().Login([this](bool signedIn, const std::string& playerID) {
        const bool somebodyElse = signedIn && playerID != ServerManager::LoginID();
        SetFlow(somebodyElse ? START_FLOW::MENU : START_FLOW::LOGIN);
    });
}

// Steps may call this again from inside a case, as LOAD_START does, so nothing after such a call
// should count on the flow being unchanged. The order matters: inventory, then data, then the
// player's state, with the bar at 0.1, 0.3 and 1.
void StartUI::SetFlow(START_FLOW flow) {
    _currentFlow = flow;
    switch (flow) {
        case START_FLOW::START: break;
        case START_FLOW::MENU: ShowMenu(true); break;
        case START_FLOW::LOGIN: {
            ShowMenu(false);
            _progress->SetValue(0);
            const auto next = [this](bool success) {
                SetFlow(success ? START_FLOW::LOAD_START : START_FLOW::MENU);
            };
            // A false return is treated as a failed login, so that the player gets the menu
            // instead of a loading screen that never moves on.
            if (!ServerManager::AutoLogin(next)) next(false);
            break;
        }
        case START_FLOW::LOAD_START:
            // The flag is cleared as it is read, so coming through here again does not show the
            // other games twice.
            if (std::exchange(_moregame, false)) CoreHooks::Get().ShowMoreGames();
            ShowMenu(false);
            SetFlow(START_FLOW::INVENTORY);
            break;
        case START_FLOW::INVENTORY:
            _progress->SetValue(INVENTORY_PROGRESS);
            ServerManager::GetInventory([this] { SetFlow(START_FLOW::DATA); });
            break;
        case START_FLOW::DATA:
            _progress->SetValue(DATA_PROGRESS);
            ServerManager::LoadData([this] { SetFlow(START_FLOW::LOADING); });
            break;
        case START_FLOW::LOADING:
            _progress->SetValue(1);
            UserManager::Initialize([this] { OnPlayerLoaded(); });
            break;
    }
}

// Menu and loading bar take turns: showing one hides the other.
void StartUI::ShowMenu(bool menu) {
    _menu->SetActive(menu);
    _loading->SetActive(!menu);
}

void StartUI::Guest() {
    PopupManager::EnableLoadingUI();
    // Guests have no platform id to send. If the login fails, agreeing to the error popup runs
    // this whole method again, including the loading overlay that AfterLogin has taken down.
    ServerManager::ManualLogin(LOGIN_TYPE::CUSTOM, "", AfterLogin([this] { Guest(); }));
}

void StartUI::Google() {
    SignInAndLogin(LOGIN_TYPE::ANDROID, "Login_Change");
}

void StartUI::GameCenter() {
    SignInAndLogin(LOGIN_TYPE::IOS, nullptr);
}

void StartUI::Facebook() {
    PlatformManager::Facebook().Login([this](bool success) {
        // Without a Facebook sign-in there is nothing to log in with, and the menu simply stays.
        if (!success) return;
        ServerManager::ManualLogin(LOGIN_TYPE::FACEBOOK, PlatformManager::Facebook().GetAccountID(),
                                   AfterLogin([this] { Facebook(); }));
    });
}

void StartUI::PlatformLoginCheck() {
    PlatformManager::Social().Login([this](bool signedIn, const std::string& playerID) {
        if (!signedIn) return SetFlow(START_FLOW::MENU);
        ServerManager::ManualLogin(LOGIN_TYPE::ANDROID, playerID, AfterLogin());
    });
}

void StartUI::SignInAndLogin(LOGIN_TYPE type, const char* event) {
    PopupManager::EnableLoadingUI();
    PlatformManager::Social().Login([=, this](bool signedIn, const std::string& playerID) {
        // The overlay raised above has to come down on every way out: here when the sign-in fails,
        // otherwise in AfterLogin.
        if (!signedIn) return PopupManager::DisableLoadingUI();
        ServerManager::ManualLogin(type, playerID, AfterLogin(nullptr, event));
    });
}

// A failure leaves the menu up, and offers `retry` when there is one. A success logs `event`, if any.
ServerSuccessCallback StartUI::AfterLogin(std::function<void()> retry, const char* event) {
    // The server answers after this method has returned, so `retry` is copied into the callback.
    // Of `event` only the pointer is copied, so it must point to text that lasts, such as a
    // literal.
    return [=, this](bool success) {
        PopupManager::DisableLoadingUI();
        if (success) {
            if (event) PlatformManager::EventLog().Log(event);
            SetFlow(START_FLOW::LOAD_START);
        } else if (retry) {
            PopupManager::OKPopup("network_error", [retry](bool ok) {
                if (ok) retry();
            });
        }
    };
}

void StartUI::OnPlayerLoaded() {
    PlayManager::SetServerStart(true);
    ShowMenu(false);
    // An empty nickname marks a new player, who is given a random one. The lobby loads once the
    // server has answered, whether or not it took the name, as the result is ignored.
    if (!UserManager::GetNickName().empty()) {
        Run(LoadLobbyScene());
        return;
    }
    UserManager::SetNickName(UserManager::RandomName());
    ServerManager::UpdateDisplayName(UserManager::GetNickName(), [this](bool) {
        PlatformManager::EventLog().Log("Tutorial_start");
        Run(LoadLobbyScene());
    });
}

Sequence StartUI::LoadLobbyScene() {
    PlatformManager::EventLog().LoginEvent();
    // All ten are loaded in one go, before the first is due for release, so the pool ends up with
    // ten trails and not one used ten times. The delay of 0.5 below outlasts their 0.2, which
    // leaves time for them to go back before the scene changes.
    for (int i = 0; i < WARMED_COUNT; ++i) {
        ResourceManager::ReleaseParticleAtTime(ResourceManager::Load(WARMED_EFFECT), WARMED_LIFETIME);
    }
    co_yield Seconds{SCENE_CHANGE_DELAY};
    Scenes::LoadAsync("PlayScene");
}
