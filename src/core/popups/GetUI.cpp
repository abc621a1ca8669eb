/*
 * Fills a popup with received rewards and starts the timed ones when it closes. Both `Initialize`
 * forms clear the last showing with `Reset` and end in `Show`, which fills one slot. The list form
 * writes short amounts, the single form whole sentences. `Show` also notes auto-play and fast time
 * in flags, which `Close` spends before it calls back.
 */
#include "core/popups/GetUI.h"

#include "core/CoreHooks.h"
#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(GetUI);

namespace {

using enum REWARD_LIST;

// Two GOLD lines of 100 and 50 fill GOLD's own slot and then this one, which takes its icon and
// text from the second line.
constexpr REWARD_LIST SECOND_SLOT = RANDOM_RARE;
// What a refill makes.
constexpr const char* REFILL_HERO = "normal_1";
// Every amount names what it is, with the one sign for "times" that the texts use.
std::string AmountText(const RewardData& data) {
    const auto times = [&](const std::string& thing) {
        return StringManager::Format("reward_times", thing, data._value);
    };
    switch (data._reward) {
        case GOLD: return StringManager::Format("tutorial_reward_gold", data._value);
        case GEM: return StringManager::Format("tutorial_reward_gem", data._value);
        case FLASK: return StringManager::Format("tutorial_reward_flask", data._value);
        case DNA: return times(StringManager::GetString("dna"));
        case ENERGY_DRINK: return times(StringManager::GetString("energy_title"));
        case SCOUT_TICKET: return StringManager::Format("reward_scout_ticket", data._value);
        case AUTO_PLAY: return StringManager::FormatDuration("reward_auto_play", data._value);
        case FAST: return StringManager::FormatDuration("reward_fast_play", data._value);
        default: return StringManager::Format("hero_ui_count", data._value);
    }
}

// The single form says which hero it gives.
std::string SentenceText(const RewardData& data) {
    switch (data._reward) {
        case HERO: return StringManager::Format("tutorial_reward_hero", data._value);
        // A refill of 3 becomes the sentence for one hero, put into the "times" format with 3.
        case REFILL:
            return StringManager::Format("reward_times", StringManager::Format("tutorial_reward_hero", 1),
                                         data._value);
        default: return AmountText(data);
    }
}

std::string IconName(const RewardData& data) {
    switch (data._reward) {
        case REINFORCE_DRINK:
        case ENERGY_DRINK:
            // These two have an icon for each attribute, so the attribute's lower-case name
            // completes the sprite name.
            return StringManager::GetRewardIconString(data._reward) + LowerEnumName(data._attibute);
        case FAST: return "fast_time";
        case RANDOM_RARE:
        case RANDOM_HERO:
        case RANDOM_LEGEND:
        case REFILL: return LowerEnumName(data._reward);
        default: return StringManager::GetRewardIconString(data._reward);
    }
}

}  // namespace

std::string GetUI::IconPath(const RewardData& data) {
    return "Image/Icon/" + IconName(data);
}

void GetUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_rewardObj);
    BIND_FIELD(_icon);
    BIND_FIELD(_value);
    BIND_FIELD(_portrait);
}

void GetUI::Initialize(std::span<const RewardData> list, PopupCallback callback) {
    Reset(std::move(callback));
    for (const RewardData& data : list) SetReward(data);
}

void GetUI::Initialize(const RewardData& data, PopupCallback callback) {
    Reset(std::move(callback));
    SetSingleReward(data);
}

void GetUI::Reset(PopupCallback callback) {
    _callback = std::move(callback);
    _auto = _fast = false;
    // A reused popup still has its last slots on, and `SetReward` reads an active slot as taken.
    for (Object* slot : _rewardObj) slot->SetActive(false);
}

void GetUI::SetReward(const RewardData& data) {
    Show(_rewardObj[data._reward]->IsActiveSelf() ? SECOND_SLOT : data._reward, data, AmountText(data));
}

void GetUI::SetSingleReward(const RewardData& data) {
    if (data._reward == REFILL) {
        // A refill borrows the hero slot and a fixed hero, but its text comes from the original
        // line, so the count is kept.
        Show(HERO, {._reward = HERO, ._heroID = REFILL_HERO}, SentenceText(data));
    } else {
        Show(data._reward, data, SentenceText(data));
    }
}

void GetUI::Show(REWARD_LIST slot, const RewardData& data, std::string_view text) {
    // Or-ed in, since a list comes here once for each line: a GOLD line after an AUTO_PLAY one
    // must leave `_auto` set.
    _auto |= data._reward == AUTO_PLAY;
    _fast |= data._reward == FAST;

    // Null for the other kinds, whose slot then shows its icon instead of a portrait.
    const HeroData* hero = data._reward == HERO ? DataManager::GetHeroData(data._heroID) : nullptr;
    if (HeroPortrait* portrait = _portrait[slot]) {
        portrait->Owner().SetActive(hero != nullptr);
        if (hero) portrait->Show(*hero);
    }
    _icon[slot]->SetActive(hero == nullptr);
    _icon[slot]->SetSprite(IconPath(data));
    _value[slot]->SetText(text);
    _rewardObj[slot]->SetActive(true);
}

void GetUI::Close() {
    if (std::exchange(_auto, false)) CoreHooks::Get().StartAutoPlay();
    if (std::exchange(_fast, false)) CoreHooks::Get().StartFastMode();
    // Taken out before the popup goes back to its pool, so that a callback which opens the same
    // popup again keeps the new callback it stores.
    const PopupCallback callback = std::exchange(_callback, {});
    PopupBase::Close();
    if (callback) callback(true);
}
