// The served backend under load. Every request comes on a connection of its own, as those of many games do.

#include <atomic>
#include <future>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/Protocol.h"
#include "backend/server/HttpServer.h"
#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "bench/Veteran.h"
#include "drive/TemporaryFolder.h"
#include "platform/base/Random.h"
#include "state/UserManager.h"

namespace bench {
namespace {

using enum Figure::Bound;
using nlohmann::json;

constexpr int PLAYERS = 100'000;
constexpr int CLIENTS = 16;
constexpr const char* BOARD = "stage";

std::chrono::sys_seconds Now() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

// Request after request goes to players who lie far apart in the database.
int PlayerOf(int request) {
    // 7919 shares no factor with 100,000, so that many requests in a row reach every player once:
    // 0, 7919, 15838 and so on. The product is taken in 64 bits because an int would overflow
    // after some 271,000 requests.
    return static_cast<int>(int64_t{request} * 7919 % PLAYERS);
}

// Populate and the login requests both build ids here, so the logins meet accounts that already
// exist.
std::string LoginOf(int player) {
    return fmt::format("player-{}", player);
}

// Gives each player's session token and public id. Most have not come far, so the early stages are crowded.
std::vector<std::pair<std::string, std::string>> Populate(const std::string& file) {
    backend::Store store(file);
    // One transaction spans all the players, so filling the database takes a single commit rather
    // than one for each.
    backend::Transaction transaction(store.database, backend::WRITES::DURABLY);
    std::vector<std::pair<std::string, std::string>> sessions;
    for (int number = 0; number < PLAYERS; ++number) {
        const backend::PlayerKey player =
            store.accounts.Identify(Backend::IDENTITY::CUSTOM, LoginOf(number), true);
        // Each draw is the upper limit of the next, which pulls the results down: 1000, then 400,
        // then 150 submits 150. The lower limits 3, 2 and 1 keep every range from being empty.
        store.leaderboards.Submit(player, BOARD, Random::Int(1, Random::Int(2, Random::Int(3, 2000))));
        // A player's number is also the index of its session, which the requests later rely on.
        sessions.emplace_back(store.accounts.OpenSession(player, Now()),
                              store.accounts.Describe(player).playerID);
    }
    transaction.Commit();
    return sessions;
}

SaveSections VeteransSave(const std::string& home) {
    const Veteran player(home);
    return UserManager::GetSections();
}

void Ask(int port, const json& request) {
    httplib::Client client("127.0.0.1", port);
    // Small packets go out at once instead of waiting for earlier ones to be acknowledged, a delay
    // that would be counted against the server.
    client.set_tcp_nodelay(true);
    const httplib::Result answer = client.Post(backend::API_PATH, request.dump(), backend::CONTENT_TYPE);
    // A refusal may come faster than real work, so it ends the measurement rather than raising the
    // rate.
    if (!answer || !answer->body.starts_with(R"({"result")"))
        throw std::runtime_error("the server refused " + request["op"].get<std::string>());
}

// Each client waits for its answer before it asks again, so at most 16 requests are under way. The
// shared counter gives every request its own number, whichever thread sends it.
double RequestsASecond(int port, const std::function<json(int player)>& request) {
    constexpr double SECONDS = 3;
    std::atomic<int> sent = 0;
    const Stopwatch watch;
    std::vector<std::future<void>> clients(CLIENTS);
    for (std::future<void>& client : clients) {
        client = std::async(std::launch::async, [&] {
            while (watch.Seconds() < SECONDS) Ask(port, request(PlayerOf(sent++)));
        });
    }
    // Waits for the requests still under way at the deadline, and passes on the exception of a
    // client that failed.
    for (std::future<void>& client : clients) client.get();
    // Late answers count, so the divisor is the time really taken: 6100 requests in 3.05 seconds
    // make 2000 a second.
    return sent / watch.Seconds();
}

}  // namespace

void MeasureServer() {
    const drive::TemporaryFolder folder;
    const SaveSections save = VeteransSave(folder.Path());
    const std::string database = folder.Path() / "served.db";
    const auto sessions = Populate(database);
    // The server starts once Populate has closed its store. It is declared after the folder and so
    // is destroyed before it, while the database's folder still exists.
    const backend::HttpServer server({.database = database}, Now);
    const auto tokenOf = [&](int player) { return sessions[static_cast<size_t>(player)].first; };

    const double logins = RequestsASecond(server.Port(), [](int player) {
        return json{{"op", "login"}, {"kind", "custom"}, {"id", LoginOf(player)}};
    });
    Report({"backend: logins", logins, "/s", AT_LEAST, 1000,
            fmt::format("{} players, {} clients at once", PLAYERS, CLIENTS)});

    const double saves = RequestsASecond(server.Port(), [&](int player) {
        return json{{"op", "set_data"}, {"token", tokenOf(player)}, {"data", save}};
    });
    Report({"backend: durable saves", saves, "/s", AT_LEAST, 300,
            fmt::format("{} bytes each", json(save).dump().size())});

    // These requests come one at a time, and each time covers both questions with their two
    // connections. The five slowest of the 500 lie above the reported percentile.
    std::vector<double> times;
    for (int request = 0; request < 500; ++request) {
        const auto& [token, id] = sessions[static_cast<size_t>(PlayerOf(request))];
        const Stopwatch watch;
        Ask(server.Port(), {{"op", "get_top_board"}, {"token", token}, {"name", BOARD}, {"count", 10}});
        Ask(server.Port(), {{"op", "get_board_around"}, {"token", token}, {"name", BOARD}, {"player", id}});
        times.push_back(watch.Milliseconds());
    }
    Report({"backend: top ten and own rank", Percentile(times, 99), "ms", AT_MOST, 10,
            fmt::format("the 99th percentile; the median is {:.1f} ms", Median(times))});
}

}  // namespace bench
