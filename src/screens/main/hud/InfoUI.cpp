/*
 * Draws the top bar from the player's state and the heroes on the field, and opens the level
 * screen. Nothing here polls for changes, so ResetStageUI has to be called when level, power or
 * stage changes.
 */
#include "screens/main/hud/InfoUI.h"

#include "battle/ObjectManager.h"
#include "battle/units/Hero.h"
#include "core/Util.h"
#include "core/popups/PopupManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/economy/level/LevelUI.h"
#include "screens/main/stage/StageTextUI.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(InfoUI);

void InfoUI::Bind(Binder& bind) {
    BIND_FIELD(_lvText);
    BIND_FIELD(_powerValue);
    BIND_FIELD(_stageText);
    BIND_FIELD(_lvNew);
    BIND_HANDLER(OnClickedLevelUI);
}

void InfoUI::ResetStageUI() {
    // The sum is 64 bits wide, so many strong heroes can add up beyond the range of an int.
    int64_t power = 0;
    for (const Hero* hero : ObjectManager::GetHeroList()) power += hero->GetPower();

    _lvText->SetText(std::to_string(UserManager::GetLevel()));
    _powerValue->SetText(Util::IntToCommaString(power));
    _stageText->SetStageText(UserManager::GetStage());
    RewardNew();
}

void InfoUI::RewardNew() {
    const int level = UserManager::GetLevel();
    // Only the present level counts here, and levels below the first reward never light the badge.
    _lvNew->SetActive(level >= LevelUI::FIRST_REWARD_LEVEL && !UserManager::GetRewardComplete(level));
}

int InfoUI::GetNextRewardLevel() {
    return LevelUI::NextRewardLevel();
}

void InfoUI::OnClickedLevelUI() {
    LevelUI* screen = PopupManager::Popup<LevelUI>("UI/LevelUI");
    // The flag passed back is ignored: the badge is simply worked out again from the player's
    // state.
    screen->Initialize(GetNextRewardLevel(), [this](bool) { RewardNew(); });
    screen->OnClickedRankUI(UserManager::GetStageType());
}
