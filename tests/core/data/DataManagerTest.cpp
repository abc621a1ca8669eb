/*
 * Tests how DataManager loads its tables and what its getters return. Small tables are written as
 * rows, encoded like the shipped ones and put in place of them; DataManager::Initialize then reads
 * everything, so replacements must be in place before it runs. Results are checked through the
 * getters, the log and the lists of errors and skipped tables. Random draws are judged by how
 * often each hero level comes up in a thousand of them.
 */
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "core/files/GameSecurity.h"
#include "platform/Resources.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

// The shipped tables, with those that a test names replaced.
class Tables : public EngineTest {
protected:
    // The rows get one root element and go through the real encoder, so a test table takes the
    // same way through decoding and parsing as a shipped one.
    static void Replace(const std::string& table, const std::string& rows) {
        Resources::Override("EncryData/" + table, ".txt",
                            GameSecurity::Encoder().Converter("<t>" + rows + "</t>"));
    }

    // A test that replaces several tables calls Replace for all but the last and Load for the
    // last, because the loading happens here.
    static void Load(const std::string& table, const std::string& rows) {
        Replace(table, rows);
        DataManager::Initialize();
    }

    // How often each hero level comes up in a thousand draws; level 0 stands for none.
    template <class Draw>
    static std::map<int, int> CountLevels(Draw draw) {
        // Reading a level that was never drawn through operator[] gives 0, so the tests can index
        // the result without a check.
        std::map<int, int> counts;
        for (int i = 0; i < 1000; ++i) {
            const HeroData* hero = draw();
            ++counts[hero ? hero->_level : 0];
        }
        return counts;
    }
};

TEST_F(Tables, WhatARowLeavesOutIsEmpty) {
    // The name of the row element does not matter and remarks are skipped. "Chain" is matched
    // whatever its case, while "True" does not count as true, and an empty range reads like a
    // missing one.
    Load("weapon", R"(<!-- a remark --><any id="w" type="Chain" curve="True" speed="1.5" range=""/>)");
    const WeaponData& weapon = *DataManager::GetWeaponData("w");
    EXPECT_EQ(weapon._type, WEAPON_TYPE::CHAIN);
    EXPECT_EQ(weapon._speed, 1.5f);
    EXPECT_FALSE(weapon._curve);
    EXPECT_EQ(weapon._range, 0);
    EXPECT_EQ(weapon._bulletCount, 0);
    EXPECT_EQ(weapon._trail, "");
    // The table now holds only "w", so the weapon this hero names is not found. The hero still
    // loads, with a null weapon that users of the pointer have to expect.
    EXPECT_EQ(DataManager::GetHeroData("normal_1")->_weapon, nullptr);
}

TEST_F(Tables, HeroesAreStarredAndSortedByLevel) {
    DataManager::Initialize();
    for (const auto& [id, star] : {std::pair{"normal_3", 1},
                                   {"normal_4", 2},
                                   {"normal_6", 2},
                                   {"normal_7", 3},
                                   {"normal_special", 3},
                                   {"veteran_1", 4},
                                   {"legend_1", 4}}) {
        EXPECT_EQ(DataManager::GetHeroData(id)->_star, star) << id;
    }
    // Looking up by level covers the normal heroes only and ends at 10. Despite its id,
    // normal_special stands at the front of the special list.
    EXPECT_EQ(DataManager::GetNormalHeroData(10)->_id, "normal_10");
    EXPECT_EQ(DataManager::GetNormalHeroData(11), nullptr);
    EXPECT_EQ(DataManager::GetSpeicalHeroList().front()->_id, "normal_special");
}

