/*
 * Tests the backend through its client, running the same cases against a transport inside the
 * process and against an HTTP server on the loopback address. Ask sends one typed request and
 * waits for its outcome, while Raw sends plain text that the client would not produce. The fixture
 * owns the database folder and moves the engine's clock and the server's together, so a test can
 * let a session lapse without waiting. The BackendClient tests cover what concerns the client or
 * the local transport alone: unreadable answers, locks, permissions and damaged files.
 */
#include <atomic>
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "backend/Protocol.h"
#include "backend/client/Client.h"
#include "backend/server/HttpServer.h"
#include "desktop/services/CurlWeb.h"
#include "drive/TemporaryFolder.h"
#include "platform/base/Log.h"
#include "support/AwaitAnswer.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono_literals;
using enum BACKEND_ERROR;
using enum Backend::IDENTITY;
using backend::Client;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

using Keys = std::vector<std::string>;
using Error = std::optional<BACKEND_ERROR>;
// An empty optional, so it compares unequal to every error code.
constexpr Error NO_ERROR;

// What a request came to: the error stays empty on success, and the values stay
// default-constructed on failure.
template <class... Result>
struct Outcome {
    Error error;
    std::tuple<Result...> values;

    // A failed request is reported as a test failure, but the default value is still returned and
    // the test goes on.
    const auto& Value() const {
        EXPECT_EQ(error, NO_ERROR);
        return std::get<0>(values);
    }
};

// Needs no definition, since Ask uses it only inside decltype, to turn a Reply of some types into
// an Outcome of the same types.
template <class... Result>
Outcome<Result...> OutcomeOf(Backend::Reply<Result...>);

// Makes one request of a client and waits for its answer, which must not come within the call.
template <class... Parameters, class... Arguments>
auto Ask(Client& client, void (Client::*request)(Parameters...), const Arguments&... arguments) {
    using Reply = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
    // Reply is the type of the request's last parameter, so a request must take its reply last.
    decltype(OutcomeOf(Reply{})) outcome;
    int answers = 0;
    (client.*request)(arguments...,
                      Reply{[&](const auto&... values) { ++answers, outcome.values = {values...}; },
                            [&](const BackendError& error) { ++answers, outcome.error = error.code; }});
    EXPECT_EQ(answers, 0);
    // Both callbacks write to locals of this function, so it must not return before one of them
    // has run.
    AwaitAnswer([&] { return answers > 0; });
    return outcome;
}

// Writes each entry as position, name and value, such as "1 b 9", so that a whole board can be
// compared at a glance.
std::vector<std::string> Lines(const Backend::Board& board) {
    std::vector<std::string> lines;
    for (const RankEntry& entry : board) {
        lines.push_back(fmt::format("{} {} {}", entry._position, entry._displayName, entry._value));
    }
    return lines;
}

enum class Where { IN_PROCESS, SERVED };

class BackendTest : public EngineTest, public testing::WithParamInterface<Where> {
protected:
    BackendTest() {
        Log::SetListener({});  // The server logs from its own threads.
        // Gives _now its first value before Open starts a server that reads it.
        Pass(0s);
        Open();
    }

    // Called a second time, it acts as a restart on the same database file: emplace destroys the
    // running server before it builds the next.
    void Open() {
        if (GetParam() == Where::IN_PROCESS) {
            _transport = backend::InProcessTransport(File());
            return;
        }
        Web::Install(std::make_unique<desktop::CurlWeb>());
        // The server asks for the time on its own threads, so it reads the atomic _now and not the
        // test's clock.
        _server.emplace(backend::HttpServer::Options{.database = File()}, [this] { return _now.load(); });
        // The address needs the port of the running server, so the server has to be built first.
        _transport = backend::HttpTransport(fmt::format("http://127.0.0.1:{}/", _server->Port()));
    }

    // Hanging up first spares the server its wait for idle connections.
    void TearDown() override { Web::Uninstall(); }

    std::filesystem::path File() const { return _folder.Path() / "backend.db"; }

