/*
 * Damages saves in many ways and puts each through the same trial. The fixture plays a while and
 * keeps the resulting sections; `LoadAndPlay` swaps a damaged text in for one of them, loads,
 * checks the ranges that the game relies on, plays on and saves again. Two tests damage single
 * sections, and two damage the stored file, where the backend's copy has to help out.
 */
#include "state/PlayerTest.h"
#include "support/Fuzzer.h"

// Whatever has happened to a save, it loads or falls back, the game can be played on, and the next save
// loads as written. Under the sanitizers these tests also show that nothing overflows or strays on the way.

namespace {

class MutatedSave : public PlayerTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartGame());
        PlayForAWhile();
        User::Save();
        _sound = SaveFile::Read();
    }

    void LoadAndPlay(const std::string& name, const std::string& text) {
        // The text is cut, since one case is over 100,000 characters long.
        SCOPED_TRACE(name + ": " + text.substr(0, 4000));
        // The other sections are set back to sound ones each time, so damage never adds up from
        // one call to the next.
        for (const auto& [other, soundText] : _sound)
            User::SetSaveDic(other, other == name ? text : soundText);
        if (Contains(text, R"("unregister":true)")) return;  // Not damage, but a deleted account.
        ASSERT_TRUE(User::Load());
        _field.heroes.clear();
        User::LoadPlayHero(name == "play" ? text : _sound["play"]);

        // A number outside the enum has no name, and would index the tables by a kind that does
        // not exist.
        ASSERT_FALSE(EnumName(User::GetStageType()).empty());
        ASSERT_THAT(User::GetStage(), Between(1, User::GetMaxStage(User::GetStageType())));
        ASSERT_THAT(User::GetOfflineReward()._time, Between(0, DAY));
        ASSERT_THAT(User::GetAttendance(), Between(0, User::ATTENDANCE_DAYS));
        ASSERT_GT(User::GetDashCoolTime(), 0);
        for (MONEY_TYPE money : EnumValues<MONEY_TYPE>()) ASSERT_GE(User::GetMoney(money), 0);
        ASSERT_TRUE(DataManager::GetHeroData(User::GetScoutID(0)));
        for (const UserHeroData& hero : User::GetUserHero()) {
            ASSERT_TRUE(DataManager::GetHeroData(hero._id));
            ASSERT_THAT(hero._upgrade._level, Between(1, 1'000'000));
        }
        for (const FieldHero& hero : _field.heroes)
            ASSERT_THAT(hero._star, Between(1, DataManager::MAX_STAR));

        for (const MailData& mail : User::GetMail()) {
            ASSERT_GE(mail._value, 0);
            User::GrantReward(mail._reward, mail._value);
        }
        // Plays on top of whatever was loaded, which may lie close to the limits of its type, so
        // that unguarded sums show up here.
        for (REWARD_LIST kind : EnumValues<REWARD_LIST>()) User::GrantReward(kind, 100);
        Own("legend_1");
        User::AddDashCount();
        User::CheckAttendance();
        User::NextTutorial();
        User::SetAdRewardTime(User::GetShopTime() + User::RemainResetTime());
        // Read after the rewards, so the round trip covers the balance that play has left behind.
        const int coins = User::GetMoney(MONEY_TYPE::COIN);
        ASSERT_TRUE(User::LoadDefault(User::SaveDefault()));
        ASSERT_EQ(User::GetMoney(MONEY_TYPE::COIN), coins);
    }

    static testing::Matcher<int64_t> Between(int64_t least, int64_t most) {
        return testing::AllOf(testing::Ge(least), testing::Le(most));
    }

    SaveSections _sound;
    Fuzzer _fuzzer{7};
};

// Every value of an object, and the two ends of every array.
void ForEachValue(Json& value, const std::function<void(Json&)>& visit) {
    // The visit comes before the descent, so a visitor that replaces the value must put it back
    // before it returns. The root is visited too, which replaces a whole section.
    visit(value);
    if (value.is_object()) {
        for (Json& member : value) ForEachValue(member, visit);
    } else if (value.is_array() && !value.empty()) {
        ForEachValue(value.front(), visit);
        if (value.size() > 1) ForEachValue(value.back(), visit);
    }
}

TEST_F(MutatedSave, WithWrongTypesAndHugeNumbers) {
    // Wrong types, then the limits of 32 and 64 bits. 1e300 fits no integer type, and converting
    // it unchecked would be undefined behaviour.
    const Json strangers = Json::parse(R"([null, true, "x", [[]], {"a":1}, -1, 0.5, 2147483647, -2147483648,
                                           9223372036854775807, -9223372036854775808, 1e300])");
    for (const auto& [name, text] : _sound) {
        Json section = Json::parse(text);
        ForEachValue(section, [&, &name = name](Json& value) {
            Json original = std::move(value);
            for (const Json& stranger : strangers) {
                value = stranger;
                // A failed `ASSERT` leaves only `LoadAndPlay`, not these loops. Without the check,
                // one fault would be reported for every remaining value.
                if (!HasFailure()) LoadAndPlay(name, section.dump());
            }
            value = std::move(original);
        });
    }
}

TEST_F(MutatedSave, WithDamagedSections) {
    for (const auto& [name, text] : _sound) {
        for (int i = 0; i < Rounds(40) && !HasFailure(); ++i) LoadAndPlay(name, _fuzzer.DamageJson(text));
    }
    // The text is well-formed JSON, so only its depth is a problem: code that recurses once per
    // bracket could run out of stack.
    constexpr size_t DEPTH = 50'000;
    LoadAndPlay("default",
                R"({"level":)" + std::string(DEPTH, '[') + std::string(DEPTH, ']') + R"(,"gem":1})");
}

TEST_F(MutatedSave, WithADamagedFile) {
    // Gives the backend a sound copy first; without it an unreadable file would leave only a new
    // player.
    SaveToBackend();
    const std::string line = *Util::ReadEncryFromFile(User::SAVE_FILE);
    for (int i = 0; i < Rounds(150); ++i) {
        // The damage is done to the decrypted text, which is then encrypted again, so it reaches
        // the parser instead of ending at the decryption.
        Util::WriteEncryToFile(_fuzzer.DamageBytes(line), User::SAVE_FILE);
        ASSERT_TRUE(StartGame());
        // A flipped bit may change a value, but the backend's copy stands in for whatever is unreadable.
        EXPECT_TRUE(User::GetLevel() > 1 || User::GetMoney(MONEY_TYPE::COIN) > 0);
        EXPECT_TRUE(!User::GetUserHero().empty() || !User::GetBossTeam().empty());
    }
}

TEST_F(MutatedSave, AFileThatCannotBeReadIsKept) {
    SaveToBackend();
    // Decrypts well but is no save. The next `Save` replaces the file, so its content must have
    // been put aside by then.
    Util::WriteEncryToFile("all that is left", User::SAVE_FILE);
    ASSERT_TRUE(StartGame());
    User::Save();
    EXPECT_EQ(Util::ReadEncryFromFile(std::string(User::SAVE_FILE) + ".damaged"), "all that is left");
}

}  // namespace
