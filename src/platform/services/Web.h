#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Service.h"

struct WebRequest {
    std::string url;
    std::optional<std::string> body = std::nullopt;  // With a body the request is a POST.
    std::string contentType = "";
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
    std::size_t maxAnswerBytes = 8 << 20;
};

struct WebResponse {
    int status = 0;  // The HTTP status; 0 when no whole answer arrived.
    std::string body;
    std::string error;  // Why no answer arrived.

    bool Ok() const { return status >= 200 && status < 300; }
};

// Fetches and posts over HTTPS with verified certificates; plain HTTP reaches this machine only. Every
// request is answered exactly once, on the main thread and on a later frame.
class Web : public Service<Web> {
public:
    using Callback = std::function<void(const WebResponse&)>;
    using Form = std::vector<std::pair<std::string, std::string>>;

    // Makes a text safe as one value of an address or a form.
    static std::string PercentEncode(std::string_view text);

    virtual void Send(WebRequest request, Callback callback) = 0;

    void Fetch(std::string url, Callback callback);
    void PostForm(std::string url, const Form& fields, std::chrono::milliseconds timeout, Callback callback);
};
