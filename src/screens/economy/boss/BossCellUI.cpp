/*
 * Fills one level's cell and starts that level, either as a fight or as an instant clear. Both
 * buttons go through Enter, which checks everything, spends the ticket and leaves the element and
 * level in PlayManager. The fight then loads its scene, while the instant clear opens
 * BossRewardUI, which pays for the level held there.
 */
#include "screens/economy/boss/BossCellUI.h"

#include <array>

#include "battle/PlayManager.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/resources/ResourceManager.h"
#include "core/text/StringManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/economy/boss/BossRewardUI.h"
#include "screens/economy/boss/BossUI.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(BossCellUI);

namespace {

// Both by element.
constexpr std::array COLORS = {ResourceManager::NORMAL_COLOR, ResourceManager::BLAZE_COLOR,
                               ResourceManager::FROST_COLOR, ResourceManager::BOLT_COLOR};
// Index(type) picks the entry, so both arrays must follow the order of ATTRIBUTE_TYPE and grow
// with it; otherwise a boss gets another's color and achievement, or the index runs past the end.
constexpr std::array ACHIEVEMENTS = {ACHIEVEMENT::NORMAL_BOSS, ACHIEVEMENT::BLAZE_BOSS,
                                     ACHIEVEMENT::FROST_BOSS, ACHIEVEMENT::BOLT_BOSS};

// A fixed number of stars has its own text. With _min and _max both 2 and a _reward of 3, the
// first form gets 2 and 3; with 1 to 2 stars, the second gets 1, 2 and 3.
std::string DrinksText(const std::string& element, const BossData& row) {
    return row._min == row._max
               ? StringManager::Format(element + "_boss_reward1", row._max, row._reward)
               : StringManager::Format(element + "_boss_reward2", row._min, row._max, row._reward);
}

}  // namespace

void BossCellUI::Bind(Binder& bind) {
    BIND_FIELD(_bg);
    BIND_FIELD(_face);
    BIND_FIELD(_title);
    BIND_FIELD(_reward);
    BIND_FIELD(_gold);
    BIND_FIELD(_item);
    BIND_FIELD(_hand);
    BIND_FIELD(_complete);
    BIND_FIELD(_disable);
    BIND_HANDLER(OnClickedBossBattle);
    BIND_HANDLER(OnClickedComplete);
}

void BossCellUI::Initialize(ATTRIBUTE_TYPE type, int level) {
    _type = type;
    _data = DataManager::GetBossData(level);
    const std::string element = LowerEnumName(type);
    _bg->SetBackground(COLORS[Index(type)]);
    _face->SetSprite("Image/boss_" + element);
    _item->SetSprite("Image/Icon/drug_" + element);
    _title->SetText(StringManager::Format(element + "_boss_ui_title", level));
    _gold->SetText(_data ? StringManager::Format("boss_gold", Util::IntToCommaString(_data->_gold)) : "");
    _reward->SetText(_data ? DrinksText(element, *_data) : "");

    const int best = UserManager::GetBossStage(type);
    // With a best of 5, level 6 is the last one not covered, and levels up to 3 can be cleared at
    // once. A level without a data row is covered whatever the best is.
    _disable->SetActive(!_data || level > best + 1);
    _complete->SetInteractable(level <= best - INSTANT_LEAD);
    ResetHand();
}

// The hand points at level 1 only once there is a team to fight with; until then BossUI points at
// the team button.
void BossCellUI::ResetHand() {
    _hand->SetActive(_data && _data->_level == 1 && BossUI::IsTutorialTask() &&
                     !UserManager::GetBossTeam().empty());
}

// Nothing is spent until all the checks have passed. A missing row, a scene that is loading or a
// closed element is refused without a message, while a lack of tickets or of a team opens a popup.
bool BossCellUI::Enter() {
    if (!_data || Scenes::IsLoading() || !BossUI::IsOpenNow(_type)) return false;
    if (UserManager::GetBossCount() <= 0) {
        // The cell has to sit somewhere below a BossUI, which is looked up through its parents.
        Owner().GetInParents<BossUI>()->AddTicket();
        return false;
    }
    if (UserManager::GetBossTeam().empty()) {
        PopupManager::OKPopup("boss_team_empty");
        return false;
    }

    // The mission and the achievement count on entry, so a fight that is lost counts too.
    UserManager::AddBossCount(-1);
    UserManager::CountDailyMission(DAILY_MISSION::BOSS);
    UserManager::AddAchievementValue(ACHIEVEMENTS[Index(_type)], 1);
    // BossRewardUI reads these two for its payment, so the instant clear needs them as much as the
    // fight does.
    PlayManager::SetBossAttribute(_type);
    PlayManager::SetBossLevel(_data->_level);
    return true;
}

void BossCellUI::OnClickedBossBattle() {
    if (!Enter()) return;
    // The spent ticket is saved before the scene changes, so breaking off the fight does not bring
    // it back.
    UserManager::Save();
    // In this order, so that the zombies that leave the field decide neither a stage nor the fight.
    PlayManager::SetStageStart(false);
    PlayScene::ReleaseSceneAll();
    PlayManager::SetBossScene(true);
    Scenes::LoadAsync("BossScene");
}

void BossCellUI::OnClickedComplete() {
    if (!Enter()) return;
    // No save is needed here, because Initialize saves after paying. Enter has made sure that
    // _data is not null.
    PopupManager::Popup<BossRewardUI>("UI/BossRewardUI")->Initialize(_data, true, [] {
        Log::Info("Boss Reward Get");
    });
}
