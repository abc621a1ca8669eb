/*
 * Lets the battle layer reach the screens, popups and shop above it through the BattleHooks and
 * PlayScreens interfaces. InstallBattleHooks registers one GameBattleHooks, and ConnectPlayScreens
 * on it hands back a GamePlayScreens bound to the screens of one scene. The bound object forwards
 * calls to those screens, opens popups or fills objects that the caller passes in. GameBattleHooks
 * keeps no screens itself, so what it shows is opened or looked up at the time of the call.
 */
#include "battle/BattleHooks.h"

#include "app/hooks/Hooks.h"
#include "battle/stage/PlayScene.h"
#include "core/popups/PopupManager.h"
#include "core/resources/ResourceManager.h"
#include "screens/economy/attendance/AttendanceUI.h"
#include "screens/economy/boss/BossRewardUI.h"
#include "screens/economy/boss/BossUI.h"
#include "screens/economy/offline/OfflineUI.h"
#include "screens/economy/reset/ResetUI.h"
#include "screens/economy/shop/ShopUI.h"
#include "screens/main/hud/InfoUI.h"
#include "screens/main/hud/MainUI.h"
#include "screens/main/menu/MenuUI.h"
#include "screens/main/reveal/MergeAniUI.h"
#include "screens/main/reveal/MergeResultUI.h"
#include "screens/main/stage/StageDashUI.h"
#include "screens/main/stage/StageResultUI.h"
#include "screens/main/tutorial/TutorialUI.h"
#include "state/UserManager.h"

namespace {

// Keeps plain pointers to components that belong to the scene, so it must not be used once that
// scene is gone.
class GamePlayScreens : public PlayScreens {
public:
    // The four screens are looked up once, here. The scene must already contain them, as the
    // forwarding methods use the pointers without a null test.
    explicit GamePlayScreens(const Object& scene)
        : _mainUI(scene.GetInChildren<MainUI>()),
          _infoUI(scene.GetInChildren<InfoUI>()),
          _menuUI(scene.GetInChildren<MenuUI>()),
          _tutorialUI(scene.GetInChildren<TutorialUI>()) {}

    MainUI* GetMainUI() override { return _mainUI; }
    InfoUI* GetInfoUI() override { return _infoUI; }
    MenuUI* GetMenuUI() override { return _menuUI; }
    TutorialUI* GetTutorialUI() override { return _tutorialUI; }

    void SetVisible(bool visible) override {
        _tutorialUI->Owner().SetActive(visible);
        _mainUI->SetVisible(visible);
        _infoUI->Owner().SetActive(visible);
        _menuUI->SetVisible(visible);
    }

    void RedrawBadges() override {
        // The four results are stored before they are combined because || stops at the first true
        // value. Written as one expression, a true result for the daily rewards would keep the
        // achievement, mail and hero resets from running at all. One true result is enough to pass
        // true to ResetNewIcon.
        const bool daily = _menuUI->ResetDailyNew();
        const bool achievement = _menuUI->ResetAchivementNew();
        const bool mail = _menuUI->ResetMailNew();
        const bool hero = _mainUI->ResetHeroNew();
        _mainUI->ResetNewIcon(daily || achievement || mail || hero);
        _infoUI->RewardNew();
    }

    void RedrawRefills() override { _mainUI->ResetRefill(); }
    void RedrawDashes() override { _mainUI->ResetDashCount(); }
    void RedrawInfoBar() override { _infoUI->ResetStageUI(); }
    void RedrawReturnReadout() override { _menuUI->ResetRewardTxt(); }

    void ShowReturnAdvice(bool show) override { _mainUI->EnableReturnAdvise(show); }
    bool IsReturnAdviceShown() override { return _mainUI->IsEnableReturnAdvise(); }
    void CreditOfflineRefills() override { _mainUI->RefillUpdate(); }
    void StartAutoPlay() override { _mainUI->OnClickedAutoUI(true); }
    // Makes all five calls each time, with no test here of whether a package is due.
    void DeliverDailyPackages() override {
        ShopUI::DailyRewardGemBox();
        ShopUI::DailyRewardBigBox();
        ShopUI::DailyRewardHeroBox();
        ShopUI::DailyRewardAutoBox();
        ShopUI::DailyRewardFast();
    }

    void RaiseTutorialCount(TUTORIAL_LIST step, int count) override {
        _tutorialUI->TutorialCheck(step, count);
    }
    bool IsTutorialTaskDone() override { return _tutorialUI->CurrentComplete(); }

    // The caption must carry a StageResultUI, which is used without a null test. FillDashPanel
    // asks the same of its panel and StageDashUI.
    void FillStageResult(Object& caption, float time, int coin, int gem, int flask) override {
        caption.Get<StageResultUI>()->Initialize(time, coin, gem, flask);
    }

    void FillDashPanel(Object& panel, int stage, int coin, int flask) override {
        panel.Get<StageDashUI>()->SetData(stage, coin, flask);
    }

    void OpenOfflineEarnings() override { PopupManager::Popup<OfflineUI>("UI/OfflineUI")->Initialize(); }

    void OpenAttendance() override {
        // The scene's set-up may have opened it a moment before the new day does.
        for (Object* popup : PopupManager::GetOpenPopups()) {
            // Popups are matched by template path, so this text has to stay the same as the one
            // given to Popup below. Otherwise the earlier popup would be left open beside the new
            // one.
            if (popup->TemplatePath() == "UI/AttendanceUI") ResourceManager::Release(popup);
        }
        PopupManager::Popup<AttendanceUI>("UI/AttendanceUI")->Initialize(true);
    }

    void OpenBossLobby(ATTRIBUTE_TYPE element) override {
        PopupManager::Popup<BossUI>("UI/BossUI")->OnClickedScroll(element);
    }

    void OpenReturnOffer(ResetCallback callback) override {
        // Captures the menu pointer and the callback by value, not this object, so the popup may
        // call it after the GamePlayScreens is gone, as long as the menu still exists.
        PopupManager::Popup<ResetUI>("UI/ResetUI")->Initialize([menu = _menuUI, callback] {
            // The menu would hide the explosions.
            menu->Close();
            callback();
        });
    }

private:
    MainUI* _mainUI;
    InfoUI* _infoUI;
    MenuUI* _menuUI;
    TutorialUI* _tutorialUI;
};

class GameBattleHooks : public BattleHooks {
public:
    // The caller owns the result. Another scene needs another call, because the pointers inside
    // belong to the scene given here.
    std::unique_ptr<PlayScreens> ConnectPlayScreens(Object& scene) override {
        return std::make_unique<GamePlayScreens>(scene);
    }

    void ShowMergeCutScene(const std::string& first, const std::string& second,
                           const std::string& result) override {
        MergeAniUI::Open().Initialize(first, second, result);
    }

    void ShowDiscoveredHero(const std::string& id) override {
        PopupManager::Popup<MergeResultUI>("UI/MergeResultUI", true)->Initialize(id, {});
    }

    void ShowBossResult(const BossData* data, bool success, CloseCallback closed) override {
        PopupManager::Popup<BossRewardUI>("UI/BossRewardUI")->Initialize(data, success, std::move(closed));
    }

    void CountTutorialStep(TUTORIAL_LIST step) override {
        // A null tutorial means there is nothing to tell, and the step is dropped without being
        // kept for later.
        if (TutorialUI* tutorial = PlayScene::TutorialUI()) tutorial->TutorialCheck(step);
    }
};

}  // namespace

void InstallBattleHooks() {
    BattleHooks::Install(std::make_unique<GameBattleHooks>());
}
