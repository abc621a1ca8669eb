#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/Callbacks.h"
#include "state/player/Records.h"
#include "state/save/SaveFile.h"

struct PlayerState;

// Everything that the player owns and has reached, and its way to and from the save.
//
// An operation changes memory and returns: whoever changes something worth keeping calls Save or
// SaveServer afterwards. Sums saturate instead of overflowing. A `Use...` that returns a flag spends
// all or nothing. An index out of range reads as nothing and is ignored on writing. Times are
// seconds of the game clock, and "now" is ServerManager::GetNetworkTime(true).
//
// The data is in player/PlayerState.h; each heading below names the file with its definitions.
class UserManager {
public:
    static constexpr int MAX_HERO_LEVEL = 10;  // A kind above this level is a special hero.
    static constexpr int MAX_REWARD_LEVEL = 500;
    static constexpr int ATTENDANCE_DAYS = 7;
    static constexpr int SCOUT_SLOTS = 2;
    static constexpr int ADD_ON_SLOTS = 2;
    static constexpr int PACK_COUNT = 4;  // Starter packs, and as many time packs.
    static constexpr int MAX_DRINK_STAR = 4;
    static constexpr int64_t HALF_HOUR = 1800;             // The wait between two returns.
    static constexpr int64_t MAX_BACKGROUND_TIME = 86400;  // The most offline time that counts.
    static constexpr const char* SAVE_FILE = SaveFile::NAME;

    // Identity and preferences: player/Identity.cpp

    static void SetNickName(std::string name);
    static const std::string& GetNickName();
    // A display name for a player who has not chosen one.
    static std::string RandomName();
    // Marks the account as deleted. The next SaveServer is then the last save of any kind.
    static void SetUnregister(bool value);
    static bool GetUnregister();
    // Whether the player has been asked for a store review.
    static void SetReview(bool asked);
    static bool GetReview();
    // Whether special heroes are pinned to their places on the field.
    static void SetHoldPos(bool hold);
    static bool GetHoldPos();

    // Currencies and reinforcement stones: player/Wallet.cpp

    static void AddMoney(MONEY_TYPE type, int value);
    static bool UseMoney(MONEY_TYPE type, int value);
    static void SetMoney(MONEY_TYPE type, int value);
    static int GetMoney(MONEY_TYPE type);
    static void AddStone(ATTRIBUTE_TYPE type, int value);
    static bool UseStone(ATTRIBUTE_TYPE type, int value);
    static void SetStone(ATTRIBUTE_TYPE type, int value);
    static int GetStone(ATTRIBUTE_TYPE type);
    // Credits a reward that means the same wherever it is won: a currency, tickets, refills, seconds
    // of a timed item, or the basic energy drink. It grants nothing and returns false for heroes and
    // stones, where the giver decides which. Switching a timed item on is left to the caller too.
    static bool GrantReward(REWARD_LIST kind, int value);

    // Stages and player level: player/Progress.cpp

    // Enters a stage, which proves the one before it cleared.
    static void SetStage(int stage);
    static int GetStage();
    // Records the current element's highest cleared stage, with all that follows from it.
    static void SetMaxStage(int stage);
    static int GetMaxStage(ATTRIBUTE_TYPE type);
    // The element of the map being played.
    static void SetStageType(ATTRIBUTE_TYPE type);
    static ATTRIBUTE_TYPE GetStageType();
    // The current stage as a fraction of the highest cleared one, as of the last SetStage.
    static float GetProgressPercent();
    // The factor on a return's payout, as of the last SetStage.
    static float GetResetReward();
    // Never lowers the level.
    static void SetLevel(int level);
    static int GetLevel();
    // Notes that the player has just returned to an earlier stage.
    static void SetResetTime();
    static int64_t GetResetTime();
    static bool AvailableReset();
    // Negative once a return is allowed.
    static int64_t RemainResetTime();
    // Both keep the best clear time: of stage 1, and of the newest stage.
    static void SetFirstStageTime(float time);
    static void SetLastStageTime(int stage, float time);
    static float GetFirstStageTime();
    static float GetLastStageTime();
    static float GetAverageTime();
    // Keeps the best daily-boss level of an element.
    static void SetBossStage(ATTRIBUTE_TYPE type, int value);
    static int GetBossStage(ATTRIBUTE_TYPE type);
    // Ordinary level-10 heroes made since the last "normal_special" one.
    static void AddSpecialMerge(int add);
    static void ResetSpecialMerge();
    static int GetSpecialMerge();
    // Reports every game-services achievement that the state has earned.
    static void CheckSystemAchievement();

    // Tutorial, attendance, level rewards, missions and achievements: player/Goals.cpp

