/*
 * Provides the shared setup for tests of the player's saved state, with a file system that fails
 * on request, a backend that keeps data in the test object and a recorder of event names. Backend
 * answers are queued and run only in Settle, so a request stays open until a helper settles it.
 * StartGame loads the state, PlayForAWhile fills it with telling values, and the save helpers
 * write it out to the backend or the disk. Time moves through Pass, which also tells the server
 * manager.
 */
#include "state/PlayerTest.h"

#include "backend/client/Client.h"
#include "desktop/services/LoggedAnalytics.h"
#include "platform/Engine.h"

namespace {

// Counts the calls that change the disk and lets a chosen one fail. Reads are not overridden, so
// they neither count nor fail.
class FailingDisk : public MemoryFileSystem {
public:
    FailingDisk(int failingCall, bool staysDown) : _failingCall(failingCall), _staysDown(staysDown) {}

    bool Write(const std::string& path, std::string_view bytes) override {
        // Asked once, so a write counts as one call. When it fails, half of the bytes still land:
        // a text of 10 bytes leaves 5, as after a crash in the middle of a write.
        const bool works = Works();
        return MemoryFileSystem::Write(path, works ? bytes : bytes.substr(0, bytes.size() / 2)) && works;
    }
    bool Flush(const std::string& path) override { return Works() && MemoryFileSystem::Flush(path); }
    bool Rename(const std::string& from, const std::string& to) override {
        return Works() && MemoryFileSystem::Rename(from, to);
    }
    bool Remove(const std::string& path) override { return Works() && MemoryFileSystem::Remove(path); }
    bool MakeFolder(const std::string&) override { return Works(); }

    bool HasFailed() const { return _calls >= _failingCall; }
    // The counter is raised before it is compared, so it never equals 0 and no later call is
    // chosen. The second flag must go too, since HasFailed is true from here on.
    void Repair() {
        _failingCall = 0;
        _staysDown = false;
    }

private:
    // Counting comes first, so the calls are numbered from 1. With 3 as the failing call, 1 and 2
    // work and 3 fails, while 4 and later ones work unless the disk stays down.
    bool Works() { return ++_calls != _failingCall && !(_staysDown && HasFailed()); }

    int _calls = 0;
    int _failingCall;
    bool _staysDown;
};

}  // namespace

class PlayerTest::OpenBackend : public backend::Client {
public:
    explicit OpenBackend(PlayerTest& test) : Client({}), _test(test) {}

    void GetTime(Reply<std::chrono::sys_seconds> reply) override {
        // The clock is read when the answer runs, not when the question is asked.
        Later([=] { reply.success(std::chrono::floor<std::chrono::seconds>(Clock::Get().Now())); });
    }
    void SetPlayerData(const Texts& data, Reply<> reply) override {
        // Merges by key, so entries that are not sent keep their old text. The data is stored at
        // once and just the reply waits.
        for (const auto& [key, text] : data) _test._cloud[key] = text;
        Later(reply.success);
    }
    void GetPlayerData(const std::vector<std::string>&, Reply<Texts> reply) override {
        // Returns everything, whichever keys were asked for. The copy is made at the request, so a
        // later write does not change an answer that is still queued.
        Later([reply, data = _test._cloud] { reply.success(data); });
    }
    // Stores the value but sends no reply, so callers must not wait for one.
    void SetStatistic(const std::string& name, int value, Reply<>) override { _test._ranks[name] = value; }

private:
    void Later(std::function<void()> answer) { _test._answers.push_back(std::move(answer)); }

    PlayerTest& _test;
};

class PlayerTest::EventRecorder : public desktop::LoggedAnalytics {
public:
    explicit EventRecorder(PlayerTest& test) : _test(test) {}
    void LogEvent(const std::string& name, const Parameters&) override { _test._events.push_back(name); }

private:
    PlayerTest& _test;
};

