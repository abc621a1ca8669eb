/*
 * Runs web requests side by side on one curl multi handle without blocking the frame. Send checks
 * the address and gives the request to Transfers, which wraps it in a Transfer and adds its handle
 * to the multi handle. The poller registered by the constructor calls Advance, which moves the
 * sockets along and passes each finished transfer's result to its callback. A refused address
 * never reaches curl; its error is posted to the engine instead.
 */
#include "desktop/services/CurlWeb.h"

#include <map>
#include <vector>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "desktop/Owned.h"
#include "platform/Engine.h"
#include "platform/services/Settings.h"

namespace desktop {
namespace {

constexpr long MAX_REDIRECTS = 5;

// Read by curl's own parser, so that what is checked here is what curl will connect to.
std::string UrlPart(const std::string& url, CURLUPart part) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
        return "";
    }
    // curl allocated the text, so curl_free must release it; the temporary owner lives until the
    // returned string has been built.
    return Owned<char, curl_free>(text).get();
}

bool IsLoopback(const std::string& url) {
    const std::string host = UrlPart(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

// One request on its way. curl points into it, so it stays where it was made.
class Transfer {
public:
    Transfer(WebRequest request, Web::Callback callback)
        : _request(std::move(request)), _callback(std::move(callback)), _handle(curl_easy_init()) {
        Set(CURLOPT_URL, _request.url.c_str());
        // The limit covers the whole transfer, connecting included; zero would mean no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout.count()));
        // Without this, curl may use signals for its timeouts, which does not go well with
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // When the setting is empty, curl keeps its default certificate store.
        if (const std::string& file = Settings::Get("trusted_certificates"); !file.empty())
            Set(CURLOPT_CAINFO, file.c_str());
        if (IsLoopback(_request.url)) Set(CURLOPT_PROXY, "");  // Plain HTTP must not leave the machine.

        if (_request.body) {
            _headers.reset(curl_slist_append(nullptr, ("Content-Type: " + _request.contentType).c_str()));
            // Appending to a list that has a head returns the same head, so the result can be
            // dropped.
            curl_slist_append(_headers.get(), "Expect:");  // Spares large saves a round trip.
            Set(CURLOPT_HTTPHEADER, _headers.get());
            // curl copies neither the body nor the header list, so both stay in this object until
            // the handle is gone. The explicit size lets the body contain zero bytes.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
            Set(CURLOPT_POSTFIELDS, _request.body->data());
        } else {
            // Only requests without a body follow redirects, and only to HTTPS, even when they
            // began on this machine. A redirect that answers a body comes back as its plain 3xx
            // status.
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
            Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        }
    }

    CURL* Handle() const { return _handle.get(); }

    // Status 0 means that no complete answer came. An HTTP error such as 404 is still a success to
    // curl and arrives with its status and body. Call this once, since it moves the body out.
    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            const char* error =
                result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
            _callback({.status = 0, .body = "", .error = error});
            return;
        }
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        _callback({.status = static_cast<int>(status), .body = std::move(_body), .error = ""});
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Handle(), option, value);
    }

    // curl hands over the answer piece by piece. With a limit of 100 bytes and 60 stored, a piece
    // of 40 is kept, while one of 41 aborts the transfer with CURLE_WRITE_ERROR, which Finish
    // turns into its own message.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer._body.size() + size > transfer._request.maxAnswerBytes) return CURL_WRITEFUNC_ERROR;
        transfer._body.append(bytes, size);
        return size;
    }

    WebRequest _request;
    Web::Callback _callback;
    std::string _body;
    Owned<curl_slist, curl_slist_free_all> _headers;
    // Declared last and so destroyed first, while the body and headers that it points to still
    // exist.
    Owned<CURL, curl_easy_cleanup> _handle;
};

}  // namespace

class CurlWeb::Transfers {
public:
    // Handles must leave the multi handle before they are cleaned up. Callbacks of transfers still
    // running are not called.
    ~Transfers() {
        for (const auto& [handle, transfer] : _running) curl_multi_remove_handle(_multi.get(), handle);
    }

    void Start(WebRequest request, Callback callback) {
        // Most runs never touch the web, and should not wait for the TLS library to start.
        if (!_multi) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            _multi.reset(curl_multi_init());
        }
        auto transfer = std::make_unique<Transfer>(std::move(request), std::move(callback));
        CURL* handle = transfer->Handle();
        curl_multi_add_handle(_multi.get(), handle);
        // The map holds a pointer because curl keeps the address of the Transfer, which therefore
        // must not move.
        _running.emplace(handle, std::move(transfer));
    }

    void Advance() {
        // This also covers the time before the first Start, when there is no multi handle yet.
        if (_running.empty()) return;
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            // Removing the handle invalidates the message, so the result is copied first.
            const CURLcode result = message->data.result;
            // Taken out of the map before the callback runs, so that the callback may start
            // another request.
            const auto finished = _running.extract(message->easy_handle);
            curl_multi_remove_handle(_multi.get(), finished.key());
            finished.mapped()->Finish(result);
        }
    }

private:
    Owned<CURLM, curl_multi_cleanup> _multi;
    std::map<CURL*, std::unique_ptr<Transfer>> _running;
};

CurlWeb::CurlWeb() : _transfers(std::make_shared<Transfers>()) {
    // The poller holds only a weak pointer, so it does nothing once the client is gone. While it
    // advances, the lock keeps the transfers alive even if a callback destroys the client.
    Engine::AddPoller([weak = std::weak_ptr(_transfers)] {
        if (const auto transfers = weak.lock()) transfers->Advance();
    });
}

bool CurlWeb::Accepts(const std::string& url) {
    // An address that curl cannot parse, or one without a scheme, gives an empty scheme and is
    // refused.
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

void CurlWeb::Send(WebRequest request, Callback callback) {
    if (Accepts(request.url)) {
        _transfers->Start(std::move(request), std::move(callback));
        return;
    }
    Engine::Post([callback = std::move(callback)] {
        callback({.status = 0, .body = "", .error = "The address is neither HTTPS nor on this machine"});
    });
}

}  // namespace desktop