    static int GetTutorial();
    static TUTORIAL_LIST GetCurrentTutorial();
    static bool TutorialComplete();
    static void NextTutorial();
    // A step's counter stops at the step's target, and Set never lowers it.
    static void AddTutorialList(TUTORIAL_LIST list, int value);
    static void SetTutorialList(TUTORIAL_LIST list, int value);
    static int GetTutorialList(TUTORIAL_LIST list);
    // The first special hero, merged during the tutorial.
    static void SetFirstMerge(bool value);
    static bool GetFirstMerge();
    static void SetFirstMergeID(std::string id);
    static const std::string& GetFirstMergeID();

    // Moves on to the next attendance day, whose reward is then still to be taken.
    static void CheckAttendance();
    // 1 to 7, or 0 before the first check.
    static int GetAttendance();
    static void SetAttendanceReward(bool taken);
    static bool GetAttendanceReward();
    // Whether a player level's reward is taken. A level without a reward counts as taken.
    static void SetrewardComplete(int level, bool value);
    static bool GetRewardComplete(int level);

    // The midnight that began the day of the last daily reset.
    static void SetDailyTime(int64_t time);
    static int64_t GetDailyTime();
    static void ResetDailyMission();
    static void AddDailyMission(DAILY_MISSION mission, int value);
    // Counts one event towards a mission, unless it is complete.
    static void CountDailyMission(DAILY_MISSION mission);
    static int GetDailyMissionCount(DAILY_MISSION mission);
    static void SetDailyMissionReward(DAILY_MISSION mission, bool taken);
    static bool GetDailyMissionReward(DAILY_MISSION mission);
    static bool MissionIsComplete(DAILY_MISSION mission);

    static void AddAchievementValue(ACHIEVEMENT achievement, int value);
    static void SetAchievementValue(ACHIEVEMENT achievement, int value);
    static int GetAchievementValue(ACHIEVEMENT achievement);
    // The level is the number of steps claimed.
    static void AddAchievementLevel(ACHIEVEMENT achievement);
    static int GetAchievementLevel(ACHIEVEMENT achievement);

    // Refills, dashes, recruitment and boss tickets: player/Charges.cpp

    // Stored hero creations. The caller keeps them within GetMaxRefillCount.
    static void AddRefillCount(int refill);
    static void SetRefillCount(int refill);
    static int GetRefillCount();
    // Creations left today at the quick refill time.
    static void AddDailyRefill(int value);
    static void SetDailyRefill(int value);
    static void UseDailyRefill(int value);
    static int GetDailyRefill();
    static bool HasDailyRefill();

    // One charge has regenerated, and the next starts now.
    static void AddDashCount();
    // One charge more, whatever `count` is; the running recharge goes on.
    static void IncreaseDashCount(int count);
    static bool UseDashCount();
    static int GetDashCount();
    // When the running recharge started.
    static int64_t GetDashTime();

    // Tickets that redraw the recruitment offers, and the time that the next is counted from.
    static void AddScoutReset(int value);
    static void SetScoutReset(int value);
    static int GetScoutReset();
    static void SetScoutResetTime(int64_t time);
    static int64_t GetScoutResetTime();
    // A recruitment slot: the hero on offer, whether it has been won, and the free tries left.
    static void SetScoutID(int index, std::string id);
    static std::string GetScoutID(int index);
    static void SetScoutComplete(int index, bool value);
    static bool GetScoutComplete(int index);
    static void SetScoutCount(int index, int value);
    static int GetScoutCount(int index);
    // Failed tries since the last win.
    static void AddScoutFail(int value);
    static void ResetScoutFail();
    static int GetScoutFail();

    // Boss tickets, and the time that the next is counted from.
    static void AddBossCount(int value);
    static void SetBossCount(int value);
    static int GetBossCount();
    static void SetBossTime(int64_t time);
    static int64_t GetBossTime();

    // Timed items, purchases and mail: player/Purchases.cpp
    // Adding seconds lengthens a period that still runs, and starts one that has ended from now.
    // The Remain... operations are negative once the period is over.

    // The record itself: its advert count and kind are the caller's to change.
    static TimerItemData& GetTimerItem(TIMER_ITEM item);
    static void AddTimerItem(TIMER_ITEM item, int64_t time);
    static int64_t GetTimerItemEnd(TIMER_ITEM item);
    // Never negative.
    static int64_t GetTimerItemRemainTime(TIMER_ITEM item);

