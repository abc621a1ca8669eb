#pragma once

#include <string>

#include "core/Callbacks.h"
#include "core/Enums.h"
#include "platform/scene/Component.h"

class Button;
class Image;
class ProgressBar;

enum class START_FLOW { START, MENU, LOGIN, LOAD_START, INVENTORY, DATA, LOADING };

// The title screen. It asks for consent where the law wants it, logs in with the stored account or through
// the login menu, loads the player and opens the play scene. Only the menu waits for the player; every other
// step goes on from the answer to the one before.
class StartUI : public Component {
public:
    void Bind(Binder& bind) override;

    void Initialize();
    void SetFlow(START_FLOW flow);
    START_FLOW CurrentFlow() const { return _currentFlow; }

    // The login menu.
    void Guest();
    void Google();
    void GameCenter();
    void Facebook();
    void PlatformLoginCheck();

    Sequence LoadLobbyScene();

private:
    void Start() override;

    void InitGame();
    void ShowMenu(bool menu);
    void SignInAndLogin(LOGIN_TYPE type, const char* event);
    ServerSuccessCallback AfterLogin(std::function<void()> retry = nullptr, const char* event = nullptr);
    void OnPlayerLoaded();

    // Whether the panel of other games may still be offered in this run.
    static inline bool _moregame = true;

    Object* _menu = nullptr;
    Object* _loading = nullptr;
    ProgressBar* _progress = nullptr;
    Image* _title = nullptr;
    Button* _google = nullptr;
    Button* _gameCenter = nullptr;
    Button* _facebook = nullptr;
    Object* _phoneOnlyNote = nullptr;
    START_FLOW _currentFlow = START_FLOW::START;
};
