/*
 * Drives ServerManager against a fake backend that lists the operations it receives and can be
 * told to refuse one or to give a fixed answer. A test sends requests, runs frames with Step so
 * that the answers arrive, and then looks at the noted callbacks, the operations, the popups and
 * the account file. Session, clock and player state sit behind static functions, so a second LogIn
 * within a test replaces the current player. Refusals and answers have to be set up before the
 * request they are meant for.
 */
#include <gmock/gmock.h>

#include "core/Util.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/Engine.h"
#include "platform/services/Settings.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"
#include "support/OnlineTest.h"

namespace {

using namespace std::chrono_literals;
using enum BACKEND_ERROR;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServerManagerTest : public OnlineTest {
protected:
    // Callbacks that note their answers. A plain completion counts as true.
    auto Note() {
        // The default arguments let one lambda fit callbacks that pass nothing, a bool, or a bool
        // and a number. Appending means that a callback run twice, or not at all, shows in
        // _answers.
        return [this](bool success = true, int = 0) { _answers.push_back(success); };
    }

    // With the default arguments this makes a new guest account on each call. The server time is
    // loaded as part of it, and the operations are cleared last so that a test's list starts after
    // the login.
    void LogIn(LOGIN_TYPE type = LOGIN_TYPE::CUSTOM, const std::string& id = "") {
        ServerManager::ManualLogin(type, id, nullptr);
        Step();
        ServerManager::LoadTime(true, nullptr);
        Step();
        _backend->operations.clear();
    }

    // As the player state does it: behind the overlay, which only success takes down.
    void SaveBehindOverlay() {
        // The overlay goes up before the request, and the callback that removes it runs on success
        // alone. If it is gone while _answers is empty, ServerManager itself took it down.
        PopupManager::EnableLoadingUI();
        ServerManager::SaveData({{"default", R"({"saveTime":63900000000})"}}, [this] {
            PopupManager::DisableLoadingUI();
            _answers.push_back(true);
        });
        // Five frames leave room for a refused save, a login and the second try.
        Step(5);
    }

    // A missing file reads as empty text.
    static std::string AccountFile() { return Util::ReadStringFromFile("user.dat").value_or(""); }

    std::vector<bool> _answers;
};

TEST_F(ServerManagerTest, AGuestGetsANewAccountAndTheFileLeadsBackToIt) {
    // Without an account file the answer is an immediate false: nothing is sent and the callback
    // does not run, which is why _answers holds a single entry at the end.
    EXPECT_FALSE(ServerManager::AutoLogin(Note()));
    EXPECT_THAT(_backend->operations, IsEmpty());

    LogIn();
    const std::string first = ServerManager::UserID();
    LogIn();
    const std::string second = ServerManager::UserID();
    EXPECT_NE(first, second);
    EXPECT_THAT(AccountFile(), testing::MatchesRegex(R"(<info id="QWT[0-9A-F]{32}" type="0"/>)"));
    EXPECT_FALSE(Logged(ServerManager::LoginID()));

    // Logging out ends the session but keeps the account file, so AutoLogin can return to the
    // second guest, the last one written.
    ServerManager::Logout();
    EXPECT_EQ(ServerManager::UserID(), "");
    EXPECT_TRUE(ServerManager::AutoLogin(Note()));
    Step();
    EXPECT_THAT(_backend->operations, ElementsAre("login"));
    EXPECT_THAT(_answers, ElementsAre(true));
    EXPECT_EQ(ServerManager::UserID(), second);
}

TEST_F(ServerManagerTest, AnUnusableAccountFileIsNoAccount) {
    // In turn: no markup, an empty id, a type past the last one, a negative type and a type that
    // is no number.
    for (const char* text : {"nonsense", R"(<info id="" type="0"/>)", R"(<info id="a" type="4"/>)",
                             R"(<info id="a" type="-1"/>)", R"(<info id="a" type="x"/>)"}) {
        Util::WriteStringToFile(text, "user.dat");
        EXPECT_FALSE(ServerManager::AutoLogin(Note())) << text;
    }
    EXPECT_THAT(_backend->operations, IsEmpty());
}

TEST_F(ServerManagerTest, ALinkChangesTheAccountFileUnlessItIsRefused) {
    // The first login creates the owner of the id "taken", and the second makes the guest who then
    // tries to link it.
    LogIn(LOGIN_TYPE::ANDROID, "taken");
    LogIn();
    const std::string guest = AccountFile();
    const std::string player = ServerManager::UserID();

    ServerManager::LinkGoogle("taken", Note());
    Step();
    ServerManager::LinkFacebook("", Note());
    EXPECT_EQ(AccountFile(), guest);
    EXPECT_EQ(PopupManager::GetCount(), 0);

    // The id contains characters with a meaning in XML. The login after the logout shows that it
    // survives being written to the file and read back.
    ServerManager::LinkGoogle("a<\"b", Note());
    Step();
    EXPECT_THAT(_answers, ElementsAre(false, false, true));
    EXPECT_THAT(AccountFile(), HasSubstr(R"(type="2")"));

    ServerManager::Logout();
    ServerManager::AutoLogin(nullptr);
    Step();
    EXPECT_EQ(ServerManager::UserID(), player);
}

TEST_F(ServerManagerTest, ATakenNameIsRefusedWithAMessage) {
    LogIn();
    ServerManager::UpdateDisplayName("Warden", Note());
    Step();
    EXPECT_EQ(UserManager::GetNickName(), "Warden");

    // Logging in as someone else also clears the nickname, so the refused name leaves it empty and
    // not at the first player's "Warden".
    LogIn();
    ServerManager::UpdateDisplayName("Warden", Note());
    Step();
    EXPECT_THAT(_answers, ElementsAre(true, false));
    EXPECT_EQ(UserManager::GetNickName(), "");
    EXPECT_TRUE(Shows("name_already_used"));
}

TEST_F(ServerManagerTest, AnyCloseOfTheNetworkErrorResends) {
    LogIn();
    // Each refusal is used up by one try: the first save meets UNREACHABLE, the resend after OK
    // meets SERVER_FAULT, and the resend after the back key gets through.
    _backend->Refuse("set_data", UNREACHABLE);
    _backend->Refuse("set_data", SERVER_FAULT);
    SaveBehindOverlay();
    ASSERT_TRUE(Shows("network_error"));
    Tap("OkCancelUI::OnClickOK");
    ASSERT_TRUE(Shows("network_error"));
    EXPECT_THAT(_answers, IsEmpty());

    PressBack();
    EXPECT_THAT(_answers, ElementsAre(true));
    EXPECT_FALSE(PopupManager::IsLoading());

    // The time is about fifteen times what 32 bits can hold, so it has to travel as int64_t all
    // the way.
    int64_t saveTime = 0;
    ServerManager::LoadSaveTimeData([&](int64_t time) { saveTime = time; });
    Step();
    EXPECT_EQ(saveTime, 63'900'000'000);
}

TEST_F(ServerManagerTest, RequestsThatLoseTheirSessionShareOneLoginAndAllGetThrough) {
    LogIn();
    // After forty days both requests find their session expired. They must wait for one common
    // login and then be sent again, without a popup.
    _clock.Set(_clock.Now() + std::chrono::days(40));
    ServerManager::GetInventory(Note());
    SaveBehindOverlay();
    EXPECT_THAT(_answers, ElementsAre(true, true));
    EXPECT_EQ(std::ranges::count(_backend->operations, "login"), 1);
    EXPECT_EQ(PopupManager::GetCount(), 0);
}

TEST_F(ServerManagerTest, ARequestThatFailsForGoodTakesTheOverlayDown) {
    LogIn();
    // Four ways to fail for good: the save is refused outright, the login that should renew the
    // session finds no account, that login is itself told the token has expired, or the account
    // file it needs is gone.
    const std::vector<std::function<void()>> mishaps = {
        [&] { _backend->Refuse("set_data", ACCOUNT_NOT_FOUND); },
        [&] { _backend->Refuse("set_data", TOKEN_EXPIRED), _backend->Refuse("login", ACCOUNT_NOT_FOUND); },
        [&] { _backend->Refuse("set_data", TOKEN_EXPIRED), _backend->Refuse("login", TOKEN_EXPIRED); },
        [&] { _backend->Refuse("set_data", NOT_AUTHENTICATED), _files.files.clear(); },
    };
    for (const auto& mishap : mishaps) {
        mishap();
        SaveBehindOverlay();
        EXPECT_FALSE(PopupManager::IsLoading());
        EXPECT_THAT(_answers, IsEmpty());
    }
    // Traced by mishap: a save alone, a save and a login twice over, and a save with no login
    // because there is no file to log in from. No save is sent a second time.
    EXPECT_THAT(_backend->operations,
                ElementsAre("set_data", "set_data", "login", "set_data", "login", "set_data"));
}

TEST_F(ServerManagerTest, ALoginThatIsToldToLogInFails) {
    // For other requests this error leads to a login and a resend. A login must not answer it that
    // way, or it would go round in circles; the five frames would show a second attempt.
    _backend->Refuse("register", NOT_AUTHENTICATED);
    ServerManager::ManualLogin(LOGIN_TYPE::CUSTOM, "", Note());
    Step(5);
    EXPECT_THAT(_answers, ElementsAre(false));
    EXPECT_THAT(_backend->operations, ElementsAre("register"));
    EXPECT_EQ(AccountFile(), "");
}

TEST_F(ServerManagerTest, ABanNamesTheSupportPageAndQuits) {
    Settings::Set("support_url", "https://example.org/help");
    _backend->Refuse("register", ACCOUNT_BANNED);
    ServerManager::ManualLogin(LOGIN_TYPE::CUSTOM, "", Note());
    Step();
    EXPECT_TRUE(Shows(StringManager::Format("ban", "https://example.org/help")));
    // The game quits when the message is closed, not when it appears, so the player can read the
    // address first.
    EXPECT_FALSE(Engine::HasQuit());
    PressBack();
    EXPECT_TRUE(Engine::HasQuit());
    EXPECT_THAT(_answers, IsEmpty());
}

TEST_F(ServerManagerTest, TheClockFollowsTheDeviceForThreeMinutesAndNeverBackwards) {
    _backend->Answer("get_time", "946684800");  // 2000-01-01
    LogIn();
    // The backend counts from 1970 and the game from the year 1, which lies 62,135,596,800 seconds
    // earlier: 946,684,800 + 62,135,596,800 = 63,082,281,600.
    constexpr int64_t SERVER_TIME = 63'082'281'600;
    const Clock::TimePoint fetched = _clock.Now();
    // Elapsed time counts in whole seconds, so 999 ms add nothing. It stops at 180, and a device
    // clock set back adds 0 instead of a negative amount.
    const std::pair<std::chrono::milliseconds, int> offsets[] = {
        {999ms, 0}, {30s, 30}, {300s, 180}, {-10s, 0}};
    for (const auto& [elapsed, offset] : offsets) {
        _clock.Set(fetched + elapsed);
        EXPECT_EQ(ServerManager::GetNetworkTime(true), SERVER_TIME + offset);
        // With false the time comes back as fetched, without the seconds since.
        EXPECT_EQ(ServerManager::GetNetworkTime(false), SERVER_TIME);
    }
}

TEST_F(ServerManagerTest, TheClockIsRefetchedSilentlyAfterAMinute) {
    _clock.Advance(100);
    Step(2);
    EXPECT_THAT(_backend->operations, IsEmpty()) << "not logged in";

    LogIn();
    const int64_t fetched = ServerManager::GetNetworkTime(false);
    // Exactly 60 seconds are not yet enough. The 61st makes a fetch due, but the overlay holds it
    // back until it is gone.
    _clock.Advance(60);
    Step(2);
    PopupManager::EnableLoadingUI();
    _clock.Advance(1);
    Step(2);
    EXPECT_THAT(_backend->operations, IsEmpty());

    PopupManager::DisableLoadingUI();
    _backend->Refuse("get_time", UNREACHABLE);
    Step(5);
    // The refused fetch is repeated without a popup, and the new time is 60 + 1 seconds after the
    // first.
    EXPECT_THAT(_backend->operations, ElementsAre("get_time", "get_time"));
    EXPECT_EQ(ServerManager::GetNetworkTime(false), fetched + 61);
    EXPECT_EQ(PopupManager::GetCount(), 0);
}

TEST_F(ServerManagerTest, ADeviceClockSetBackStopsTheGameUntilTheServerAnswers) {
    LogIn();
    _backend->Refuse("get_time", UNREACHABLE);
    // Unlike the routine refetch, a clock that runs backwards brings up the overlay and shows the
    // error. Closing the popup sends the second get_time, whose answer lets the game go on.
    _clock.Advance(-10);
    Step(3);
    EXPECT_TRUE(PopupManager::IsLoading());
    EXPECT_TRUE(Shows("network_error"));
    PressBack();
    EXPECT_FALSE(PopupManager::IsLoading());
    EXPECT_THAT(_backend->operations, ElementsAre("get_time", "get_time"));
}

// As the local file's time is read, or the older copy could win.
TEST_F(ServerManagerTest, ASaveWithoutAReadableTimeCountsAsOldest) {
    // Missing section, wrong kind of value, broken text, missing key, null and a negative number
    // all give 0. The last case shows that a time written with an exponent is still read in full.
    const std::pair<const char*, int64_t> cases[] = {
        {"{}", 0},
        {R"({"default":"[1]"})", 0},
        {R"({"default":"{"})", 0},
        {R"({"default":"{}"})", 0},
        {R"({"default":"{\"saveTime\":null}"})", 0},
        {R"({"default":"{\"saveTime\":-5}"})", 0},
        {R"({"default":"{\"saveTime\":6.39e10}"})", 63'900'000'000},
    };
    for (const auto& [data, expected] : cases) {
        // Collecting the times in a list also checks that the callback runs exactly once.
        std::vector<int64_t> times;
        _backend->Answer("get_data", data);
        ServerManager::LoadSaveTimeData([&](int64_t time) { times.push_back(time); });
        Step();
        EXPECT_THAT(times, ElementsAre(expected)) << data;
    }
}

TEST_F(ServerManagerTest, LeaderboardsShowTenAndTheOwnRankAndFailQuietly) {
    // Twelve guests enter stages 30 down to 19. The one still logged in has the lowest, so the own
    // rank is 12 while the board stops at ten.
    for (int stage = 30; stage > 18; --stage) {
        LogIn();
        ServerManager::SetRankStage("rank_normal", stage);
    }
    ServerManager::RequestLeaderboard("rank_normal", Note());
    ServerManager::RequestFindLeaderboard("rank_normal", Note());
    Step();
    ASSERT_EQ(ServerManager::GetLeaderBoard().size(), 10u);
    EXPECT_EQ(ServerManager::GetLeaderBoard().front()._value, 30);
    EXPECT_EQ(ServerManager::GetMyRank(), 12);

    for (const char* operation : {"set_statistic", "get_top_board", "get_board_around"}) {
        _backend->Refuse(operation, UNREACHABLE);
    }
    ServerManager::SetRankStage("rank_normal", 99);
    ServerManager::RequestLeaderboard("rank_normal", Note());
    ServerManager::RequestFindLeaderboard("rank_normal", Note());
    Step();
    // The refused statistic has no callback, so the two false answers belong to the two board
    // requests. The rank keeps its last known value.
    EXPECT_THAT(_answers, ElementsAre(true, true, false, false));
    EXPECT_EQ(ServerManager::GetMyRank(), 12);
    EXPECT_EQ(PopupManager::GetCount(), 0);

    ServerManager::RequestFindLeaderboard("rank_bolt", nullptr);
    Step();
    // 999 is the rank of a player who has no entry on the board.
    EXPECT_EQ(ServerManager::GetMyRank(), 999);
}

TEST_F(ServerManagerTest, TheBackendsBalancesBecomeThePlayers) {
    const auto purse = [] {
        return std::pair(UserManager::GetMoney(MONEY_TYPE::COIN), UserManager::GetMoney(MONEY_TYPE::GEM));
    };
    LogIn();
    ServerManager::AddMoney(MONEY_TYPE::COIN, 500, nullptr);
    ServerManager::UseMoney(MONEY_TYPE::COIN, 100, nullptr);
    ServerManager::AddMoney(MONEY_TYPE::GEM, 7, nullptr);
    Step();
    // The coins are set to 0 locally so that the 400, from 500 - 100, can only have come from the
    // inventory.
    UserManager::SetMoney(MONEY_TYPE::COIN, 0);
    ServerManager::GetInventory(nullptr);
    Step();
    EXPECT_EQ(purse(), std::pair(400, 7));

    _backend->Answer("call_function", R"({"logs":["sold"],"value":{"CO":390,"GE":6}})");
    ServerManager::BuyItem(10, 0, {{"sword", 1}}, Note());
    // Price and goods travel in one object, and the gem price of 0 is left out.
    EXPECT_THAT(_backend->lastRequest, HasSubstr(R"({\"CO\":10,\"sword\":1})"));
    _backend->Answer("call_function",
                     R"({"logs":[],"value":{"CO":1},"fault":{"message":"no","stack":"here"}})");
    ServerManager::SetHeroHP(1, "hero_1", 2, Note());
    Step();
    // The balances in an answer replace the player's own. The answer with a fault is logged and
    // its balance of 1 coin ignored, though its callback still gets true.
    EXPECT_EQ(purse(), std::pair(390, 6));
    EXPECT_THAT(_answers, ElementsAre(true, true));
    EXPECT_TRUE(Logged("Script log : sold") && Logged("Error stack : here"));
}

}  // namespace
