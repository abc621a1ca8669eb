// Clients that are slow, or too many, cannot keep the served backend from answering the others.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <unistd.h>

#include "backend/Protocol.h"
#include "backend/server/HttpServer.h"
#include "drive/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr std::chrono::sys_seconds NOW{std::chrono::seconds(1'800'000'000)};
constexpr auto DEADLINE = 300ms;

// A client on a socket of its own, which sends what it is told and no more.
class RawClient {
public:
    explicit RawClient(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawClient() { close(_socket); }
    // The destructor closes the socket, so a copy would close it a second time.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // The server may already have hung up, and MSG_NOSIGNAL turns the signal for that into an
    // ignored error.
    void Send(std::string_view bytes) const { send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // All that comes until the server hangs up, or half a second has passed.
    std::string Answer() const {
        std::string answer;
        char block[4096];
        // The 500 milliseconds apply to each wait for more bytes and start afresh after every
        // block.
        pollfd readable{_socket, POLLIN, 0};
        for (ssize_t count = 0;
             poll(&readable, 1, 500) > 0 && (count = read(_socket, block, sizeof block)) > 0;)
            answer.append(block, count);
        return answer;
    }

private:
    int _socket;
};

class SlowClients : public testing::Test {
protected:
    // The braces build the server directly in the caller's variable, so it need not be movable.
    // Limits that a test does not name keep their defaults.
    backend::HttpServer Serve(backend::HttpServer::Limits limits) const {
        return {{.database = _folder.Path() / "served.db", .limits = limits}, [] { return NOW; }};
    }

    static httplib::Result Ask(int port, const json& request) {
        return httplib::Client("127.0.0.1", port)
            .Post(backend::API_PATH, request.dump(), backend::CONTENT_TYPE);
    }

    drive::TemporaryFolder _folder;
};

TEST_F(SlowClients, NeitherHoldUpAQuickOneNorOutstayTheirDeadline) {
    const backend::HttpServer server =
        Serve({.read = 200ms, .write = 200ms, .request = DEADLINE, .workers = 4});
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int client = 0; client < 100; ++client) {
        slow.push_back(std::make_unique<RawClient>(server.Port()));
        // The blank line that ends the headers is missing, so none of these 100 requests is ever
        // complete. If each held a worker while it waited, the four workers would be taken at
        // once.
        slow.back()->Send("POST /v1 HTTP/1.1\r\nContent-Type: application/json\r\n");
    }

    const auto asked = std::chrono::steady_clock::now();
    const auto answer = Ask(server.Port(), {{"op", "get_time"}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, R"({"result":1800000000})");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);

    // Each is hung up on without an answer once its deadline has passed.
    for (const auto& client : slow) EXPECT_EQ(client->Answer(), "");
    // Bounds all 100 clients together at 1.3 seconds, so their deadlines must run side by side.
    // Four workers taking them in turn at 300 ms each would need 7.5 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, DEADLINE + 1s);
}

TEST_F(SlowClients, AFullQueueTurnsTheNextAwayAtOnce) {
    // The worker waits for a body that does not come, and one more request fits in the queue.
    const backend::HttpServer server = Serve({.read = 3s, .request = 3s, .workers = 1, .queue = 1});
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int client = 0; client < 3; ++client) {
        clients.push_back(std::make_unique<RawClient>(server.Port()));
        clients.back()->Send(
            "POST /v1 HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: 20\r\n\r\n");
    }
    // Answer gives up after half a second of silence, well before the 3 second limits, so a
    // request still waiting for its body yields an empty text and is not counted.
    const auto busy = std::ranges::count_if(
        clients, [](const auto& client) { return client->Answer().starts_with("HTTP/1.1 503 "); });
    // Normally the worker holds the first request, the queue the second, and the third is refused.
    // If the second arrives before the worker has taken the first off the queue, two are refused.
    EXPECT_GE(busy, 1);
    EXPECT_LE(busy, 2);
}

TEST_F(SlowClients, OneAddressMakesOnlySoManyAccountsAnHour) {
    const backend::HttpServer server = Serve({});
    const auto registration = [&](int number) {
        return json::parse(
            Ask(server.Port(),
                {{"op", "register"}, {"kind", "custom"}, {"id", fmt::format("guest{}", number)}})
                ->body);
    };
    // Numbers 0 to 19 are the twenty accounts allowed, and number 20 is the first one refused.
    for (int number = 0; number < 20; ++number)
        ASSERT_TRUE(registration(number).contains("result")) << number;
    EXPECT_EQ(registration(20).value("error", 0), static_cast<int>(BACKEND_ERROR::TOO_MANY_REQUESTS));
    // A login to an existing account still works from an address that has used up its
    // registrations.
    EXPECT_TRUE(json::parse(Ask(server.Port(), {{"op", "login"}, {"kind", "custom"}, {"id", "guest0"}})->body)
                    .contains("result"));
}

}  // namespace
