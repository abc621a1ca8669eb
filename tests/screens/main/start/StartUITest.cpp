/*
 * Runs the start scene from the first menu to play: guest and phone accounts, terms, consent and a
 * real server. StartUITest works with the fakes of OnlineTest and moves time by steps, and
 * ComeBack imitates a new run by dropping the state in memory while the files stay. ConsentTest
 * starts in a country where consent is asked first. ServedGame swaps the fake services for a
 * client of a separate process, so it waits for answers instead of running a fixed time.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "app/OnlineServices.h"
#include "battle/PlayManager.h"
#include "battle/stage/PlayScene.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/scene/Scenes.h"
#include "screens/main/start/GDPRUI.h"
#include "screens/main/start/StartUI.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"
#include "support/AwaitAnswer.h"
#include "support/OnlineTest.h"
#include "support/ServerProcess.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StartUITest : public OnlineTest {
protected:
    // An empty scene is enough, because the tests only need to see that play has been reached.
    StartUITest() { Define("Scene/PlayScene", "<Object/>"); }

    void OpenStartScene() {
        Scenes::Load("StartScene");
        Step(5);
    }

    // As a new run of the game would, with the files of this one.
    void ComeBack() {
        UserManager::Clear();
        ServerManager::Logout();
        OpenStartScene();
    }

    bool ReachesPlay() {
        RunFor(1);
        return Scenes::Current() == "PlayScene";
    }

    // The call to at(0) throws when no StartUI is shown, so this works on the start scene but not
    // in play.
    static START_FLOW Flow() { return Object::FindAllShown<StartUI>().at(0)->CurrentFlow(); }
    // Compares whole log lines, so an event whose name merely begins the same is not counted.
    long Events(const std::string& name) const { return std::ranges::count(_log, "Event : " + name); }
};

TEST_F(StartUITest, ANewcomerPlaysAsAGuestAndComesBackWithoutBeingAsked) {
    OpenStartScene();
    EXPECT_EQ(Flow(), START_FLOW::MENU);
    Tap("StartUI::Guest");
    ASSERT_TRUE(ReachesPlay());
    EXPECT_TRUE(PlayManager::GetServerStart());
    EXPECT_FALSE(PopupManager::IsLoading());
    // Fixes the order of the requests as well: the account comes first, and the name is set last,
    // after the data has been loaded.
    EXPECT_THAT(_backend->operations,
                ElementsAre("register", "get_balances", "get_data", "get_time", "get_data", "set_name"));
    const std::string name = UserManager::GetNickName();
    EXPECT_NE(name, "");

    // Emptied before the return, so the name compared below has to come from the load.
    UserManager::SetNickName("");
    ComeBack();
    ASSERT_TRUE(ReachesPlay());
    EXPECT_EQ(UserManager::GetNickName(), name);
    // Two runs log in twice, but the tutorial starts just once.
    EXPECT_EQ(Events("Tutorial_start"), 1);
    EXPECT_EQ(Events("login"), 2);
}

TEST_F(StartUITest, AnAccountThatTheBackendDoesNotKnowLeadsToTheMenu) {
    // Leaves an account file whose id the backend has no record of.
    Util::WriteStringToFile(R"(<info id="gone" type="0"/>)", "user.dat");
    OpenStartScene();
    EXPECT_TRUE(Shows("account_not_found"));
    EXPECT_EQ(Flow(), START_FLOW::MENU);
    PressBack();

    // The refusal hits the first attempt. Confirming the error message repeats the registration,
    // which then succeeds.
    _backend->Refuse("register", BACKEND_ERROR::NOT_AUTHENTICATED);
    Tap("StartUI::Guest");
    EXPECT_TRUE(Shows("network_error"));
    Tap("OkCancelUI::OnClickOK");
    EXPECT_TRUE(ReachesPlay());
}

TEST_F(StartUITest, APhoneAccountOpensForItsOwnerAndForNobodyElseWhoSignsIn) {
    BecomePhone();
    OpenStartScene();
    // No player is set yet, so signing in fails and must return to the menu without leaving the
    // loading cover up.
    Tap("StartUI::Google");
    EXPECT_EQ(Flow(), START_FLOW::MENU);
    EXPECT_FALSE(PopupManager::IsLoading());

    _gameServices->player = "owner";
    Tap("StartUI::Google");
    ASSERT_TRUE(ReachesPlay());
    EXPECT_EQ(Events("Login_Change"), 1);

    // An empty player stands for nobody signed in, and that still opens the account. The visitor
    // comes last because the check after the loop needs the start scene to be showing.
    for (const std::string player : {"owner", "", "visitor"}) {
        _gameServices->SignOut();
        _gameServices->player = player;
        ComeBack();
        EXPECT_EQ(ReachesPlay(), player != "visitor") << player;
    }
    EXPECT_EQ(Flow(), START_FLOW::MENU);
}

TEST_F(StartUITest, FacebookLogsInWithTheProvidersTokenAndNeverWithoutOne) {
    BecomePhone();
    OpenStartScene();
    Tap("StartUI::Facebook");
    // Without a token the attempt has to end before any request is sent.
    EXPECT_THAT(_backend->operations, IsEmpty());

    _socialLogin->token = "token-1";
    Tap("StartUI::Facebook");
    EXPECT_TRUE(ReachesPlay());
    EXPECT_EQ(ServerManager::LoginType(), LOGIN_TYPE::FACEBOOK);
    EXPECT_EQ(ServerManager::LoginID(), "token-1");
}

TEST_F(StartUITest, InKoreanBothTermsComeFirst) {
    StringManager::SetLanguage(SystemLanguage::KOREAN);
    OpenStartScene();
    // One accepted text is not enough. The flow moves to the menu after the second, which is the
    // match with index 1.
    Tap("AcceptUI::AcceptCheck");
    EXPECT_EQ(Flow(), START_FLOW::START);
    Tap("AcceptUI::AcceptCheck", 1);
    EXPECT_EQ(Flow(), START_FLOW::MENU);
    EXPECT_THAT(PopupManager::GetOpenPopups(), IsEmpty());
    EXPECT_FALSE(Engine::HasQuit());
}

TEST_F(StartUITest, LeavingTheTermsQuits) {
    StringManager::SetLanguage(SystemLanguage::KOREAN);
    OpenStartScene();
    Tap("AcceptUI::AcceptCheck");
    Tap("AcceptUI::Close");
    EXPECT_TRUE(Engine::HasQuit());
}

class ConsentTest : public StartUITest {
protected:
    ConsentTest() {
        // Set before the scene loads, since the start flow decides there whether to ask for
        // consent.
        _device.EditFacts().country = "de";
        OpenStartScene();
    }
};

TEST_F(ConsentTest, RefusingQuitsBeforeAnythingIsSent) {
    PressBack();
    EXPECT_TRUE(Engine::HasQuit());
    EXPECT_FALSE(GDPRUI::HasConsent());
    EXPECT_THAT(_backend->operations, IsEmpty());
}

TEST_F(ConsentTest, DecliningToWithdrawAtTheStartAsksAgain) {
    Tap("GDPRUI::Cancel");
    // Declining the withdrawal leads back to the consent question, which still needs its own
    // answer.
    Tap("OkCancelUI::OnClickCancel");
    Tap("GDPRUI::OK");
    EXPECT_TRUE(GDPRUI::HasConsent());
    EXPECT_EQ(Flow(), START_FLOW::MENU);
}

TEST_F(ConsentTest, WithdrawingInPlayKeepsTheProgress) {
    Tap("GDPRUI::OK");
    Tap("StartUI::Guest");
    ASSERT_TRUE(ReachesPlay());
    UserManager::SetMoney(MONEY_TYPE::GEM, 4321);

    // The first round declines and must leave play untouched, with no popup left over for the
    // second. The second round confirms and withdraws the consent.
    for (const char* answer : {"OkCancelUI::OnClickCancel", "OkCancelUI::OnClickOK"}) {
        EXPECT_THAT(PopupManager::GetOpenPopups(), IsEmpty());
        PopupManager::Popup("UI/GDPR_option");
        Tap("GDPRUI::Cancel");
        Tap(answer);
    }
    EXPECT_FALSE(GDPRUI::HasConsent());
    EXPECT_TRUE(PlayScene::GetExit());
    // The progress is gone from memory here but not lost. Once consent is given again, it comes
    // back without another tap on Guest.
    EXPECT_NE(UserManager::GetMoney(MONEY_TYPE::GEM), 4321);

    Tap("GDPRUI::OK");
    ASSERT_TRUE(ReachesPlay());
    EXPECT_EQ(UserManager::GetMoney(MONEY_TYPE::GEM), 4321);
}

// The game against a real palisade-backend process.
class ServedGame : public StartUITest {
protected:
    ServedGame() {
        // The server member is built before this body runs, so its address can already be asked
        // for.
        InstallOnlineServices(_folder.Path(), _server.Url());
        OpenStartScene();
        Tap("StartUI::Guest");
        AwaitPlay();
    }

    // A game without its tables stops at a message that no answer takes away, so the wait ends at once.
    void AwaitPlay() {
        AwaitAnswer([this] {
            // Each check advances the game by a step, otherwise the scene could not move on while
            // the test waits.
            Step();
            if (!DataManager::GetSkippedTables().empty())
                throw std::runtime_error("the tables cannot be read");
            return Scenes::Current() == "PlayScene";
        });
    }

    void MoveToAHomeWithOnlyTheAccountFile() {
        // Read before the home changes, because PathForDocumentsFile follows the current home. The
        // same call two lines below already gives the new path.
        const std::string account = _files.files.at(Util::PathForDocumentsFile("user.dat"));
        _device.EditFacts().SetHome("/second");
        _files.files = {{Util::PathForDocumentsFile("user.dat"), account}};
        // The services get a fresh folder too, so whatever the game then shows must come from the
        // server.
        InstallOnlineServices(_folder.Path() / "second", _server.Url());
        ComeBack();
        AwaitPlay();
    }

    // The database is a file in the test folder, so it outlasts the process and is found again by
    // Start.
    ServerProcess _server{_folder.Path() / "served.db"};
    bool _saved = false;
};

TEST_F(ServedGame, AGuestsSaveReachesASecondHome) {
    UserManager::SetMoney(MONEY_TYPE::GEM, 4321);
    UserManager::SaveServer([this] { _saved = true; });
    // Moving on before this answer could read the server while the save is still on its way.
    AwaitAnswer([this] { return _saved; });

    MoveToAHomeWithOnlyTheAccountFile();
    EXPECT_EQ(UserManager::GetMoney(MONEY_TYPE::GEM), 4321);
}

TEST_F(ServedGame, AKilledServerLosesNothingOnceItIsBack) {
    const std::string name = UserManager::GetNickName();
    _server.Kill();
    UserManager::SetMoney(MONEY_TYPE::GEM, 4321);
    UserManager::SaveServer([this] { _saved = true; });
    // The save is made with the server down, so its callback must wait. Confirming the message
    // below sends it again.
    AwaitAnswer([] { return Shows("network_error"); });

    _server.Start();
    Tap("OkCancelUI::OnClickOK");
    AwaitAnswer([this] { return _saved; });
    EXPECT_FALSE(PopupManager::IsLoading());

    // A second stop and start drops whatever the process held in memory, so the values checked
    // below have to come from the database.
    _server.Kill();
    _server.Start();
    MoveToAHomeWithOnlyTheAccountFile();
    EXPECT_EQ(UserManager::GetMoney(MONEY_TYPE::GEM), 4321);
    EXPECT_EQ(UserManager::GetNickName(), name);
}

}  // namespace