    // Moves both clocks by the same step. The server's time is in whole seconds, so the engine's
    // time is rounded down to match.
    void Pass(std::chrono::seconds time) {
        _clock.Set(_clock.Now() + time);
        _now = std::chrono::floor<std::chrono::seconds>(_clock.Now());
    }

    // A client that is logged in once constructed, with an account made if the login id has none.
    // The Client base is built before id, which is why the initializer of id can already send a
    // request through it.
    struct Player : Client {
        Player(backend::Transport transport, const std::string& loginID)
            : Client(std::move(transport)),
              id(Ask(*this, &Client::Login, CUSTOM, loginID, true).Value().playerID) {}
        std::string id;
    };

    // Sends the text exactly as given. A delivery that did not arrive becomes an answer with the
    // error UNREACHABLE, so callers read both outcomes as JSON.
    json Raw(const std::string& request) {
        std::optional<backend::Delivery> delivery;
        _transport(request, [&](const backend::Delivery& arrived) { delivery = arrived; });
        AwaitAnswer([&] { return delivery.has_value(); });
        return delivery->arrived ? json::parse(delivery->text) : json{{"error", UNREACHABLE}};
    }

    // Declared before the server and the transport, so the folder is removed only after both are
    // gone.
    drive::TemporaryFolder _folder;
    // Declared before the server whose clock function reads it, so it outlives the server.
    std::atomic<std::chrono::sys_seconds> _now;
    std::optional<backend::HttpServer> _server;
    backend::Transport _transport;
};

// Names the two runs of a test, as in Both/BackendTest.DisplayNamesAreUnique/Served.
INSTANTIATE_TEST_SUITE_P(Both, BackendTest, testing::Values(Where::IN_PROCESS, Where::SERVED),
                         [](const auto& where) {
                             return where.param == Where::SERVED ? "Served" : "InProcess";
                         });

TEST_P(BackendTest, ALoginFindsItsOwnAccountAndMakesOneOnlyWhenAsked) {
    Client client(_transport);
    EXPECT_EQ(Ask(client, &Client::Login, CUSTOM, "ann", false).error, ACCOUNT_NOT_FOUND);
    // An empty id is refused even though this call may make an account.
    EXPECT_EQ(Ask(client, &Client::Login, FACEBOOK, "", true).error, INVALID_REQUEST);
    EXPECT_FALSE(client.IsLoggedIn());

    const std::string ann = Ask(client, &Client::Login, CUSTOM, "ann", true).Value().playerID;
    EXPECT_TRUE(client.IsLoggedIn());
    EXPECT_EQ(Ask(client, &Client::Login, CUSTOM, "ann", true).Value().playerID, ann);
    EXPECT_EQ(Ask(client, &Client::Login, CUSTOM, "ann", false).Value().playerID, ann);
    // The same id under another kind is a different identity, and so a different account.
    EXPECT_NE(Ask(client, &Client::Login, GAME_CENTER, "ann", true).Value().playerID, ann);
}

TEST_P(BackendTest, ALinkOpensTheSameAccountAndNeverTakesAnothers) {
    Player ann(_transport, "ann"), bob(_transport, "bob");
    for (const auto kind : {CUSTOM, GAME_CENTER, FACEBOOK}) {
        EXPECT_EQ(Ask(ann, &Client::Link, kind, "phone").error, NO_ERROR);
        // Linking the same id to the same account again is no error.
        EXPECT_EQ(Ask(ann, &Client::Link, kind, "phone").error, NO_ERROR);
        EXPECT_EQ(Ask(bob, &Client::Link, kind, "phone").error,
                  kind == CUSTOM ? LINKED_IDENTIFIER_CLAIMED : LINKED_ACCOUNT_CLAIMED);
        EXPECT_EQ(Ask(ann, &Client::Login, kind, "phone", false).Value().playerID, ann.id);
    }
    // The loop has already given Ann a FACEBOOK id, and a second one is refused. CUSTOM differs:
    // there she could link "phone" although she had registered with "ann".
    EXPECT_EQ(Ask(ann, &Client::Link, FACEBOOK, "second").error, ACCOUNT_ALREADY_LINKED);
}

