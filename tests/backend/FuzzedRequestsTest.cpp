// Whatever a stranger sends, the backend answers it, stays up, and keeps everyone else's records.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/Protocol.h"
#include "backend/server/HttpServer.h"
#include "drive/TemporaryFolder.h"
#include "support/Fuzzer.h"

namespace {

using nlohmann::json;

// Time stands still for the backend, so no session grows old while the rounds run.
constexpr std::chrono::sys_seconds NOW{std::chrono::seconds(1'800'000'000)};

// One well-formed request for each of 16 operations, without the token, which AnyRequest adds. The
// first test counts on the operations being distinct, so a new one needs exactly one entry here.
const json REQUESTS = json::parse(R"([
    {"op": "login", "kind": "custom", "id": "stranger"},
    {"op": "register", "kind": "facebook", "id": "friend"},
    {"op": "get_time"},
    {"op": "link", "kind": "game_center", "id": "phone"},
    {"op": "set_name", "name": "Ann"},
    {"op": "set_data", "data": {"default": "{}", "hero": "[1]"}},
    {"op": "get_data", "keys": ["default", "hero"]},
    {"op": "get_title_data", "keys": ["min_ver"]},
    {"op": "get_balances"},
    {"op": "add_currency", "currency": "GE", "amount": 5},
    {"op": "subtract_currency", "currency": "GE", "amount": 3},
    {"op": "get_catalog", "version": "1"},
    {"op": "call_function", "name": "gift", "parameter": "{}"},
    {"op": "set_statistic", "name": "rank", "value": 12},
    {"op": "get_top_board", "name": "rank", "count": 10},
    {"op": "get_board_around", "name": "rank", "player": "0123456789abcdef"}
])");

// Ann is the bystander whose record must survive, while the generated requests carry the
// stranger's token.
class FuzzedRequests : public testing::Test {
protected:
    FuzzedRequests() {
        _ann = Register("ann");
        _stranger = Register("stranger");
        Ask({{"op", "set_name"}, {"token", _ann}, {"name", "Ann"}});
        Ask({{"op", "set_data"}, {"token", _ann}, {"data", {{"default", "kept"}}}});
    }

    // For requests that must succeed: at() throws if the answer holds an error and no result.
    json Ask(const json& request) { return json::parse(_handler.Handle(request.dump(), NOW)).at("result"); }
    std::string Register(const char* id) {
        return Ask({{"op", "register"}, {"kind", "custom"}, {"id", id}})["token"];
    }
    json AnnsRequest() const { return {{"op", "get_data"}, {"token", _ann}, {"keys", json::array()}}; }

    std::string AnyRequest() {
        json request = _fuzzer.AnyOf(REQUESTS);
        request["token"] = _stranger;
        return request.dump();
    }

    // The order matters: the path is built from the folder, and the handler opens that path.
    drive::TemporaryFolder _folder;
    const std::filesystem::path _file = _folder.Path() / "backend.db";
    backend::RequestHandler _handler{_file};
    Fuzzer _fuzzer{1};
    std::string _ann, _stranger;
};

TEST_F(FuzzedRequests, AreServedOrRefusedButNeverAFault) {
    std::set<std::string> served;
    for (int round = 0; round < Rounds(5000); ++round) {
        // Registering an id that already exists logs in to its account and returns a new token.
        if (round % 50 == 0) _stranger = Register("stranger");  // Enough logins push a session out.
        const std::string request = _fuzzer.DamageJson(AnyRequest());
        const json answer = json::parse(_handler.Handle(request, NOW));
        if (answer.contains("result")) {
            // The operation is read from the text that was sent, since the damage may have changed
            // it.
            served.insert(json::parse(request).at("op").get<std::string>());
        } else {
            // Any other refusal is a proper answer to a damaged request.
            ASSERT_NE(answer.at("error"), BACKEND_ERROR::SERVER_FAULT) << request;
        }
    }
    // 16 - 1 makes 15 operations that must each have been served at least once, which shows that
    // the damage leaves enough requests intact to reach the code behind the parser.
    EXPECT_EQ(served.size(), REQUESTS.size() - 1);  // There are no server functions.
    EXPECT_EQ(Ask(AnnsRequest()), (json{{"default", "kept"}}));
    // Random subtractions must not push a balance below zero. A missing currency counts as 0.
    EXPECT_GE(Ask({{"op", "get_balances"}, {"token", _stranger}}).value("GE", 0), 0);
}

// Sends the bytes, says that no more will come, and reads until the server hangs up.
std::string Exchange(int port, const std::string& bytes) {
    const int line = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The server may hang up before everything is sent, and without MSG_NOSIGNAL that could end
    // the test process with SIGPIPE.
    send(line, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // A damaged length can promise more bytes than there are. Closing the sending side tells the
    // server that they will not come.
    shutdown(line, SHUT_WR);
    std::string answer;
    char block[4096];
    // Zero means that the server hung up and a negative count is an error; both end the loop.
    for (ssize_t count = 0; (count = read(line, block, sizeof block)) > 0;) answer.append(block, count);
    close(line);
    return answer;
}

TEST_F(FuzzedRequests, OverHttpLeaveTheServerServing) {
    // The server opens the same file as the handler, so the tokens and records made in the
    // constructor hold here too.
    const backend::HttpServer server({.database = _file}, [] { return NOW; });
    for (int round = 0; round < Rounds(500); ++round) {
        const std::string body = AnyRequest();
        // The same body framed in four ways: with its length, with range and compression headers
        // added, falsely declared as gzip, and as one chunk with its size in hexadecimal.
        const std::string framings[] = {
            fmt::format("Content-Length: {}\r\n\r\n{}", body.size(), body),
            fmt::format("Range: bytes=0-9,20-\r\nAccept-Encoding: gzip\r\nContent-Length: {}\r\n\r\n{}",
                        body.size(), body),
            fmt::format("Content-Encoding: gzip\r\nContent-Length: {}\r\n\r\n{}", body.size(), body),
            fmt::format("Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body)};
        // The answer is ignored, since damaged bytes may rightly get any answer or none.
        Exchange(server.Port(),
                 _fuzzer.DamageBytes("POST /v1 HTTP/1.1\r\nContent-Type: application/json\r\n" +
                                     _fuzzer.AnyOf(framings)));
    }
    // An undamaged request must still be answered afterwards, with Ann's record unchanged.
    const auto answer = httplib::Client("127.0.0.1", server.Port())
                            .Post(backend::API_PATH, AnnsRequest().dump(), backend::CONTENT_TYPE);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, R"({"result":{"default":"kept"}})");
}

}  // namespace