PlayerTest::PlayerTest() : _field(StateHooks::Install(std::make_unique<FakeStateHooks>())) {
    BecomePhone();
    _gameServices->signedIn = true;
    // Cleared because the next line replaces the backend it pointed to.
    _backend = nullptr;
    Backend::Install(std::make_unique<OpenBackend>(*this));
    Analytics::Install(std::make_unique<EventRecorder>(*this));
}

// Initialization starts inside the callback of the load, so the result is true only if both steps
// were answered while settling.
bool PlayerTest::StartGame() {
    User::Clear();
    bool ready = false;
    ServerManager::LoadData([&] { User::Initialize([&] { ready = true; }); });
    Settle();
    return ready;
}

// Gives the saved fields values that can be told apart, mostly by raising n for each one. A field
// that is lost or swapped on the way through a save then shows up in a comparison.
void PlayerTest::PlayForAWhile() {
    Pass(DAY);
    User::HeroLoading();
    Settle();

    int n = 100;
    for (MONEY_TYPE money : EnumValues<MONEY_TYPE>()) User::AddMoney(money, ++n);
    for (ATTRIBUTE_TYPE element : EnumValues<ATTRIBUTE_TYPE>()) {
        User::AddStone(element, ++n);
        User::SetStageType(element);
        User::SetStage(++n);
        // Adds the index, so the element with index 3 gets 5 and no two elements share a value.
        User::SetBossStage(element, 2 + Index(element));
    }
    User::SetStage(40);
    User::SetResetTime();
    User::SetFirstStageTime(12.3f);
    User::SetLastStageTime(114, 45.6f);
    User::AddSpecialMerge(++n);
    User::SetReview(true);
    User::SetHoldPos(true);

    User::NextTutorial();
    User::AddTutorialList(TUTORIAL_LIST::CREATE_HERO, 1);
    User::SetFirstMerge(true);
    User::SetFirstMergeID("veteran_2");
    User::CheckAttendance();
    User::SetAttendanceReward(true);
    User::SetrewardComplete(User::MAX_REWARD_LEVEL, true);
    // Whole-number division rounds down to the start of the day.
    User::SetDailyTime(Now() / DAY * DAY);
    User::AddDailyMission(DAILY_MISSION::RESET, 1);
    User::SetDailyMissionReward(DAILY_MISSION::RESET, true);
    User::AddAchievementValue(ACHIEVEMENT::SPECIAL_LEVEL, ++n);
    User::AddAchievementLevel(ACHIEVEMENT::MERGE);

    User::SetRefillCount(4);
    User::UseDailyRefill(9);
    User::UseDashCount();
    User::SetScoutReset(1);
    User::SetScoutResetTime(Now() - 5);
    User::SetScoutID(1, "legend_3");
    User::SetScoutComplete(1, true);
    User::SetScoutCount(0, 1);
    User::AddScoutFail(6);
    User::SetBossCount(2);
    User::SetBossTime(Now() - 6);

    User::GetTimerItem(TIMER_ITEM::FAST) = {2, TIMER_ITEM_TYPE::IAP, Now() + HOUR};
    // These setters share one signature, so a loop can call them, each with its own number.
    for (auto add : {User::AddGemBoxTicket, User::AddBigBoxTicket, User::AddAutoBoxTicket,
                     User::AddHeroBoxTicket, User::AddFastTicket, User::SetAdRewardTime}) {
        add(++n);
    }
    User::SetAdRewardUnlimited(true);
    User::SetStarterPack(1, true);
    User::SetTimePack(3, true);
    User::AddShopGemPurchased("gem_1");
    // Quotes and letters outside ASCII test the escaping in the save.
    User::AddMail("선물 \"1\"", REWARD_LIST::DNA, 12);

    const HeroData* legend = DataManager::GetHeroData("legend_1");
    _field.DropNewHero(legend->_id);
    // Overwrites the hero just dropped, so that star and position are exact and include a negative
    // coordinate.
    _field.heroes.back() = {legend->_id, 7, {-1.1f, 0, 2.7f}};
    UserHeroData& owned = *User::GetUserHero(legend->_id);
    owned._count[7] = 2;
    owned._lock = owned._battle = true;
    owned._upgrade = {._level = 31, ._teamLevel = 3, ._upgradeDic = {10, 11, 12, 13, 14, 15, 16}};
    User::AddTeam({legend, 7});
    User::AddBossTeam({legend, 4});
    User::AddScoutHero(DataManager::GetHeroData("hero_3"));

    User::AddForgeLevel(FORGE_TYPE::NORMAL_SLOT, MONEY_TYPE::FLASK, 2);
    User::AddForgeLevel(FORGE_TYPE::OFFLINE_EFFICIENCY, MONEY_TYPE::GEM, 3);
    User::AddEnergyDrink(ATTRIBUTE_TYPE::FROST, UPGRADE_TYPE::HP, 4, 5);
    User::AddBarrierLevel(BARRIER_TYPE::TESLA);
    User::SetBarrier(BARRIER_TYPE::TESLA);
    User::SetAddOnOpen(1, true);
    User::AddOnLvUp(1, 7);
}

