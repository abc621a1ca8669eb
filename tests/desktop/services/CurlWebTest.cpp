#include <future>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/x509.h>

#include "desktop/services/CurlWeb.h"
#include "support/AwaitAnswer.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono_literals;
using desktop::CurlWeb;

class CurlWebTest : public EngineTest {
protected:
    ~CurlWebTest() override {
        _release.set_value();
        _web.reset();
        if (!_server) return;
        _server->stop();
        _listener.join();
    }

    // Gives the address without its scheme.
    std::string Serve(std::unique_ptr<httplib::Server> server) {
        _server = std::move(server);
        _server->Get("/bytes",
                     [](const auto&, auto& response) { response.set_content("a\0b", 3, "image/png"); });
        _server->Get("/away", [](const auto&, auto& response) { response.set_redirect("/bytes"); });
        _server->Get("/slow",
                     [released = _release.get_future().share()](const auto&, auto&) { released.wait(); });
        _server->Post("/form", [](const auto& request, auto& response) {
            response.set_content(request.get_param_value("idx") + "|" + request.get_param_value("b"),
                                 "text/plain");
        });
        const int port = _server->bind_to_any_port("127.0.0.1");
        _listener = std::thread([this] { _server->listen_after_bind(); });
        AwaitAnswer([this] { return _server->is_running(); });
        return fmt::format("://127.0.0.1:{}", port);
    }

    Web::Callback Keep() {
        _response.reset();
        return [this](const WebResponse& response) { _response = response; };
    }

    WebResponse Answer() {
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
    std::unique_ptr<httplib::Server> _server;
    std::thread _listener;
};

std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TEST_F(CurlWebTest, FetchesBytesAndPostsForms) {
    const std::string site = "http" + Serve(std::make_unique<httplib::Server>());
    EXPECT_EQ(Send({.url = site + "/bytes"}).body, std::string("a\0b", 3));
    EXPECT_EQ(Send({.url = site + "/missing"}).status, 404);

    _web->PostForm(site + "/form", {{"idx", "a&b=c +é"}, {"b", "2"}}, 60s, Keep());
    EXPECT_EQ(Answer().body, "a&b=c +é|2");
}

TEST_F(CurlWebTest, GivesUpOnWhatIsSlowLargeOrRedirectedToPlainHttp) {
    const std::string site = "http" + Serve(std::make_unique<httplib::Server>());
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
    const WebResponse response = Send({.url = "https" + Serve(SelfSignedServer()) + "/bytes"});
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
}

TEST_F(CurlWebTest, PlainHttpIsForThisMachineOnly) {
    for (const char* url :
         {"https://example.org", "http://localhost:1", "http://127.0.0.2/x", "http://[::1]:1"}) {
        EXPECT_TRUE(CurlWeb::Accepts(url)) << url;
    }
    for (const char* url : {"", "example.org", "http://example.org", "http://127.0.0.1.example.org",
                            "http://127.0.0.1@example.org", "http://192.168.0.1", "ftp://localhost"}) {
        EXPECT_FALSE(CurlWeb::Accepts(url)) << url;
    }
}

}  // namespace
