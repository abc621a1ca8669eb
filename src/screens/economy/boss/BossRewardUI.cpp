/*
 * Pays for a boss that was beaten and shows the prizes. Initialize clears the old cells, picks the
 * picture for a win or a loss and, on a win, has Grant pay and draw each prize before it saves.
 * The element and level come from PlayManager, which must be set beforehand.
 */
#include "screens/economy/boss/BossRewardUI.h"

#include "battle/PlayManager.h"
#include "core/data/DataManager.h"
#include "core/sound/SoundManager.h"
#include "platform/base/Random.h"
#include "platform/template/Binder.h"
#include "state/UserManager.h"
#include "state/services/PlatformManager.h"

REGISTER_COMPONENT(BossRewardUI);

namespace {

// The upper bound passed to Random::Int is one past the last value wanted: for 1 to 3 stars the
// call is Int(1, 4).
RewardEnergyDrink RollDrink(ATTRIBUTE_TYPE element, const BossData& data) {
    const int upgrade = Random::Int(0, static_cast<int>(EnumValues<UPGRADE_TYPE>().size()));
    return {element, static_cast<UPGRADE_TYPE>(upgrade), Random::Int(data._min, data._max + 1)};
}

}  // namespace

void BossRewardUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_root);
    BIND_FIELD(_success);
    BIND_FIELD(_failed);
}

void BossRewardUI::Initialize(const BossData* data, bool success, CloseCallback callback) {
    _callback = std::move(callback);
    _cells.Clear();
    _success->SetActive(success);
    _failed->SetActive(!success);
    // A loss or a missing row pays and saves nothing, but the callback is already stored and still
    // runs on closing.
    if (!success || !data) return;

    Grant(*data);
    UserManager::Save();
    SoundManager::PlayEffect("Sound/enchant_success");
    PlatformManager::EventLog().Log("daybattle_clear");
}

void BossRewardUI::Grant(const BossData& data) {
    const ATTRIBUTE_TYPE element = PlayManager::GetBossAttribute();
    UserManager::SetBossStage(element, PlayManager::GetBossLevel());
    if (!UserManager::TutorialComplete()) UserManager::AddTutorialList(TUTORIAL_LIST::DAILY_BOSS_CLEAR, 1);

    UserManager::AddMoney(MONEY_TYPE::COIN, data._gold);
    _cells.Add(*_root).Initialize(MONEY_TYPE::COIN, data._gold, {});
    // Each drink is rolled once and then both stored and drawn, so the cell shows what the player
    // really got.
    for (int i = 0; i < data._reward; ++i) {
        const RewardEnergyDrink drink = RollDrink(element, data);
        UserManager::AddEnergyDrink(drink._attribute, drink._upgrade, drink._star);
        _cells.Add(*_root).Initialize(MONEY_TYPE::ENERGY, 0, drink);
    }
}

void BossRewardUI::Close() {
    // The callback is taken out of the field before it runs, so closing a second time, even from
    // within it, cannot run it twice.
    if (const CloseCallback callback = std::exchange(_callback, {})) callback();
    PopupBase::Close();
}