TEST_P(BackendTest, DisplayNamesAreUnique) {
    Player ann(_transport, "ann"), bob(_transport, "bob");
    // The quote and the SQL in this name must be stored and compared as plain text.
    const std::string name = "Ann'); DROP TABLE players;--";
    EXPECT_EQ(Ask(ann, &Client::SetDisplayName, name).Value(), name);
    EXPECT_EQ(Ask(ann, &Client::SetDisplayName, name).Value(), name);
    // In turn: Ann's name in other letter case, an empty name, one with a line break, and one of
    // 33 characters.
    for (const std::string& refused :
         Keys{"aNN'); drop table PLAYERS;--", "", "two\nlines", std::string(33, 'x')}) {
        EXPECT_EQ(Ask(bob, &Client::SetDisplayName, refused).error, NAME_NOT_AVAILABLE) << refused;
    }
    // Sixteen characters that take 48 bytes in UTF-8, so the limit that refuses 33 letters must
    // not count bytes.
    EXPECT_EQ(Ask(bob, &Client::SetDisplayName, "울타리를지키는용감한병사들의대장").error, NO_ERROR);
    EXPECT_EQ(Ask(bob, &Client::Login, CUSTOM, "ann", false).Value().displayName, name);
}

TEST_P(BackendTest, PlayerDataIsPrivateAndOutlastsARestart) {
    {
        Player ann(_transport, "ann");
        Ask(ann, &Client::SetPlayerData, Backend::Texts{{"default", "old"}, {"hero", "{\"é\":1}"}});
        // Writes merge by key: this one replaces "default", adds "mail" with an empty text and
        // leaves "hero" as it was.
        Ask(ann, &Client::SetPlayerData, Backend::Texts{{"default", "new"}, {"mail", ""}});
    }
    // Restarts on the same file. The block above has ended by now, and with it the client that
    // held the old transport.
    Open();
    Player ann(_transport, "ann"), bob(_transport, "bob");
    // An empty list of keys asks for all of them. In the next request the unknown key "none" is
    // left out of the answer and causes no error.
    EXPECT_EQ(Ask(ann, &Client::GetPlayerData, Keys{}).Value(),
              (Backend::Texts{{"default", "new"}, {"hero", "{\"é\":1}"}, {"mail", ""}}));
    EXPECT_EQ(Ask(ann, &Client::GetPlayerData, Keys{"default", "none"}).Value(),
              (Backend::Texts{{"default", "new"}}));
    EXPECT_THAT(Ask(bob, &Client::GetPlayerData, Keys{}).Value(), IsEmpty());
}

TEST_P(BackendTest, SessionsExpireButTheTimeIsAlwaysTold) {
    Client stranger(_transport);
    EXPECT_EQ(Ask(stranger, &Client::GetBalances).error, NOT_AUTHENTICATED);

    Player ann(_transport, "ann");
    // The session works one second before its lifetime ends and is expired exactly at the end. The
    // successful request in between does not prolong it.
    Pass(backend::Accounts::SESSION_LIFETIME - 1s);
    EXPECT_EQ(Ask(ann, &Client::GetBalances).error, NO_ERROR);
    Pass(1s);
    EXPECT_EQ(Ask(ann, &Client::GetBalances).error, TOKEN_EXPIRED);
    // The time is told even though this client's session has just expired.
    EXPECT_EQ(Ask(ann, &Client::GetTime).Value(), _now.load());

    Ask(ann, &Client::Login, CUSTOM, "ann", false);
    EXPECT_EQ(Ask(ann, &Client::GetBalances).error, NO_ERROR);
}

