/*
 * Carries requests from the core layer up to the managers and screens above it. InstallCoreHooks
 * registers one GameCoreHooks, which has no state of its own. Its methods forward to a manager, a
 * screen or whatever play scene is current at the time of the call.
 */
#include "core/CoreHooks.h"

#include "app/hooks/Hooks.h"
#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/stage/PlayScene.h"
#include "core/resources/ResourceManager.h"
#include "promo/UIMoregames.h"
#include "screens/main/hud/MainUI.h"
#include "screens/main/start/AcceptUI.h"
#include "screens/main/start/StartUI.h"
#include "state/server/ServerManager.h"
#include "state/services/PlatformManager.h"

namespace {

class GameCoreHooks : public CoreHooks {
public:
    void InitializeUpperManagers() override {
        PlatformManager::Initialize();
        PlayManager::Initialize();
        ServerManager::Initialize();
        KT::MoreManager::Instance().Init();
    }

    void EmptyBattlefield() override { ObjectManager::Initialize(); }
    void LogEvent(std::string_view name) override { PlatformManager::EventLog().Log(std::string(name)); }

    void AskForTerms(CloseCallback accepted) override {
        ResourceManager::Load<AcceptUI>("UI/AcceptUI")->Initialize(std::move(accepted));
    }

    void BeginLogin(Object& startScreen) override { startScreen.Get<StartUI>()->Initialize(); }

    // Both conditions must hold, and the camera is asked about only once the field is known to
    // stand.
    bool IsFieldInView() override { return PlayScene::IsFieldStanding() && PlayScene::IsCameraEnable(); }

    void StartAutoPlay() override {
        // With no main screen there is nothing to switch, and the request is dropped, not
        // remembered.
        if (MainUI* main = PlayScene::GetMainUI()) main->OnClickedAutoUI(true);
    }

    void StartFastMode() override {
        if (MainUI* main = PlayScene::GetMainUI()) main->OnClickedFastUI(true);
    }

    void ShowMoreGames() override { KT::UIMoregames::Offer(); }
    // Returns true only when it sent the panel back, so the caller can tell whether its request
    // was used up here.
    bool CloseMoreGames() override {
        if (!KT::UIMoregames::_isEnable) return false;
        KT::UIMoregames::Back();
        return true;
    }
};

}  // namespace

void InstallCoreHooks() {
    CoreHooks::Install(std::make_unique<GameCoreHooks>());
}