void PlayerTest::Own(const std::string& heroID) {
    const HeroData* kind = DataManager::GetHeroData(heroID);
    User::AddUserHero(kind, kind->_star);
}

void PlayerTest::LoadDefaultWith(const Json& changes) {
    Json section = Json::parse(User::SaveDefault());
    // Each key in the changes replaces its whole value, while the other keys keep what the current
    // state saved.
    section.update(changes);
    EXPECT_TRUE(User::LoadDefault(section.dump()));
}

void PlayerTest::Retune(std::string_view name, float min, float value) {
    // Edits the loaded table row in place, so every later reader of that row sees the new numbers.
    auto& row = const_cast<EtcData&>(*DataManager::GetEtcData(name));
    row._min = min;
    row._value = value;
}

void PlayerTest::Pass(int64_t seconds) {
    // The clock has to move first, because the backend takes its answer from it. Settling then
    // delivers that time.
    _clock.Advance(static_cast<double>(seconds));
    ServerManager::LoadTime(true, {});
    Settle();
}

void PlayerTest::Settle() {
    // An answer may queue further ones, and the loop runs those too. It is removed after its call,
    // so the function is not destroyed while it is still running.
    for (; !_answers.empty(); _answers.pop_front()) _answers.front()();
}

bool PlayerTest::SaveToBackend() {
    bool answered = false;
    User::SaveServer([&] { answered = true; });
    Settle();
    return answered;
}

bool PlayerTest::SaveWhileTheDiskFails(int call, bool staysDown) {
    auto failing = std::make_unique<FailingDisk>(call, staysDown);
    // Copies the present files before the old file system is replaced, so the save starts from the
    // same disk contents.
    failing->files = dynamic_cast<MemoryFileSystem&>(FileSystem::Get()).files;
    FailingDisk& disk = FileSystem::Install(std::move(failing));
    User::Save();
    // Read before the repair, which would make HasFailed true in any case. A false result means
    // that the save needed fewer calls than the chosen number.
    const bool failed = disk.HasFailed();
    // The repaired disk stays installed with whatever the failed save left on it, ready for the
    // next load.
    disk.Repair();
    return failed;
}

void PlayerTest::DeleteSaveFile() {
    FileSystem::Get().Remove(Util::PathForDocumentsFile(User::SAVE_FILE));
}

bool PlayerTest::BackKeyQuits() {
    RunFor(1);
    // Makes sure that the quit reported below comes from the key.
    EXPECT_FALSE(Engine::HasQuit());
    PressBack();
    return Engine::HasQuit();
}

std::vector<std::string> PlayerTest::FieldIds() const {
    std::vector<std::string> ids;
    for (const FieldHero& hero : _field.heroes) ids.push_back(hero._id);
    return ids;
}

std::vector<std::string> PlayerTest::Achievements() const {
    std::vector<std::string> names;
    // Lists each achievement that has an entry, whatever its percentage.
    for (const auto& [name, percent] : _gameServices->progress) names.push_back(name);
    return names;
}
