// The two ways to leave a stage unfought, both under a bombardment of the road: a dash passes stages that
// have been cleared before, and a return starts over on a map of the player's choice.

#include "battle/BattleHooks.h"
#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/field/Effects.h"
#include "battle/stage/PlayScene.h"
#include "battle/units/Zombie.h"
#include "core/Util.h"
#include "core/popups/PopupManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/base/Random.h"
#include "platform/scene/Time.h"
#include "platform/ui/widgets/Text.h"
#include "state/UserManager.h"

namespace {

constexpr float DASH_SECONDS_PER_STAGE = 1.5f;
constexpr float RETURN_SECONDS = 5.5f;

// A shell a frame on the zombies' part of the road. Every third one is heard.
class Bombardment {
public:
    // Creating the object has every listed zombie play its death, so both sequences create it
    // once, just before their first shell.
    Bombardment() {
        for (const Zombie* zombie : ObjectManager::GetZombieList()) zombie->PlayDeath();
    }

    void DropShell() {
        const float x = Random::Float(-HALF_WIDTH, HALF_WIDTH);
        const Vec3 point{x, 0, Random::Float(NEAREST, FARTHEST)};
        Effects::Show("GrenadeHit", point, BLAST_SECONDS);
        // The count goes up before the test, so shells 3, 6 and 9 are heard and the first two are
        // silent.
        if (++_shells % SHELLS_PER_SOUND == 0) Effects::Play("etfx_shoot_nuke02", point, Effects::QUIET);
    }

private:
    static constexpr float HALF_WIDTH = 6;
    static constexpr float NEAREST = 11;
    static constexpr float FARTHEST = 35;
    static constexpr float BLAST_SECONDS = 1;
    static constexpr int SHELLS_PER_SOUND = 3;

    int _shells = 0;
};

}  // namespace

void PlayScene::DashStage() {
    if (!_instance) return;
    if (UserManager::GetProgressPercent() >= 1) {
        PopupManager::OKPopup("dash_fail");
        return;
    }
    // Between two stages the next is already on its way, and would start in the middle of the dash.
    if (_instance->_isDash || !PlayManager::GetStageStart() || !UserManager::UseDashCount()) return;

    UserManager::AddAchievementValue(ACHIEVEMENT::DASH_STAGE, 1);
    // With the stage stopped, bullets still in flight release themselves at their next Update, and
    // another call to DashStage is turned away.
    PlayManager::SetStageStart(false);
    _instance->Run(_instance->Dash());
}

Sequence PlayScene::Dash() {
    _isDash = true;
    Bombardment bombardment;
    int stage = UserManager::GetStage();
    // The goal is capped by the best stage of the current type. From stage 10 with a reach of 5
    // and a best of 12, it is min(15, 12) = 12. The saturating sum keeps a huge reach from
    // overflowing.
    const int reach = Saturate(UserManager::GetForgeValue(FORGE_TYPE::DASH_STAGE));
    const int goal =
        std::min(SaturatingAdd(stage, reach), UserManager::GetMaxStage(UserManager::GetStageType()));
    int coin = 0;
    int flask = 0;
    // The panel is kept in a field rather than a local, so that EndDash can still release it when
    // the sequence is stopped halfway.
    _dashPanel = ResourceManager::Load("UI/StageDashUI", &Owner());
    _screens->FillDashPanel(*_dashPanel, stage, coin, flask);

    for (float timer = 0; stage < goal;) {
        bombardment.DropShell();
        if (Time::Tick(timer, DASH_SECONDS_PER_STAGE)) {
            // Rewards are credited stage by stage, so a dash that is cut short keeps what it has
            // earned. The flasks are those of the stage being left, which is why the number goes
            // up only afterwards. Coin and flask just add up the totals for the panel.
            UserManager::AddMoney(MONEY_TYPE::COIN, BonusCoins());
            UserManager::AddMoney(MONEY_TYPE::FLASK, FlasksOfStage(stage));
            coin += BonusCoins();
            flask += FlasksOfStage(stage);
            _screens->FillDashPanel(*_dashPanel, ++stage, coin, flask);
        }
        co_yield NextFrame{};
    }
    EndDash();
    StartGame(stage);
}

// StopEverything calls this too, with or without a dash under way. Emptying the handle in the same
// step as the release means a second call finds no panel to release.
void PlayScene::EndDash() {
    ResourceManager::Release(std::exchange(_dashPanel, {}).Get());
    _isDash = false;
}

void PlayScene::ResetStage() {
    if (!_instance) return;
    // During the tutorial, a return is open only at the step that teaches it.
    if (!UserManager::TutorialComplete() && UserManager::GetCurrentTutorial() != TUTORIAL_LIST::RESET_STAGE) {
        return;
    }
    if (!UserManager::AvailableReset()) {
        PopupManager::Popup("UI/ResetFailUI");
        return;
    }
    UserManager::Save();
    _instance->_screens->OpenReturnOffer(BeginReturn);
}

void PlayScene::BeginReturn() {
    // This runs as the offer's callback, and the scene may have gone by the time the player
    // answers.
    if (!_instance) return;
    _failStage = 0;
    _instance->_screens->ShowReturnAdvice(false);
    UserManager::SetResetTime();
    UserManager::SetStageType(ATTRIBUTE_TYPE::NORMAL);
    UserManager::SetStage(UserManager::GetStartStage());
    UserManager::CountDailyMission(DAILY_MISSION::RESET);
    // Has to come before Run, since it stops all sequences and would end the new one as well.
    _instance->StopEverything();
    _instance->Run(_instance->ResetAnimation());
}

Sequence PlayScene::ResetAnimation() {
    _reset = true;
    Bombardment bombardment;
    for (float timer = Time::Delta(); timer < RETURN_SECONDS; timer += Time::Delta()) {
        bombardment.DropShell();
        co_yield NextFrame{};
    }

    // The field stays in its reset state, with _reset true, until the player's choice reaches
    // StartStageType.
    _stageSelectUI->SetActive(true);
    for (const ATTRIBUTE_TYPE element : EnumValues<ATTRIBUTE_TYPE>()) {
        _maxStageTxt[element]->SetText(Util::IntToCommaString(UserManager::GetMaxStage(element)));
    }
}

void PlayScene::StartStageType(ATTRIBUTE_TYPE value) {
    // The type is set before LoadMap, which builds the map's name from it.
    UserManager::SetStageType(value);
    LoadMap();
    if (UserManager::GetCurrentTutorial() == TUTORIAL_LIST::RESET_STAGE) {
        BattleHooks::Get().CountTutorialStep(TUTORIAL_LIST::RESET_STAGE);
    }
    _reset = false;
    _stageSelectUI->SetActive(false);
    UserManager::SetStage(UserManager::GetStartStage());
    StartGame(UserManager::GetStartStage());
}