TEST_P(BackendTest, TheOperatorBansAndSetsTitleData) {
    Player ann(_transport, "ann"), bob(_transport, "bob");
    // A second connection to the file, open at the same time as the backend's own, plays the
    // operator.
    backend::Database shell(File());
    shell.Run("UPDATE players SET banned = 1 WHERE public_id = ?", ann.id);
    shell.Run("INSERT INTO title_data VALUES ('min_ver', '1.2.3')");

    // Ann's session began before the ban, so a ban must take effect on requests and not just at
    // the next login.
    EXPECT_EQ(Ask(ann, &Client::GetBalances).error, ACCOUNT_BANNED);
    EXPECT_EQ(Ask(ann, &Client::Login, CUSTOM, "ann", true).error, ACCOUNT_BANNED);
    EXPECT_EQ(Ask(bob, &Client::GetTitleData, Keys{"min_ver"}).Value().at("min_ver"), "1.2.3");
}

TEST_P(BackendTest, BalancesNeitherGoNegativeNorOverflow) {
    Player ann(_transport, "ann");
    EXPECT_EQ(Ask(ann, &Client::AddCurrency, "CO", 100).Value(), 100);
    EXPECT_EQ(Ask(ann, &Client::SubtractCurrency, "CO", 30).Value(), 70);
    EXPECT_EQ(Ask(ann, &Client::SubtractCurrency, "CO", 71).error, INSUFFICIENT_FUNDS);
    EXPECT_EQ(Ask(ann, &Client::SubtractCurrency, "CO", -5).error, INVALID_REQUEST);
    // Adding INT_MAX to the balance of 70 would pass the range of an int, so the request is
    // refused and the balance is not clamped.
    EXPECT_EQ(Ask(ann, &Client::AddCurrency, "CO", INT_MAX).error, INVALID_REQUEST);
    EXPECT_EQ(Ask(ann, &Client::AddCurrency, "XX", 1).error, INVALID_REQUEST);
    EXPECT_EQ(Ask(ann, &Client::CallFunction, "buyItem", "{}").error, UNKNOWN_FUNCTION);
    // 100 - 30 leaves 70, so none of the refused requests has changed the balance.
    EXPECT_EQ(Ask(ann, &Client::GetBalances).Value(), (Backend::Balances{{"CO", 70}}));
}

TEST_P(BackendTest, BoardsRankBestValuesAndTheEarlierOfEquals) {
    std::map<std::string, Player> players;
    // A board keeps the best value: b sends 9 and then 3 and stays at 9, while e rises from 2 to
    // 5. Three players end on 5, ranked by who got there first: a, c, then e. Sending 5 again does
    // not cost a its place.
    const std::pair<std::string, int> records[] = {{"a", 5}, {"b", 9}, {"c", 5}, {"d", 0}, {"e", 2},
                                                   {"f", 7}, {"e", 5}, {"b", 3}, {"a", 5}, {"g", INT_MAX}};
    for (const auto& [name, value] : records) {
        // A name that comes up again reuses its client, since try_emplace builds a Player only for
        // a new key.
        Player& player = players.try_emplace(name, _transport, name).first->second;
        Ask(player, &Client::SetDisplayName, name);
        Ask(player, &Client::SetStatistic, "rank_normal", value);
    }
    Player& anyone = players.at("a");
    Ask(anyone, &Client::SetStatistic, "rank_frost", 99);
    const auto around = [&](const std::string& board, const std::string& name) {
        return Lines(Ask(anyone, &Client::GetBoardAround, board, players.at(name).id).Value());
    };

    EXPECT_THAT(Lines(Ask(anyone, &Client::GetTopBoard, "rank_normal", 4).Value()),
                ElementsAre("0 g 2147483647", "1 b 9", "2 f 7", "3 a 5"));
    // The window reaches two places to each side and is cut off at the ends of the board: c at 4
    // sees 2 to 6, while d, last at 6, sees 4 to 6.
    EXPECT_THAT(around("rank_normal", "c"), ElementsAre("2 f 7", "3 a 5", "4 c 5", "5 e 5", "6 d 0"));
    EXPECT_THAT(around("rank_normal", "d"), ElementsAre("4 c 5", "5 e 5", "6 d 0"));
    EXPECT_THAT(around("rank_frost", "a"), ElementsAre("0 a 99"));
    // A player with no value on the board gets an empty window.
    EXPECT_THAT(around("rank_frost", "b"), IsEmpty());
}