    // The five packages that deliver something every day until their end.
    static void AddGemBoxTicket(int64_t time);
    static void SetGemBoxTicket(int64_t end);
    static int64_t GetGemBoxTicket();
    static int64_t RemainGemBoxTicket();
    static void AddBigBoxTicket(int64_t time);
    static void SetBigBoxTicket(int64_t end);
    static int64_t GetBigBoxTicket();
    static int64_t RemainBigBoxTicket();
    static void AddAutoBoxTicket(int64_t time);
    static void SetAutoBoxTicket(int64_t end);
    static int64_t GetAutoBoxTicket();
    static int64_t RemainAutoBoxTicket();
    static void AddHeroBoxTicket(int64_t time);
    static void SetHeroBoxTicket(int64_t end);
    static int64_t GetHeroBoxTicket();
    static int64_t RemainHeroBoxTicket();
    static void AddFastTicket(int64_t time);
    static void SetFastTicket(int64_t end);
    static int64_t GetFastTicket();
    static int64_t RemainFastTicket();

    // Lengthens the advert pass by `time` seconds.
    static void SetAdRewardTime(int64_t time);
    static int64_t GetAdRewardTime();
    static int64_t RemainADRewardTime();
    static void SetAdRewardUnlimited(bool value);
    static bool GetAdRewardUnlimited();
    // Whether advert rewards come without the advert: the pass is unlimited or still runs.
    static bool HasAdPass();

    // Whether a pack has been bought.
    static void SetStarterPack(int index, bool bought);
    static bool GetStarterPack(int index);
    static void SetTimePack(int index, bool bought);
    static bool GetTimePack(int index);
    // The end of the time packs' sale.
    static void SetTimePackTime(int64_t end);
    static int64_t GetTimePackTime();
    // Whether the shop has something on sale for a limited time, and for how many seconds more.
    static bool IsShopTime();
    static int64_t GetShopTime();
    // The products bought at least once, which have lost their first-purchase bonus.
    static void AddShopGemPurchased(const std::string& productID);
    static bool IsShopGemPurchased(std::string_view productID);

    // Does nothing while four offers are listed.
    static void AddLegendOffer(std::string id);
    static void RemoveLegendOffer(const LegendOffer& offer);
    static const std::vector<LegendOffer>& GetLegendOffer();

    static void AddMail(std::string title, REWARD_LIST reward, int value);
    // Removes the oldest mail equal to this one. False when there is none: it was claimed before.
    static bool RemoveMail(const MailData& mail);
    // Oldest first.
    static const std::vector<MailData>& GetMail();

    // The collection, the teams and the heroes waiting to be placed: player/Roster.cpp

    static void AddUserHero(const HeroData* data, int star);
    // Takes copies away, but not below none.
    static void RemoveUserHero(std::string_view id, int star, int value = 1);
    // Null for a kind never owned. The hero screens change levels, flags and copies through the
    // pointer, which is good until the next load or Clear.
    static UserHeroData* GetUserHero(std::string_view id);
    // Every kind ever owned, in the order of discovery.
    static std::deque<UserHeroData>& GetUserHero();
    // How many kinds of this data level have ever been owned.
    static int GetHeroCount(int lv);

    // The special heroes that belong on the field.
    static const std::vector<SelectHeroData>& GetTeam();
    static void ClearTeam();
    static void AddTeam(SelectHeroData member);
    static const std::vector<SelectHeroData>& GetBossTeam();
    static void ClearBossTeam();
    static void AddBossTeam(SelectHeroData member);
    static void RemoveBossTeam(SelectHeroData member);

    // Queues a hero that has been won, and saves: it is the player's before it is revealed.
    static void AddScoutHero(const HeroData* data);
    static int GetScountHeroCount();
    // The normal heroes among them, each of which has a normal slot on the field waiting for it.
    static int GetWaitingNormalCount();
    static bool CallScoutExist();
    // Puts each queued hero on the field, or a special one without room there into the collection,
    // and saves.
    static void CallScoutHero();

    // Forge: player/Forge.cpp. `money` is the track: FLASK or GEM.

    static int GetForgeLevel(FORGE_TYPE type, MONEY_TYPE money);
    // Does nothing at the track's maximum.
    static void AddForgeLevel(FORGE_TYPE type, MONEY_TYPE money, int level);
    // An upgrade's default with the levels of both tracks added, or for a time taken off.
    static float GetForgeValue(FORGE_TYPE type);
    // The same after one more level of the flask track.
    static float GetNextForgeValue(FORGE_TYPE type);
    // The percent that OFFLINE_SPEED or OFFLINE_EFFICIENCY stands at.
    static int GetOfflinePercent(FORGE_TYPE type);
    // Recomputes the values below from the levels.
    static void ResetForgeVar();
    static int GetMaxNormalSlot();
    static int GetMaxSpecialSlot();
    static int GetMaxRefillCount();
    // Seconds per refill: the forge's while today's quick refills last, then the slow time.
    static float GetRefillTime();
    static int GetHighCreate();
    static int GetMergePlus();
    static int GetDashMax();
    static int64_t GetDashCoolTime();
    static float GetAutoRefillTime();
    static float GetAutoMergeTime();
    static int GetStartStage();

    // Energy drinks (stars 1 to 4), barriers and their add-ons: player/Equipment.cpp

