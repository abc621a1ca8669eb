/*
 * Follows the player's sections between memory, the encrypted file and the backend, and checks
 * which copy wins, when nothing may be written, and what survives a failure. `StartGame` forgets
 * the player and merges the file with `_cloud`; `User::Save` writes the file, and `SaveToBackend`
 * or `SaveServer` the backend. Backend answers wait until `Settle` delivers them, so a test can
 * act while a request is still open.
 */
#include "platform/Resources.h"
#include "state/PlayerTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

using Persistence = PlayerTest;

// A copy that can be told from the other by its coins and by the title of its mail.
SaveSections Copy(int mark, int64_t saveTime) {
    // The JSON library turns a list of pairs that start with a string into an object. The title is
    // a list holding one entry, for one mail.
    return {{"default", Json{{"coin", mark}, {"saveTime", saveTime}}.dump()},
            {"mail", Json{{"title", {std::to_string(mark)}}}.dump()}};
}

SaveSections With(SaveSections copy, const std::string& name, const char* text) {
    // Null removes the section, while an empty text leaves it there but damaged.
    if (text) {
        copy[name] = text;
    } else {
        copy.erase(name);
    }
    return copy;
}

TEST_F(Persistence, ARichStateSurvivesTheFileAndTheBackend) {
    ASSERT_TRUE(StartGame());
    PlayForAWhile();
    User::Save();
    SaveToBackend();
    const SaveSections saved = User::GetSections();
    EXPECT_EQ(SaveFile::Read(), saved);
    EXPECT_EQ(_cloud, saved);
    // Derived from the forge levels, so it shows that they take effect again and are not merely
    // stored.
    const int slots = User::GetMaxNormalSlot();

    const auto expectRestored = [&] {
        ASSERT_TRUE(StartGame());
        User::HeroLoading();
        EXPECT_EQ(User::GetSections(), saved);
        EXPECT_EQ(User::GetMaxNormalSlot(), slots);
        Settle();
    };
    // The first round has only the file to load from, and it fills the backend again on the way.
    // The second depends on that, having no file.
    _cloud.clear();
    expectRestored();
    DeleteSaveFile();
    expectRestored();
}