TEST_P(BackendTest, AMalformedRequestGetsAnErrorAndChangesNothing) {
    const std::string token = Raw(R"({"op":"register","kind":"custom","id":"ann"})")["result"]["token"];
    const auto save = [&](const json& data) {
        return json{{"op", "set_data"}, {"token", token}, {"data", data}}.dump();
    };
    ASSERT_FALSE(Raw(save({{"a", "kept"}})).contains("error"));

    json manyKeys = {{"a", "lost"}};
    // With "a" already there, MAX_KEYS numbered keys make one more than the limit.
    for (int i = 0; i < backend::Records::MAX_KEYS; ++i) manyKeys[std::to_string(i)] = "";
    // These run from text that is not JSON, through wrong types and unknown names, to data over
    // the limits. The saves pair a valid "a" with something that must be refused, to show that a
    // request is never stored in part.
    const std::string requests[] = {
        "",
        "[]",
        "{\"op\":\"\xFF\"}",
        std::string(100'000, '['),
        R"({"op":7})",
        R"({"op":"unheard_of"})",
        R"({"op":"register","kind":"pigeon","id":"ann"})",
        json{{"op", "set_statistic"}, {"token", token}, {"name", "rank"}, {"value", 1.5}}.dump(),
        json{{"op", "get_top_board"}, {"token", token}, {"name", "rank"}, {"count", 1'000'000}}.dump(),
        save({{"a", "lost"}, {"b", 1}}),
        save(manyKeys),
        save({{"a", "lost"}, {"b", std::string(backend::Records::MAX_BYTES, 'x')}}),
    };
    for (const std::string& request : requests) {
        // An answer without an error reads as UNREACHABLE and so fails the comparison. The message
        // is cut to 80 characters because some requests are very long.
        EXPECT_EQ(Raw(request).value("error", UNREACHABLE), INVALID_REQUEST) << request.substr(0, 80);
    }
    // Trailing spaces leave the JSON valid, so its size is the only reason to refuse this one.
    EXPECT_TRUE(Raw(save({{"a", "lost"}}) + std::string(backend::MAX_REQUEST_BYTES, ' ')).contains("error"));

    const json read = {{"op", "get_data"}, {"token", token}, {"keys", json::array()}};
    EXPECT_EQ(Raw(read.dump())["result"], (json{{"a", "kept"}}));
}

TEST_P(BackendTest, NoLoginIdOrTokenReachesTheDisk) {
    const json account = Raw(R"({"op":"register","kind":"custom","id":"QWT-SECRET"})")["result"];
    std::string bytes;
    // Reads every file in the folder, so that what the database keeps beside its main file is
    // searched too.
    for (const auto& file : std::filesystem::directory_iterator(_folder.Path())) {
        std::ifstream stream(file.path(), std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(stream), {});
    }
    // Finding the player's id proves that the search sees stored data. Without this, the two
    // checks below would also pass on files that were never read.
    EXPECT_NE(bytes.find(account["player"].get<std::string>()), bytes.npos);
    EXPECT_EQ(bytes.find("QWT-SECRET"), bytes.npos);
    EXPECT_EQ(bytes.find(account["token"].get<std::string>()), bytes.npos);
}

using BackendClient = EngineTest;

TEST_F(BackendClient, AnUnreadableAnswerIsANetworkError) {
    // In turn: no JSON, neither a result nor an error, a result of the wrong type, and an error
    // that is not a number.
    for (const char* text : {"<html>", "{}", R"({"result":{"player":7}})", R"({"error":"x"})"}) {
        Client client([text](const std::string&, auto deliver) {
            // Posted and not delivered at once, because Ask requires that no answer comes within
            // the call.
            Engine::Post([=] { deliver({true, text}); });
        });
        EXPECT_EQ(Ask(client, &Client::Login, CUSTOM, "ann", true).error, UNREACHABLE) << text;
        EXPECT_FALSE(client.IsLoggedIn());
    }
}

TEST_F(BackendClient, TheLocalBackendWaitsForItsDiskOffTheFrame) {
    const drive::TemporaryFolder folder;
    Client client(backend::InProcessTransport(folder.Path() / "backend.db"));
    EXPECT_EQ(Ask(client, &Client::Login, CUSTOM, "ann", true).error, NO_ERROR);

    backend::Database shell(folder.Path() / "backend.db");
    std::optional<backend::Transaction> operatorsWrite;
    // The open transaction holds the write lock, so the backend's next write has to wait.
    operatorsWrite.emplace(shell, backend::WRITES::DURABLY);
    // UNREACHABLE marks that no answer has come yet. Ask cannot be used here, as it would wait for
    // an answer that needs the lock released first.
    Error error = UNREACHABLE;
    client.SetDisplayName("Ann", {[&](const std::string&) { error = NO_ERROR; },
                                  [&](const BackendError& refused) { error = refused.code; }});
    Step(10);
    EXPECT_EQ(error, UNREACHABLE) << "the frames ran while the backend waited for the lock";
    operatorsWrite->Commit();
    AwaitAnswer([&] { return error != UNREACHABLE; });
    EXPECT_EQ(error, NO_ERROR);
}

TEST_F(BackendClient, OnlyThePlayerCanReadTheLocalDatabase) {
    const drive::TemporaryFolder folder;
    // This mask would leave new files readable by everyone, 0666 becoming 0644, so the strict
    // permissions checked below must come from the backend.
    const mode_t usual = umask(S_IWGRP | S_IWOTH);
    Client client(backend::InProcessTransport(folder.Path() / "backend.db"));
    EXPECT_EQ(Ask(client, &Client::Login, CUSTOM, "ann", true).error, NO_ERROR);
    // The mask belongs to the whole process, so it is put back for the tests that follow.
    umask(usual);
    // SQLite's two side files can hold or describe the same data. The client is still alive here
    // and keeps the database open.
    for (const char* name : {"backend.db", "backend.db-wal", "backend.db-shm"}) {
        EXPECT_EQ(std::filesystem::status(folder.Path() / name).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << name;
    }
}

TEST_F(BackendClient, ADamagedLocalDatabaseIsSetAside) {
    const drive::TemporaryFolder folder;
    std::ofstream(folder.Path() / "backend.db") << std::string(5000, 'x');
    Client client(backend::InProcessTransport(folder.Path() / "backend.db"));
    EXPECT_EQ(Ask(client, &Client::Login, CUSTOM, "ann", true).error, NO_ERROR);
    // The damaged file is kept whole under a new name, all 5000 bytes, while the login above works
    // on a fresh database.
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "backend.db.damaged"), 5000u);
}

TEST_F(BackendClient, ALocalDatabaseThatTheDiskRefusesIsNoNetworkError) {
    const drive::TemporaryFolder folder;
    // A plain file stands where the path needs a folder, so the database cannot be created
    // whatever the permissions.
    std::ofstream(folder.Path() / "file").close();
    Client client(backend::InProcessTransport(folder.Path() / "file" / "backend.db"));
    EXPECT_EQ(Ask(client, &Client::Login, CUSTOM, "ann", true).error, CANNOT_STORE);
}

TEST_F(BackendClient, SoIsOneThatOpensButIsDamagedFurtherIn) {
    const drive::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "backend.db";
    // Building a handler and dropping it at once leaves a valid database on the disk.
    std::ignore = backend::RequestHandler(file);
    constexpr size_t PAGE = 4096;
    // Overwrites bytes 4096 to 8191 and leaves the header before them intact, so the file still
    // opens. An fstream keeps the existing contents, where an ofstream would empty the file.
    std::fstream(file).seekp(PAGE) << std::string(PAGE, 'x');
    Client client(backend::InProcessTransport(file));
    EXPECT_EQ(Ask(client, &Client::Login, CUSTOM, "ann", true).error, NO_ERROR);
}

}  // namespace
