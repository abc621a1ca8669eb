/*
 * Resets, writes and reads the main section of the save. Layout pairs each key with its field once
 * and serves both the writer and the reader, so the two directions cannot drift apart. Loading
 * stops early for an unregistered player; otherwise it reads the fields, restores the timed items,
 * mends values that are out of range, and only then applies offline progress and refills tickets.
 * Timed items travel through a separate list, because their stored form differs from the one in
 * memory.
 */
#include <algorithm>

#include <fmt/format.h>

#include "state/player/PlayerState.h"
#include "state/player/Rules.h"
#include "state/save/Section.h"

namespace {

// Far beyond any player, and small enough for the battle's sums over a stage number to fit 32 bits.
constexpr int LAST_STAGE = 1'000'000;

// The saved form of a timed item. The way it was obtained is kept by name, so renaming a member of
// TIMER_ITEM_TYPE changes what old saves mean.
struct StoredTimer {
    TIMER_ITEM _index{};
    std::string _type;
    int _adCount = 0;
    int64_t _endTime = 0;
};

// One key for each member of an enumeration: "max_stage_normal", "max_stage_blaze", ...
template <class Enum>
void FieldPer(auto& section, std::string_view prefix, auto& values) {
    for (Enum member : EnumValues<Enum>()) {
        section.Field(fmt::format("{}{}", prefix, LowerEnumName(member)), values[member]);
    }
}

// Numbers the keys from 0: "scout_id_0" is the first slot.
void FieldPerSlot(auto& section, std::string_view prefix, auto& slots) {
    for (size_t slot = 0; slot < slots.size(); ++slot)
        section.Field(fmt::format("{}{}", prefix, slot), slots[slot]);
}

// The keys are the save format: a renamed key no longer finds its value in existing saves. The
// state is not const because the reader fills it through the same calls.
void Layout(auto& section, PlayerState& state, std::vector<StoredTimer>& timers) {
    Progress& progress = state._progress;
    Goals& goals = state._goals;
    Charges& charges = state._charges;

    section.Field("unregister", state._identity._unregister);
    section.Field("level", progress._level);
    section.Field("attendance", goals._attendance);
    section.Field("attendance_reward", goals._attendanceReward);
    section.Field("tutorial", goals._tutorial);
    section.Field("first_merge", goals._firstMerge);
    section.Field("first_merge_id", goals._firstMergeID);
    section.Field("daily_refill", charges._dailyRefill);
    section.Field("lv_reward", goals._lvReward);
    section.Field("daily_time", goals._dailyTime);
    // Two keys share one array: the first covers the counts of the missions, the second their
    // reward flags.
    section.Column("daily_mission_count", goals._dailyMission, &MissionCheck::_count);
    section.Column("daily_mission_reward", goals._dailyMission, &MissionCheck::_reward);
    section.Column("achievement_level", goals._achievement, &AchievementCheck::_level);
    section.Column("achievement_current", goals._achievement, &AchievementCheck::_current);
    section.Field("tutorial_list", goals._tutorialList);
    section.Field("stage", progress._stage);
    section.Field("hold_pos", state._identity._holdPos);
    section.Objects("timer_item", timers, [](auto& object, StoredTimer& timer) {
        object.Field("index", timer._index);
        object.Field("type", timer._type);
        object.Field("ad", timer._adCount);
        object.Field("end", timer._endTime);
    });
    FieldPer<ATTRIBUTE_TYPE>(section, "max_stage_", progress._maxStage);
    section.Field("discon_time", state._disconnectTime);
    section.Field("refill", charges._refillCount);
    section.Field("firstTime", progress._firstStageTime);
    section.Field("last", progress._lastStage);
    section.Field("lastTime", progress._lastStageTime);
    FieldPer<MONEY_TYPE>(section, "", state._wallet._money);
    FieldPer<ATTRIBUTE_TYPE>(section, "reinforce_", state._wallet._reinforceStone);
    section.Field("dash_count", charges._dashCount);
    section.Field("dash_time", charges._dashTime);
    section.Field("special_merge", progress._spMerge);
    section.Field("stage_type", progress._stageType);
    section.Field("reset_time", progress._resetTime);
    section.Field("saveTime", state._saveTime);
    section.Field("scout_time", charges._scoutResetTime);
    section.Field("scout_reset", charges._scoutResetCount);
    FieldPerSlot(section, "scout_id_", charges._scoutID);
    FieldPerSlot(section, "scout_complete_", charges._scoutComplete);
    FieldPerSlot(section, "scout_count_", charges._scoutCount);
    section.Field("scout_fail", charges._scoutFail);
    section.Field("boss_time", charges._bossTime);
    section.Field("boss_count", charges._bossCount);
    section.Field("boss_stage", progress._bossStage);
}

// Keeps an offer whose hero is still in the tables and draws a new one for the rest. This serves a
// new player, who has no offers yet, as well as a save that names a removed hero. If nothing can
// be drawn, the slot is left without a hero.
void DrawMissingOffers(Charges& charges) {
    for (std::string& id : charges._scoutID) {
        if (DataManager::GetHeroData(id)) continue;
        const HeroData* drawn = DataManager::GetNoScoutNormalHeroData();
        id = drawn ? drawn->_id : "";
    }
}

void Mend(Progress& progress) {
    KeepAtLeast(progress._level, 1);
    // The stage type indexes the per-element arrays, so a number outside the enumeration must not
    // get past this point.
    KeepWithin(progress._stageType, ATTRIBUTE_TYPE::NORMAL, ATTRIBUTE_TYPE::BOLT, ATTRIBUTE_TYPE::NORMAL);
    KeepWithin(progress._stage, 1, LAST_STAGE, 1);
    KeepWithin(progress._lastStage, 1, LAST_STAGE, 1);
    // A record below 1 must not remain, because Progress::Derive divides by it.
    for (int& stage : progress._maxStage) KeepWithin(stage, 1, LAST_STAGE, 1);
    for (int& level : progress._bossStage) KeepWithin(level, 1, LAST_STAGE, 1);
}

void Mend(Wallet& wallet) {
    for (int& amount : wallet._money) KeepAtLeast(amount, 0);
    for (int& stones : wallet._reinforceStone) KeepAtLeast(stones, 0);
}

void Mend(Charges& charges) {
    // The list holds pointers, since the loop has to change the fields themselves and not copies
    // of them.
    for (int* count : {&charges._refillCount, &charges._dailyRefill, &charges._dashCount, &charges._bossCount,
                       &charges._scoutResetCount}) {
        KeepAtLeast(*count, 0);
    }
    DrawMissingOffers(charges);
}

void Mend(Goals& goals) {
    // TUTORIAL_END stands for a finished tutorial. It is a valid step here, though not an index
    // into _tutorialList, whose last slot is one lower.
    goals._tutorial = std::clamp(goals._tutorial, 1, Goals::TUTORIAL_END);
    goals._tutorialList[0] = 0;
    KeepWithin(goals._attendance, 0, UserManager::ATTENDANCE_DAYS, 0);
}

}  // namespace

