/*
 * Shows the player's profile, pays out level rewards one at a time and switches between the
 * leaderboards. Initialize fixes the level on show, and its data drives the texts, the claim
 * button and the payout through the shared CanClaim and GetRewardValue. A claim ends by calling
 * Initialize again for the next untaken level, so the screen moves on by itself. Leaderboard
 * answers come through a callback and are matched to the latest tab by a request number.
 */
#include "screens/economy/level/LevelUI.h"

#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/base/Log.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "screens/economy/level/RankCellUI.h"
#include "screens/main/options/NicknameUI.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"

REGISTER_COMPONENT(LevelUI);

namespace {

// From here on the rewards come round every four levels, and grow a second time.
constexpr int SHORT_ROUND_LEVEL = 30;
// Used only for the condition text: level 12 reads as 120. The claim itself goes by the player's
// level.
constexpr int STAGES_PER_LEVEL = 10;

bool CanGrant(REWARD_LIST kind, int value) {
    using enum REWARD_LIST;
    // For a hero the value is a key to look up, not an amount, so it must find a hero.
    if (kind == HERO) return DataManager::GetNormalHeroData(value) != nullptr;
    return kind == GOLD || kind == GEM || kind == FLASK || kind == SCOUT_TICKET;
}

}  // namespace

void LevelUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_lvText);
    BIND_FIELD(_nickname);
    BIND_FIELD(_stageTxt);
    BIND_FIELD(_nowObj);
    BIND_FIELD(_reward);
    BIND_FIELD(_levelMax);
    BIND_FIELD(_rewardTitle);
    BIND_FIELD(_rewardText);
    BIND_FIELD(_lvCondition);
    BIND_FIELD(_icon);
    BIND_FIELD(_rewardButton);
    BIND_FIELD(_getAni);
    BIND_FIELD(_rankTab);
    BIND_FIELD(_rankStage);
    BIND_FIELD(_loadingObj);
    BIND_FIELD(_networkError);
    BIND_HANDLER(GetReward);
    BIND_HANDLER(OnClickedRankUI);
    BIND_HANDLER(ChangeName);
}

int LevelUI::NextRewardLevel() {
    // Taken levels are skipped wherever they lie, and the player's level is not checked, so the
    // result may still be out of reach; CanClaim then keeps the button off.
    for (int level = FIRST_REWARD_LEVEL; level <= UserManager::MAX_REWARD_LEVEL; ++level) {
        if (!UserManager::GetRewardComplete(level)) return level;
    }
    return UserManager::GetLevel();
}

void LevelUI::Initialize(int level, PopupCallback callback) {
    _callback = std::move(callback);
    _lv = level;
    _data = DataManager::GetReward(level);
    ShowProfile();
    ShowReward();
}

void LevelUI::ShowProfile() {
    _nickname->SetText(UserManager::GetNickName());
    _lvText->SetText(std::to_string(UserManager::GetLevel()));
    for (const ATTRIBUTE_TYPE element : EnumValues<ATTRIBUTE_TYPE>()) {
        _stageTxt[element]->SetText(Util::IntToCommaString(UserManager::GetMaxStage(element)));
        _nowObj[element]->SetActive(element == UserManager::GetStageType());
    }
}

void LevelUI::ShowReward() {
    _reward->SetActive(_data != nullptr);
    _levelMax->SetActive(_data == nullptr);
    if (!_data) return;
    _rewardTitle->SetText(StringManager::Format("level_reward_title", _lv));
    _lvCondition->SetText(StringManager::Format("level_ui_condition", _lv * STAGES_PER_LEVEL));
    _rewardText->SetText(RewardText());
    _icon->SetSprite("Image/Icon/" + StringManager::GetRewardIconString(_data->_type));
    _rewardButton->SetInteractable(CanClaim());
    _getAni->SetActive(CanClaim());
}

bool LevelUI::CanClaim() const {
    return _data && !UserManager::GetRewardComplete(_lv) && UserManager::GetLevel() >= _lv;
}

std::string LevelUI::RewardText() const {
    return StringManager::Format("reward_" + LowerEnumName(_data->_type), GetRewardValue());
}

int LevelUI::GetRewardValue() const {
    if (!_data) return 0;
    // Whole divisions drop the remainder. Level 29 gives 25 / 5 = 5 steps; level 34 gives 30 / 5 +
    // 4 / 4 = 7. The wide type lets the product be worked out in 64 bits before Saturate, and the
    // cap comes last.
    const int64_t steps =
        (_lv - FIRST_REWARD_LEVEL) / 5 + (_lv >= SHORT_ROUND_LEVEL ? (_lv - SHORT_ROUND_LEVEL) / 4 : 0);
    return std::min(Saturate(_data->_value + _data->_add * steps), _data->_max);
}

void LevelUI::GetReward() {
    if (!CanClaim()) return;
    const int value = GetRewardValue();
    // Checked before the level is marked, so a reward that cannot be paid stays unclaimed and only
    // leaves a log entry.
    if (!CanGrant(_data->_type, value)) {
        return Log::Error("level {} cannot give {} {}", _lv, value, EnumName(_data->_type));
    }

    PopupManager::SimpleRewardPopup(RewardText());
    // First, since queueing a hero saves.
    UserManager::SetrewardComplete(_lv, true);
    if (_data->_type == REWARD_LIST::HERO) {
        UserManager::AddScoutHero(DataManager::GetNormalHeroData(value));
    } else {
        UserManager::GrantReward(_data->_type, value);
    }
    // The callback goes in as a copy, so it can be set again and then called below.
    Initialize(NextRewardLevel(), _callback);
    if (_callback) _callback(false);
}

void LevelUI::OnClickedRankUI(ATTRIBUTE_TYPE element) {
    _loadingObj->SetActive(true);
    _networkError->SetActive(false);
    for (const ATTRIBUTE_TYPE each : EnumValues<ATTRIBUTE_TYPE>()) {
        _rankTab[each]->SetOn(each == element);
        _rankStage[each]->SetActive(each == element);
    }

    // Each request takes the next number. If a second tab is tapped before the first answer, that
    // answer holds 1 against a current 2 and is dropped, with the loading mark left on for the
    // second.
    ServerManager::RequestLeaderboard(
        "rank_" + LowerEnumName(element), [this, element, request = ++_rankRequest](bool success) {
            if (request != _rankRequest) return;
            _loadingObj->SetActive(false);
            _networkError->SetActive(!success);
            if (!success) return;
            int row = 0;
            for (RankCellUI* cell : _rankStage[element]->GetAllInChildren<RankCellUI>())
                cell->Initialize(row++);
        });
}

void LevelUI::ChangeName() {
    PopupManager::Popup<NicknameUI>("UI/NicknameUI")->Initialize([this](bool) { ShowProfile(); });
}

void LevelUI::Close() {
    if (_callback) _callback(true);
    PopupBase::Close();
}
