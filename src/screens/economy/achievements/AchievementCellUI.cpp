/*
 * Shows one achievement's progress as a row and pays out its gems on a claim. Update compares the
 * player's count with the one last drawn, and a difference runs ResetValue, which works out the
 * target, redraws the row and has the owning screen reorder or drop it. A claim raises the
 * achievement's level, which in turn moves the target.
 */
#include "screens/economy/achievements/AchievementCellUI.h"

#include <algorithm>

#include "battle/stage/PlayScene.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ProgressBar.h"
#include "platform/ui/widgets/Text.h"
#include "screens/economy/achievements/AchievementUI.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(AchievementCellUI);

// With an `_add` of 0 the target can't move, so a single claim ends the achievement; with another
// `_add` this is false at any level.
bool AchievementCellUI::IsFinished(ACHIEVEMENT achievement) {
    return DataManager::GetAchievementData(achievement)->_add == 0 &&
           UserManager::GetAchievementLevel(achievement) > 0;
}

void AchievementCellUI::Bind(Binder& bind) {
    BIND_FIELD(_icon);
    BIND_FIELD(_titleTxt);
    BIND_FIELD(_valueTxt);
    BIND_FIELD(_rewardTxt);
    BIND_FIELD(_fillImg);
    BIND_FIELD(_rewardBtn);
    BIND_HANDLER(GetReward);
}

void AchievementCellUI::Initialize(ACHIEVEMENT achievement) {
    _achievement = achievement;
    _data = DataManager::GetAchievementData(achievement);
    _ui = Owner().GetInParents<AchievementUI>();
    _icon->SetSprite("Image/Icon/achievement_" + LowerEnumName(achievement));
    _titleTxt->SetText(StringManager::GetString(LowerEnumName(achievement) + "_title"));
    _rewardTxt->SetText(Util::IntToCommaString(_data->_reward));
    ResetValue();
}

void AchievementCellUI::Update() {
    // `_data` is null until Initialize has run, and until then there is nothing to compare.
    if (_data && UserManager::GetAchievementValue(_achievement) != _value) ResetValue();
}

void AchievementCellUI::ResetValue() {
    if (IsFinished(_achievement)) return _ui->Remove(*this);
    _value = UserManager::GetAchievementValue(_achievement);
    // With `_value` 10, `_add` 5 and level 2 the target is 20. The product is taken in 64 bits, so
    // it can't overflow an int.
    _max = _data->_value + int64_t{UserManager::GetAchievementLevel(_achievement)} * _data->_add;
    _valueTxt->SetText(StringManager::Format("achievement_mission_value", _value, _max));
    _fillImg->SetValue(_value >= _max ? 1 : static_cast<float>(_value) / static_cast<float>(_max));
    if (_rewardBtn->IsInteractable() == IsReward()) return;
    _rewardBtn->SetInteractable(IsReward());
    _ui->ResetSwitch();
}

bool AchievementCellUI::IsReward() const {
    return _value >= _max && !IsFinished(_achievement);
}

void AchievementCellUI::GetReward() {
    if (!IsReward()) return;
    PopupManager::SimpleRewardPopup(StringManager::Format("reward_gem", _data->_reward));
    UserManager::AddMoney(MONEY_TYPE::GEM, _data->_reward);
    UserManager::AddAchievementLevel(_achievement);
    // The level has to be raised before this, since the new target depends on it. A finished row
    // is removed here, so the call after it uses no member.
    ResetValue();
    PlayScene::ResetNewIcon();
}