void UserManager::InitDefault() {
    const int64_t now = rules::Now();
    const int64_t fetched = rules::FetchedServerTime();

    // The identity is reset field by field, because the nickname and the review flag are meant to
    // survive. The wallet, progress and goals are replaced whole.
    _state._identity._unregister = false;
    _state._identity._holdPos = false;
    _state._wallet = {};
    _state._progress = {};
    _state._goals = {};
    // Rounds down to the start of the day: 200000 % 86400 is 27200, which leaves 172800, exactly
    // two days.
    _state._goals._dailyTime = fetched - fetched % rules::DAY;
    _state._disconnectTime = fetched;
    _state._saveTime = 0;
    // Each timed item ends at this moment, so none is running. Its other members take their
    // defaults: no ads watched, and type AD.
    for (auto& slot : _state._timerItem) slot = TimerItemData{._endTime = now};

    // The assignment yields the member itself, so the lines below write straight into the state.
    Charges& charges = _state._charges = {};
    charges._dailyRefill = Saturate(rules::Tuning("daily_refill")._value);
    charges._dashTime = charges._scoutResetTime = charges._bossTime = now;
    // Has to follow the reset above, which clears the scout slots.
    DrawMissingOffers(charges);
}

std::string UserManager::SaveDefault() {
    std::vector<StoredTimer> timers;
    for (TIMER_ITEM item : EnumValues<TIMER_ITEM>()) {
        // GetTimerItem fills a slot that is still empty, so the save gets an entry for every item.
        const TimerItemData& timer = GetTimerItem(item);
        timers.push_back({item, std::string(EnumName(timer._currentType)), timer._adCount, timer._endTime});
    }

    SectionWriter section;
    Layout(section, _state, timers);
    // Written outside Layout because loading treats it differently: it is read only if the key
    // exists.
    section.Field("review", _state._identity._review);
    return section.Text();
}

// Returns false for text that cannot be read and for an unregistered player. In both cases no
// offline progress is applied.
bool UserManager::LoadDefault(std::string_view text) {
    SectionReader section(text);
    if (!section) return false;

    // Read ahead of the rest, so that an unregistered player is turned away before Layout
    // overwrites the other fields. Layout reads the same key again, with the same result.
    section.Field("unregister", _state._identity._unregister);
    if (GetUnregister()) {
        ShowFatalMessage("unregister");
        return false;
    }

    std::vector<StoredTimer> timers;
    Layout(section, _state, timers);
    // A save without this key leaves the current flag as it is.
    if (section.Has("review")) section.Field("review", _state._identity._review);
    for (const StoredTimer& timer : timers) {
        // The index comes from the save. A number that names no item is skipped, as it would reach
        // outside _timerItem.
        if (EnumName(timer._index).empty()) continue;
        // An unknown name falls back to AD, which keeps the remaining time instead of dropping the
        // item.
        const auto type = ParseEnum<TIMER_ITEM_TYPE>(timer._type).value_or(TIMER_ITEM_TYPE::AD);
        _state._timerItem[timer._index] = TimerItemData{timer._adCount, type, timer._endTime};
    }
    // Mending comes before the two calls below, so that they work from values within range.
    Mend(_state._progress);
    Mend(_state._goals);
    Mend(_state._wallet);
    Mend(_state._charges);

    ApplyOfflineProgress();
    RefillTickets();
    return true;
}