TEST_F(Persistence, TheNewerCopyWinsAndTheOtherFillsItsGaps) {
    // The marks serve as coins and as mail titles, so the expected numbers name the copy that each
    // section came from. 0 is what a new player has.
    constexpr int NEITHER = 0, LOCAL = 1, CLOUD = 2;
    struct Case {
        const char* name;
        SaveSections local, cloud;
        int coins, mail;
    };
    // The later `saveTime` wins, and the file wins a tie. Missing or damaged sections are then
    // taken from the other copy one by one: local 9 without mail against backend 5 gives the
    // file's coins and the backend's mail. A copy with a damaged `default` has no known age and
    // loses as a whole, even if it is the only one with a later time.
    const Case cases[] = {
        {"first run", {}, {}, NEITHER, NEITHER},
        {"no backend copy", Copy(LOCAL, 5), {}, LOCAL, LOCAL},
        {"no file", {}, Copy(CLOUD, 5), CLOUD, CLOUD},
        {"no file, no save time", {}, Copy(CLOUD, 0), CLOUD, CLOUD},
        {"local newer", Copy(LOCAL, 1002), Copy(CLOUD, 1001), LOCAL, LOCAL},
        {"same age", Copy(LOCAL, 1001), Copy(CLOUD, 1001), LOCAL, LOCAL},
        {"backend newer", Copy(LOCAL, 1000), Copy(CLOUD, 1001), CLOUD, CLOUD},
        {"newer file lacks a section", With(Copy(LOCAL, 9), "mail", nullptr), Copy(CLOUD, 5), LOCAL, CLOUD},
        {"newer file, damaged section", With(Copy(LOCAL, 9), "mail", "{\"ti"), Copy(CLOUD, 5), LOCAL, CLOUD},
        {"file of unknown age", With(Copy(LOCAL, 9), "default", "?"), Copy(CLOUD, 5), CLOUD, CLOUD},
        {"newer backend lacks a section", Copy(LOCAL, 5), With(Copy(CLOUD, 9), "mail", nullptr), CLOUD,
         LOCAL},
        {"newer backend, damaged section", Copy(LOCAL, 5), With(Copy(CLOUD, 9), "mail", "[]"), CLOUD, LOCAL},
        {"backend of unknown age", Copy(LOCAL, 5), With(Copy(CLOUD, 9), "default", "?"), LOCAL, LOCAL},
        {"damaged in both", With(Copy(LOCAL, 9), "mail", ""), With(Copy(CLOUD, 5), "mail", ""), LOCAL,
         NEITHER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case has left a file behind, and an empty `local` must mean that there is
        // none.
        DeleteSaveFile();
        if (!c.local.empty()) SaveFile::Write(c.local);
        _cloud = c.cloud;
        ASSERT_TRUE(StartGame());
        EXPECT_EQ(User::GetMoney(MONEY_TYPE::COIN), c.coins);
        EXPECT_EQ(User::GetMail().empty() ? NEITHER : std::stoi(User::GetMail()[0]._title), c.mail);
    }
}

TEST_F(Persistence, AFailingDiskLeavesTheOldSaveOrTheNewOneWhole) {
    ASSERT_TRUE(StartGame());
    PlayForAWhile();
    for (const bool staysDown : {false, true}) {
        int failures = 0;
        // Lets the first call fail, then the second, and so on, until the save is over before the
        // chosen call is reached.
        for (bool failed = true; failed;) {
            User::Save();
            const SaveSections old = SaveFile::Read();
            // Makes the new state differ from the old file, as the two could not be told apart
            // otherwise.
            User::AddMoney(MONEY_TYPE::GEM, 1);
            _log.clear();

            failed = SaveWhileTheDiskFails(failures + 1, staysDown);
            const bool written = std::ranges::count(_log, "Local Save") > 0;
            EXPECT_EQ(SaveFile::Read(), written ? User::GetSections() : old) << "call " << failures + 1;
            // A save that met no failure must have been written.
            EXPECT_TRUE(written || failed);
            failures += failed;
        }
        // Guards against a loop that ends at once and proves nothing.
        EXPECT_GE(failures, 3);
    }
}

TEST_F(Persistence, NothingIsSavedWhileNoPlayerIsLoaded) {
    // File and backend differ from each other, so a write in either direction would show.
    SaveFile::Write(Copy(1, 5));
    _cloud = Copy(2, 4);
    const auto expectNothingSaved = [&] {
        User::Save();
        EXPECT_TRUE(SaveToBackend()) << "a confirmed quit waits for this answer";
        EXPECT_EQ(SaveFile::Read(), Copy(1, 5));
        EXPECT_EQ(_cloud, Copy(2, 4));
        EXPECT_FALSE(PopupManager::IsLoading());
    };
    expectNothingSaved();

    ASSERT_TRUE(StartGame());
    User::Clear();
    expectNothingSaved();

    // Sections that hold nothing do not make a loaded player, so the file still stays as it is.
    User::Initialize({});
    User::Save();
    EXPECT_EQ(SaveFile::Read(), Copy(1, 5));
}

TEST_F(Persistence, ClearLeavesNothingToTheNextAccount) {
    ASSERT_TRUE(StartGame());
    PlayForAWhile();
    User::Save();
    User::SetReview(false);

    // The same seed before both, so that the random parts of a new player come out alike.
    Random::Seed(1);
    User::Clear();
    Random::Seed(1);
    EXPECT_EQ(User::GetSections(), User::GetNewPlayerSections());
    EXPECT_TRUE(User::GetTeam().empty());
    EXPECT_FALSE(User::IsAddOnOpen(1));
    EXPECT_FALSE(User::IsShopGemPurchased("gem_1"));
}

TEST_F(Persistence, ABackendSaveHoldsTheOverlayAndLeavesTheFileAlone) {
    // A section this code does not know must come through the save unchanged.
    _cloud["from a later version"] = "kept";
    ASSERT_TRUE(StartGame());
    const int64_t left = User::GetDisconnectTime();
    Pass(50);

    User::SaveServer();
    EXPECT_TRUE(PopupManager::IsLoading());
    Settle();
    EXPECT_FALSE(PopupManager::IsLoading());
    EXPECT_THAT(_log, Contains("Server Save"));
    EXPECT_EQ(Json::parse(_cloud["default"])["saveTime"], Now());
    // The save time is new, but the disconnect time stays as it was before the 50 s.
    EXPECT_EQ(Json::parse(_cloud["default"])["discon_time"], left);
    EXPECT_EQ(_cloud["from a later version"], "kept");
    EXPECT_TRUE(SaveFile::Read().empty());
}

TEST_F(Persistence, LoadServerTakesTheBackendsCopyWhateverItsAge) {
    SaveFile::Write(Copy(1, 9));
    _cloud = Copy(2, 5);
    ASSERT_TRUE(StartGame());
    int coins = 0;
    // The coins are read inside the callback, which shows that the new state is in place by the
    // time it runs.
    User::LoadServer([&] { coins = User::GetMoney(MONEY_TYPE::COIN); });
    Settle();
    EXPECT_EQ(coins, 2);
    EXPECT_FALSE(PopupManager::IsLoading());
}

TEST_F(Persistence, TheDeletionsOwnSaveIsTheLast) {
    ASSERT_TRUE(StartGame());
    ServerManager::DeletePlayer([] {});
    // Issued while the deletion is still open, this save must not replace the deletion's mark in
    // the backend.
    User::Save();
    Settle();
    EXPECT_EQ(Json::parse(_cloud["default"])["unregister"], true);

    _cloud.clear();
    User::Save();
    SaveToBackend();
    EXPECT_TRUE(SaveFile::Read().empty());
    EXPECT_TRUE(_cloud.empty());
}

TEST_F(Persistence, ADeletedAccountNeverEntersPlay) {
    const SaveSections deleted = {{"default", R"({"unregister":true,"coin":2,"saveTime":5})"}};
    _cloud = deleted;
    // The file is newer, yet the backend's mark decides: a deletion is not outvoted by age.
    SaveFile::Write(Copy(1, 9));

    EXPECT_FALSE(StartGame());
    EXPECT_EQ(User::GetMoney(MONEY_TYPE::COIN), 0);
    // Even when called directly, this must not put recruits on the field of a deleted account.
    User::HeroLoading();
    SaveToBackend();
    EXPECT_TRUE(_field.heroes.empty());
    EXPECT_EQ(_cloud, deleted);

    EXPECT_TRUE(Shows("unregister"));
    EXPECT_TRUE(BackKeyQuits());
}

// A base of its own, so that the damage is done before the game boots.
struct TableDamage : testing::WithParamInterface<const char*> {
    // The parameter can be read this early because GoogleTest sets it before it creates the test
    // object.
    TableDamage() { Resources::Override(std::string("EncryData/") + GetParam(), ".txt", "AAAA"); }
};

// Bases are constructed in the order written here. With the two swapped, `PlayerTest` would be
// built before the table is damaged.
class DamagedTable : public TableDamage, public PlayerTest {};

TEST_P(DamagedTable, StopsTheLoadAndNothingIsSaved) {
    SaveFile::Write(Copy(1, 5));
    EXPECT_FALSE(StartGame());
    EXPECT_TRUE(Shows(StringManager::Format("data_damaged", GetParam())));

    // After a failed load the memory holds no player, and saving it would wipe out the copy on
    // disk.
    User::Save();
    SaveToBackend();
    EXPECT_EQ(SaveFile::Read(), Copy(1, 5));
    EXPECT_TRUE(_cloud.empty());
    EXPECT_TRUE(BackKeyQuits());
}

INSTANTIATE_TEST_SUITE_P(Persistence, DamagedTable, testing::Values("hero", "forge_default", "etc"));

TEST_F(Persistence, ANewFieldHasTwoRecruits) {
    ASSERT_TRUE(StartGame());
    User::Save();  // Before there is a field, which must not count as an empty one.
    ASSERT_TRUE(StartGame());
    User::HeroLoading();
    Settle();

    ASSERT_THAT(FieldIds(), ElementsAre("normal_1", "normal_1"));
    for (const FieldHero& hero : _field.heroes) {
        EXPECT_LE(std::abs(hero._position.x), 4);
        EXPECT_LE(std::abs(hero._position.z), 2);
    }
    EXPECT_EQ(_cloud["play"], User::SavePlayHero());
}

TEST_F(Persistence, TheFieldOutlastsABossFight) {
    ASSERT_TRUE(StartGame());
    PlayForAWhile();
    User::Save();
    const std::string play = User::SavePlayHero();
    const auto expectKept = [&](const char* when) {
        // Saves at each stage of the change of scenes, and the `play` section must stay the one
        // from before the fight.
        User::Save();
        SaveToBackend();
        EXPECT_EQ(SaveFile::Read()["play"], play) << when;
        EXPECT_EQ(_cloud["play"], play) << when;
    };

    _field.standing = false;
    _field.heroes.clear();
    expectKept("torn down");
    // These heroes belong to the boss scene. As the field is not standing, they must not be taken
    // for it.
    _field.heroes = {{"hero_1", 4}};
    expectKept("in the boss scene");
    User::LoadPlay();
    _field.heroes.clear();
    // The field stands again but is still empty, because `HeroLoading` has not filled it yet. A
    // save now must not record it as empty.
    _field.standing = true;
    expectKept("while the play scene opens");

    User::HeroLoading();
    EXPECT_EQ(User::SavePlayHero(), play);
}

TEST_F(Persistence, AFileThatCouldNotBeWrittenDoesNotBringAnOldFieldBack) {
    ASSERT_TRUE(StartGame());
    User::HeroLoading();
    User::Save();
    // The new hero exists only in memory, since the file from the save above does not have it and
    // cannot be replaced.
    _field.DropNewHero("normal_9");
    ASSERT_TRUE(SaveWhileTheDiskFails(1, true));

    // Has to use the sections in memory. Reading the older file again would lose `normal_9`.
    User::LoadPlay();
    User::HeroLoading();
    EXPECT_THAT(FieldIds(), Contains("normal_9"));
}

}  // namespace