TEST_F(Tables, ARepeatedKeyMeansWhatItsTableSays) {
    // The second "a" replaces the first, as its hp of 2 shows below, yet the hero keeps its place
    // ahead of "b".
    Replace("hero", R"(<r id="a" lv="1" type="normal" attribute="bolt" hp="1"/>
                       <r id="b" lv="2" type="normal" attribute="bolt"/>
                       <r id="a" lv="1" type="normal" attribute="bolt" hp="2"/>)");
    // The later row replaces the whole earlier one instead of adding to it, so the entry for star
    // 1 is gone.
    Replace("energy", R"(<r upgrade="hp"><d star="1"/></r><r upgrade="hp"><d star="2"/></r>)");
    Replace("shop",
            R"(<r id="a" type="gem" cost_type="money" cost="5"/><r id="a" type="gem" cost_type="coin"/>)");
    // Shop and boss work the other way round and keep the first row. Of the four tables only boss
    // reports the repetition as an error.
    Load("boss", R"(<r level="1" gold="1"/><r level="1" gold="2"/>)");

    EXPECT_THAT(DataManager::GetHeroData(),
                ElementsAre(DataManager::GetHeroData("a"), DataManager::GetHeroData("b")));
    EXPECT_EQ(DataManager::GetNormalHeroData(1)->_stats.GetIntValue(STATS::HP), 2);
    EXPECT_EQ(DataManager::GetEnergyData(UPGRADE_TYPE::HP, 1), nullptr);
    EXPECT_NE(DataManager::GetEnergyData(UPGRADE_TYPE::HP, 2), nullptr);
    // The first row's cost of 5 in money is displayed as 4.99; the second row would have been
    // priced in coins.
    EXPECT_EQ(DataManager::GetShopDataByID("a")->GetDisplayCost(), "USD 4.99");
    // Neither row has a product id, and such rows must not be found under the empty text.
    EXPECT_EQ(DataManager::GetShopDataByProductID(""), nullptr);
    EXPECT_EQ(DataManager::GetBossData(1)->_gold, 1);
    EXPECT_THAT(DataManager::GetErrors(), ElementsAre("table boss, row 2: an earlier row has the same key"));
}

TEST_F(Tables, AMalformedRowIsNamedAndLeftOut) {
    // A good row stands between two bad ones, to show that reading goes on after an error. Rows
    // are numbered from 1 in the messages.
    Load("daily", R"(<r mission="merge" count="1.5"/><r mission="boss" count="2"/><r mission="nap"/>)");
    EXPECT_TRUE(Logged(R"(table daily, row 1: count="1.5" is not a whole number)"));
    EXPECT_TRUE(Logged(R"(table daily, row 3: mission="nap" is not a known name)"));
    EXPECT_EQ(DataManager::GetDailyData(DAILY_MISSION::MERGE), nullptr);
    EXPECT_EQ(DataManager::GetDailyData(DAILY_MISSION::BOSS)->_count, 2);
    // A table counts as skipped as soon as one of its rows is left out, even though the boss row
    // was loaded.
    EXPECT_THAT(DataManager::GetSkippedTables(), ElementsAre("daily"));
}

TEST_F(Tables, AMissingOrDamagedTableStaysEmptyAndTheRestLoad) {
    Resources::Override("EncryData/hero", ".txt", std::nullopt);
    // One table is missing altogether and the other is cut after 400 characters, which the decoder
    // notices. Both end up empty and are listed in the order checked below.
    Resources::Override("EncryData/forge_default", ".txt",
                        Resources::Read("EncryData/forge_default", ".txt")->substr(0, 400));
    DataManager::Initialize();

    EXPECT_TRUE(Logged("Error Data : hero"));
    EXPECT_TRUE(Logged("encryption data failure"));
    EXPECT_THAT(DataManager::GetSkippedTables(), ElementsAre("hero", "forge_default"));
    EXPECT_TRUE(DataManager::GetForgeData().empty());
    // Draws that depend on the hero table give null when it is empty, so callers must be ready for
    // no hero at all.
    EXPECT_EQ(DataManager::GetScoutHeroData(), nullptr);
    EXPECT_EQ(DataManager::GetRandomSpecialData(RARE_TYPE::RARE), nullptr);
    EXPECT_NE(DataManager::GetEtcData("get_gold"), nullptr);
}

TEST_F(Tables, AForgeTrackNeedsNoDefault) {
    // No rows still makes a valid table with an empty root, which is different from a missing one.
    Replace("forge_default", "");
    Replace("forge_flask", "");
    Load("forge_gem", R"(<r name="dash_max" max_level="1" value="2"><p lv="0" type="gem" cost="7"/></r>)");
    const ForgeData& forge = *DataManager::GetForgeData(FORGE_TYPE::DASH_MAX);
    EXPECT_EQ(forge._type, FORGE_TYPE::DASH_MAX);
    EXPECT_EQ(forge._defaultValue, 0);
    // Prices are stored by current level. With max_level 1 there is a single step, from 0 to 1, so
    // level 1 has no further price and gives null.
    EXPECT_EQ(forge.GetCost(MONEY_TYPE::GEM, 0)->GetGem(), 7);
    EXPECT_EQ(forge.GetCost(MONEY_TYPE::GEM, 1), nullptr);
    EXPECT_EQ(forge.GetCost(MONEY_TYPE::FLASK, 0), nullptr);
}

