/*
 * Sends requests with CurlWeb to a small server inside the test and checks the answers. Serve
 * starts the server, Keep makes a callback that stores the response, and Answer waits until it has
 * arrived; Send joins the last two. The tests cover bytes, forms, limits, certificates and the
 * addresses that are accepted.
 */
#include <future>

#include "desktop/services/CurlWeb.h"
#include "support/AwaitAnswer.h"
#include "support/EngineTest.h"
#include "support/WebSite.h"

namespace {

using namespace std::chrono_literals;
using desktop::CurlWeb;

class CurlWebTest : public EngineTest {
protected:
    ~CurlWebTest() override {
        // The handler of /slow may still be waiting and has to be let go before the server can
        // shut down. Then the client goes, since it is declared before _response and would
        // otherwise outlive the place its callbacks write to.
        _release.set_value();
        _web.reset();
    }

    // Gives the site's address.
    std::string Serve(WebSite::Scheme scheme) {
        // Call this once in a test: the promise behind /slow gives out its future a single time
        // and throws on a second request.
        httplib::Server& server = _site.emplace(scheme).Server();
        server.Get("/bytes",
                   [](const auto&, auto& response) { response.set_content("a\0b", 3, "image/png"); });
        server.Get("/away", [](const auto&, auto& response) { response.set_redirect("/bytes"); });
        server.Get("/slow",
                   [released = _release.get_future().share()](const auto&, auto&) { released.wait(); });
        server.Post("/form", [](const auto& request, auto& response) {
            response.set_content(request.get_param_value("idx") + "|" + request.get_param_value("b"),
                                 "text/plain");
        });
        _site->Open();
        return _site->Url();
    }

    Web::Callback Keep() {
        _response.reset();
        return [this](const WebResponse& response) { _response = response; };
    }

    WebResponse Answer() {
        // The callback has to come later, while the test waits, and not from inside the call that
        // sent the request. Keep must have emptied _response first, or an old answer would pass
        // for the new one.
        EXPECT_FALSE(_response) << "answered within the call";
        AwaitAnswer([this] { return _response.has_value(); });
        return *_response;
    }

    WebResponse Send(WebRequest request) {
        _web->Send(std::move(request), Keep());
        return Answer();
    }

    std::optional<CurlWeb> _web{std::in_place};
    std::optional<WebResponse> _response;
    std::promise<void> _release;
    std::optional<WebSite> _site;
};

TEST_F(CurlWebTest, FetchesBytesAndPostsForms) {
    const std::string site = Serve(WebSite::Scheme::HTTP);
    // The length is spelled out, as the text would otherwise end at its zero byte.
    EXPECT_EQ(Send({.url = site + "/bytes"}).body, std::string("a\0b", 3));
    // A 404 is still an answer and keeps its status; failures to get one have status 0.
    EXPECT_EQ(Send({.url = site + "/missing"}).status, 404);

    // Sent without escaping, the value would split at the & into idx "a" and a field b of its own,
    // and the plus sign would arrive as a space.
    _web->PostForm(site + "/form", {{"idx", "a&b=c +é"}, {"b", "2"}}, 60s, Keep());
    EXPECT_EQ(Answer().body, "a&b=c +é|2");
}

TEST_F(CurlWebTest, GivesUpOnWhatIsSlowLargeOrRedirectedToPlainHttp) {
    const std::string site = Serve(WebSite::Scheme::HTTP);
    for (const WebRequest& request :
         {WebRequest{.url = site + "/slow", .timeout = 20ms},
          WebRequest{.url = site + "/bytes", .maxAnswerBytes = 2}, WebRequest{.url = site + "/away"},
          WebRequest{.url = "file:///etc/passwd"}}) {
        const WebResponse response = Send(request);
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
        EXPECT_NE(response.error, "") << request.url;
    }
}

TEST_F(CurlWebTest, RefusesACertificateThatNobodyVouchesFor) {
    const WebResponse response = Send({.url = Serve(WebSite::Scheme::HTTPS) + "/bytes"});
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;

    // The server and its certificate stay the same, so this call alone makes the difference
    // between refusal and success.
    _site->Trust();
    EXPECT_TRUE(Send({.url = _site->Url() + "/bytes"}).Ok());
}

TEST_F(CurlWebTest, PlainHttpIsForThisMachineOnly) {
    for (const char* url :
         {"https://example.org", "http://localhost:1", "http://127.0.0.2/x", "http://[::1]:1"}) {
        EXPECT_TRUE(CurlWeb::Accepts(url)) << url;
    }
    // A look at the start of the address is not enough: 127.0.0.1.example.org is an ordinary host
    // name, and what stands before an @ is a user name, with example.org as the host. An address
    // in the local network is another machine too.
    for (const char* url : {"", "example.org", "http://example.org", "http://127.0.0.1.example.org",
                            "http://127.0.0.1@example.org", "http://192.168.0.1", "ftp://localhost"}) {
        EXPECT_FALSE(CurlWeb::Accepts(url)) << url;
    }
}

}  // namespace
