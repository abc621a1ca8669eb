/*
 * Follows the tutorial step by step: shows the current task, measures its counter and pays its
 * reward. SetUp caches the stored step and its data, and ResetData works from that cache.
 * GetReward advances only the stored step, so the two differ until the reward popup closes and
 * OnRewardSeen runs SetUp again.
 */
#include "screens/main/tutorial/TutorialUI.h"

#include "battle/ObjectManager.h"
#include "battle/stage/PlayScene.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ProgressBar.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/hud/MainUI.h"
#include "screens/main/menu/MenuUI.h"
#include "screens/main/tutorial/TutorialEndUI.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(TutorialUI);

namespace {

// What a step can give besides a hero.
constexpr std::array PLAIN_REWARDS{
    REWARD_LIST::GOLD,         REWARD_LIST::GEM,       REWARD_LIST::FLASK, REWARD_LIST::ENERGY_DRINK,
    REWARD_LIST::SCOUT_TICKET, REWARD_LIST::AUTO_PLAY, REWARD_LIST::FAST,  REWARD_LIST::REFILL};

// Gives the reward, and makes it the line that the reward popup shows.
void Grant(REWARD_LIST reward, int value) {
    std::string heroID;
    if (reward == REWARD_LIST::HERO) {
        // A value of 3 makes "normal_3", while 11, being above MAX_HERO_LEVEL, makes
        // "normal_special".
        heroID = value > UserManager::MAX_HERO_LEVEL ? "normal_special" : "normal_" + std::to_string(value);
        ObjectManager::NewCreateHero(heroID);
    } else if (std::ranges::count(PLAIN_REWARDS, reward) > 0) {
        UserManager::GrantReward(reward, value);
    }
    // GrantReward only adds the seconds of a timed item, so switching it on is done here, after
    // the time has been credited.
    if (reward == REWARD_LIST::AUTO_PLAY) PlayScene::GetMainUI()->OnClickedAutoUI(true);
    if (reward == REWARD_LIST::FAST) PlayScene::GetMainUI()->OnClickedFastUI(true);

    // Clearing first keeps lines of an earlier reward out of this popup.
    PopupManager::ClearReward();
    if (reward == REWARD_LIST::RANDOM_HERO) return;
    const HeroData* hero = DataManager::GetHeroData(heroID);
    PopupManager::AddReward(reward, value, hero ? hero->_attribute : ATTRIBUTE_TYPE::NORMAL, heroID);
}

}  // namespace

void TutorialUI::Bind(Binder& bind) {
    BIND_FIELD(_infoTxt);
    BIND_FIELD(_progress);
    BIND_FIELD(_getBtn);
    BIND_HANDLER(GetReward);
}

void TutorialUI::SetUp() {
    _current = UserManager::GetCurrentTutorial();
    _data = DataManager::GetTutorialData(_current);
    if (TutorialComplete()) {
        Owner().SetActive(false);
    } else if (_current == TUTORIAL_LIST::FINAL_REWARD) {
        // A reveal that comes and goes over the closing screen must not open a second one.
        if (Object::FindAllShown<TutorialEndUI>().empty()) PopupManager::Popup("UI/TutorialEndUI");
        Owner().SetActive(false);
    } else {
        ResetData();
    }
}

// A step without data counts as complete too, which lets the methods that test this first use
// _data without a null check. Before the first SetUp the defaults also read as complete.
bool TutorialUI::TutorialComplete() const {
    return _current == TUTORIAL_LIST::COMPLETE || !_data;
}

// The mission need not be the current step. Its counter grows either way, and the redraw shows the
// current step's own counter.
void TutorialUI::TutorialCheck(TUTORIAL_LIST mission) {
    if (TutorialComplete()) return;
    UserManager::AddTutorialList(mission, 1);
    ResetData();
}

void TutorialUI::TutorialCheck(TUTORIAL_LIST mission, int count) {
    if (TutorialComplete()) return;
    UserManager::SetTutorialList(mission, count);
    ResetData();
}

void TutorialUI::ResetData() {
    if (TutorialComplete()) return;
    // Clearing a stage is one deed, whatever its number.
    const int unit = _current == TUTORIAL_LIST::STAGE_CLEAR ? std::max(_data->_value, 1) : 1;
    // A STAGE_CLEAR step with value 30 has unit 30, so a counter of 29 gives 0 of 1 and 30 gives 1
    // of 1. Another step with value 5 and counter 3 gives 3 of 5 and a bar at 0.6.
    const int done = UserManager::GetTutorialList(_current) / unit;
    const int target = _data->_value / unit;
    _currentComplete = done >= target;

    _infoTxt->SetFont(StringManager::GetFont(false));
    _infoTxt->SetText(
        StringManager::Format("tutorial_" + std::to_string(Index(_current)), done, target, _data->_value));
    // A target of 0 is complete at once and takes the first branch, so the division never sees a
    // zero.
    _progress->SetValue(_currentComplete ? 1 : static_cast<float>(done) / static_cast<float>(target));
    _getBtn->SetInteractable(_currentComplete);
}

void TutorialUI::GetReward() {
    // While the popup is open the stored step is already ahead of _current, so a second press
    // stops here.
    const bool isClaimed = _current != UserManager::GetCurrentTutorial();
    if (TutorialComplete() || !_currentComplete || isClaimed) return;

    // The step advances together with its reward, or quitting on the popup would pay it again and again. The
    // bar follows when the popup closes.
    UserManager::NextTutorial();
    // _data still belongs to the step just finished, because only SetUp replaces it.
    Grant(_data->_reward, _data->_rewardValue);
    UserManager::Save();
    // The handle lets the callback find out whether the bar still exists when the popup closes.
    PopupManager::RewardSinglePopup([bar = Handle<TutorialUI>(this)](bool) {
        if (bar) bar->OnRewardSeen();
    });
}

void TutorialUI::OnRewardSeen() {
    // SetUp takes over the new step first. It may show the next task, hide the bar or open the
    // closing screen.
    SetUp();
    PlayScene::GetMainUI()->ResetLock();
    PlayScene::GetMenuUI()->Close();
    UserManager::Save();
}
