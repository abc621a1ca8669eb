/*
 * Checks the rewards for player levels, the ranking board and the nickname. Most tests play
 * against the built-in backend, which can be switched off by command. The last one starts a real
 * server process and lets two players log in one after the other, so it waits on real time.
 */
#include "drive/TemporaryFolder.h"
#include "screens/economy/level/LevelUI.h"
#include "state/server/ServerManager.h"
#include "support/PlayTest.h"
#include "support/ServerProcess.h"

namespace {

using LevelTest = PlayTest;

TEST_F(LevelTest, EachLevelPaysOnceUpToThePlayersOwn) {
    Begin(Index(TUTORIAL_LIST::COMPLETE), R"("level": 6, "stage": 500)");
    ObjectManager::ReleaseZombies();
    const int gems = Money(MONEY_TYPE::GEM), flasks = Money(MONEY_TYPE::FLASK);
    Play("tap InfoUI::OnClickedLevelUI");
    // Levels 4 to 6 are still unpaid at the start. Each tap waits until the popup of the reward
    // before it has gone.
    for (int level = 4; level <= 6; ++level)
        Play("within 5 popups.length == 1\n wait 0.4\n tap LevelUI::GetReward");

    EXPECT_EQ(Money(MONEY_TYPE::GEM), gems + 30);
    EXPECT_EQ(Money(MONEY_TYPE::FLASK), flasks + 20);
    EXPECT_EQ(LevelUI::NextRewardLevel(), 7);
    // The next reward is for level 7, above the player's own 6.
    Play("expect LevelUI::GetReward == disabled");
}

TEST_F(LevelTest, RewardsGrowWithTheLevel) {
    BeginVeteran(1, 1);
    LevelUI* screen = PopupManager::Popup<LevelUI>("UI/LevelUI");
    // The amounts do not form one rising series, since level 30 pays 55 after 3000 at level 9. At
    // 501 there is nothing to pay.
    for (const auto& [level, amount] :
         {std::pair{4, 2000}, {9, 3000}, {30, 55}, {34, 9000}, {499, 200}, {501, 0}}) {
        screen->Initialize(level, {});
        EXPECT_EQ(screen->GetRewardValue(), amount) << level;
    }
}

TEST_F(LevelTest, TheBoardSaysSoWhenTheBackendIsAway) {
    BeginVeteran(1, 1);
    // Choosing another element asks the backend again, and that clears the message.
    Play(R"(backend down
            tap InfoUI::OnClickedLevelUI
            within 2 text contains cannot be reached
            backend up
            tap LevelUI::OnClickedRankUI(frost)
            within 2 text lacks cannot be reached)");
}

TEST_F(LevelTest, ANewNicknameShowsAtOnceInEveryRowOfThePlayer) {
    BeginVeteran(1, 1234);
    ServerManager::SetRankStage("rank_normal", 1234);
    // Read before the change, because the last check is that the old name is gone from the whole
    // screen.
    const std::string before = UserManager::GetNickName();
    Play(R"(tap InfoUI::OnClickedLevelUI
            within 2 text contains 1,234
            tap LevelUI::ChangeName
            tap NicknameUI::Change #1
            key END
            key BACKSPACE 40
            type Captain Nova
            tap NicknameUI::Change #2
            within 2 popups lacks UI/NicknameUI)");
    Play("expect text contains Captain Nova\n expect text lacks " + before);
}

// A base class of its own, so that the server exists before the game that needs its address.
class WithAServer {
protected:
    drive::TemporaryFolder _folder;
    // Declared after the folder, so it starts once the folder exists and is gone before the folder
    // is removed.
    ServerProcess _server{_folder.Path() / "served.db"};
};

// Bases are built in the order listed here: WithAServer has to stay first, because the constructor
// passes the server's address to GameTest.
class SharedBoardTest : protected WithAServer, public GameTest {
protected:
    SharedBoardTest() : GameTest({.home = {}, .backend = _server.Url()}) {}

    // The server answers in its own time, whatever the game's clock does.
    template <class Condition>
    void Await(Condition done) {
        // The limit is in real time. Stepping the game in between lets the answers reach their
        // callbacks.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            _game.Step();
        }
    }
};

TEST_F(SharedBoardTest, TwoPlayersOfOneServerSeeEachOther) {
    // The callbacks write to local variables, so each answer is awaited before the function goes
    // on.
    const auto join = [this](int stage) {
        bool joined = false, listed = false;
        ServerManager::ManualLogin(LOGIN_TYPE::CUSTOM, "", [&](bool ok) { joined = ok; });
        Await([&] { return joined; });
        Backend::Get().SetStatistic("rank_blaze", stage, {[&] { listed = true; }, {}});
        Await([&] { return listed; });
        return ServerManager::UserID();
    };
    Play("boot");
    const std::string rival = join(4321);
    ServerManager::Logout();
    join(77);

    PopupManager::Popup<LevelUI>("UI/LevelUI")->OnClickedRankUI(ATTRIBUTE_TYPE::BLAZE);
    // The second player is the one logged in, and 77 ranks below 4321, so the own rank is 2.
    Await([] { return ServerManager::GetLeaderBoard().size() == 2 && ServerManager::GetMyRank() == 2; });
    Play("expect text contains 4,321\n expect text contains " + rival);
}

}  // namespace