TEST_F(Tables, AMergeDrawsItsGradeByThePercentsOfItsRow) {
    // The row's min, value and max are the percents for levels 11, 12 and 13. Together they make
    // 90, so the remaining 10 percent of the draws give no hero: about 100 of 1000 under level 0.
    Load("etc", R"(<r name="merge_2" min="50" value="30" max="10"/>)");
    auto counts = CountLevels([] { return DataManager::GetRandomSpecialData(RARE_TYPE::HERO); });
    EXPECT_NEAR(counts[11], 500, 50);
    EXPECT_NEAR(counts[12], 300, 50);
    EXPECT_NEAR(counts[13], 100, 30);
    EXPECT_NEAR(counts[0], 100, 30);
    // The replaced table has no row for this grade any more, so the draw gives null instead of
    // falling back to another row.
    EXPECT_EQ(DataManager::GetRandomSpecialData(RARE_TYPE::RARE), nullptr);
}

TEST_F(Tables, RecruitsAreDrawnByWeight) {
    // The weights 0, 1 and 3 give "c" three quarters of the draws, 750 of 1000. The second draw
    // leaves out "c" with its level 11 and "a" with its weight of 0, so "b" comes up each time.
    Load("hero", R"(<r id="a" lv="1" type="normal" attribute="bolt" scout="0"/>
                    <r id="b" lv="2" type="normal" attribute="bolt" scout="1"/>
                    <r id="c" lv="11" type="normal" attribute="bolt" scout="3"/>)");
    EXPECT_NEAR(CountLevels(DataManager::GetScoutHeroData)[11], 750, 50);
    EXPECT_EQ(CountLevels(DataManager::GetNoScoutNormalHeroData)[2], 1000);
}

TEST_F(Tables, LevelRewardsTakeTurns) {
    DataManager::Initialize();
    // Up to level 30 the row is (level - 4) % 5: level 9 gives 5 % 5 = 0 and level 30 gives 26 % 5
    // = 1. From 31 on the turns run differently: 31 gives row 1 again, where the sum would give 2.
    for (const auto& [level, row] :
         {std::pair{4, 0}, {7, 3}, {8, 4}, {9, 0}, {30, 1}, {31, 1}, {33, 4}, {34, 0}}) {
        EXPECT_EQ(DataManager::GetReward(level)->_id, row) << level;
    }
    EXPECT_EQ(DataManager::GetReward(3), nullptr);
    EXPECT_EQ(DataManager::GetReward(501), nullptr);
}

TEST_F(Tables, AWaveSizeHoldsFromItsStageOn) {
    Load("pattern_count", R"(<r stage="1" percent="20"/><r stage="50" percent="30"/>)");
    // A row holds until the next one starts, so stage 49 still has the 20 of stage 1. Stage 0 lies
    // before the first row and gets 10, a value that is not in this table.
    for (const auto& [stage, percent] : {std::pair{0, 10}, {1, 20}, {49, 20}, {50, 30}}) {
        EXPECT_EQ(DataManager::GetPercent(stage), percent) << stage;
    }
}

TEST_F(Tables, BadWordsAreFoundInAnyCaseHoweverTheListIsBroken) {
    // Words may be separated by blanks, by a plain line break or by one with a carriage return.
    // The double blank must not produce an empty word, since that would be found in every name.
    // The Cyrillic word checks that case is ignored beyond ASCII too.
    Resources::Override("Data/badwords", ".txt", "abc  def\nghi\r\nжук\n");
    DataManager::Initialize();
    for (const char* name : {"xABCx", "def", "Ghi", "ЖУК"})
        EXPECT_TRUE(DataManager::CheckBadWords(name)) << name;
    // "ab c" passes because a name is searched as it stands, without joining its parts to "abc".
    for (const char* name : {"", "ab c", "Pip"}) EXPECT_FALSE(DataManager::CheckBadWords(name)) << name;
}

}  // namespace