    // The first drink of a kind also opens its level 1.
    static void AddEnergyDrink(ATTRIBUTE_TYPE attribute, UPGRADE_TYPE upgrade, int star, int count = 1);
    // Trades drinks for a level, when there are enough. The caller minds the maximum level.
    static void AddEnergyDrinkLevel(ATTRIBUTE_TYPE attribute, UPGRADE_TYPE upgrade, int star);
    static int GetEnergyDrinkLevel(ATTRIBUTE_TYPE attribute, UPGRADE_TYPE upgrade, int star);
    static int GetEnergyDrinkCount(ATTRIBUTE_TYPE attribute, UPGRADE_TYPE upgrade, int star);

    static void AddBarrierLevel(BARRIER_TYPE type);
    // 0 for a barrier not owned.
    static int GetBarrierLevel(BARRIER_TYPE type);
    static void SetBarrier(BARRIER_TYPE type);
    static BARRIER_TYPE GetBarrierType();
    static void SetAddOnOpen(int index, bool value);
    static bool IsAddOnOpen(int index);
    static void AddOnLvUp(int index, int value);
    static int GetAddOnLv(int index);

    // Time away from the game: player/Offline.cpp

    static void SetDisconnectTime(int64_t time);
    static int64_t GetDisconnectTime();
    // Seconds since the game was left, from 0 to MAX_BACKGROUND_TIME.
    static int64_t GetBackgroundPlayTime();
    // The same for a clock that runs at `speed` percent.
    static int64_t GetBackgroundPlayTime(int speed);
    // Worked out by the load.
    static OfflineReward& GetOfflineReward();

    // Saving and loading: save/Persistence.cpp
    // Nothing is saved before a load has succeeded, from Clear until the next one, or once the account
    // is deleted: what is in memory then is not the player's.

    // A player has been loaded, who may be saved.
    static bool HasPlayer();
    // Writes the local file.
    static void Save();
    // Writes the backend's copy behind the loading overlay and calls back when it is confirmed, or at
    // once when there is nothing to save. `refused` is called instead when the backend turns it down.
    static void SaveServer(SaveCallback callback = {}, SaveCallback refused = {});
    // Tells the player that their progress cannot be saved because the disk refuses it, the first time
    // that a save fails so.
    static void TellUnsaved();
    // Fetches the server's time, then loads.
    static void Initialize(InitCallback callback);
    // Loads the newer of the local and the backend's copy. It calls back only when the game can be
    // played: for a deleted account or a damaged table it shows a message that quits.
    static void Load(InitCallback callback);
    // Applies the staged sections. False when the game cannot be played.
    static bool Load();
    // Loads the backend's copy, whatever its age.
    static void LoadServer(ServerCallback callback);
    // Stages the field as the local file has it, for the way back from a boss fight.
    static void LoadPlay();
    // Rebuilds the field when the play scene opens, then writes the backend's copy.
    static void HeroLoading();
    // Forgets the player, before another one is loaded.
    static void Clear();
    // Stages one section's text for the next load.
    static void SetSaveDic(const std::string& key, std::string value);
    // The sections as a save would write them now. There is no "play" until there has been a field.
    static SaveSections GetSections();
    // The sections of a player who has never played, so without "play". The state is left alone.
    static SaveSections GetNewPlayerSections();

    // The sections: save/DefaultSection.cpp, save/HeroSections.cpp, save/ItemSections.cpp
    // Init... gives a new player's values. Load... changes nothing and returns false when its text is
    // not a JSON object.

    static void InitDefault();
    static std::string SaveDefault();
    // Also false for a deleted account, of which only the mark is taken.
    static bool LoadDefault(std::string_view text);
    static std::string SaveHero();
    static bool LoadHero(std::string_view text);
    static std::string SavePlayHero();
    static bool LoadPlayHero(std::string_view text);
    static void InitScout();
    static std::string SaveScout();
    static bool LoadScout(std::string_view text);
    static void InitForge();
    static std::string SaveForge();
    static bool LoadForge(std::string_view text);
    static void InitEnergyDrink();
    static std::string SaveEnergyDrink();
    static bool LoadEnergyDrink(std::string_view text);
    static void InitBarrier();
    static std::string SaveBarrier();
    static bool LoadBarrier(std::string_view text);
    static void InitShop();
    static std::string SaveShop();
    static bool LoadShop(std::string_view text);
    static void InitMail();
    static std::string SaveMail();
    static bool LoadMail(std::string_view text);

private:
    static void UnlockSystemAchievement(const std::string& name);
    static void ApplyOfflineProgress();
    static void RefillTickets();
    static void ResetState();
    // A message that ends the game, however it is closed.
    static void ShowFatalMessage(const std::string& message);

    static PlayerState _state;
};
