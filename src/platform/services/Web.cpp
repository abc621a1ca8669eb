/*
 * Builds requests for the two common cases, a plain fetch and a form post, and passes both to the
 * virtual Send, which does the transfer.
 */
#include "platform/services/Web.h"

#include <cctype>
#include <string_view>

#include <fmt/format.h>

std::string Web::PercentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED_MARKS = "-._~";
    std::string encoded;
    for (const char c : text) {
        // A negative char must not reach isalnum. Bytes from 0x80 up are escaped one by one, so
        // "é" in UTF-8 becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain =
            (byte < 0x80 && std::isalnum(byte)) || UNRESERVED_MARKS.find(c) != std::string_view::npos;
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

void Web::Fetch(std::string url, Callback callback) {
    Send({.url = std::move(url)}, std::move(callback));
}

void Web::PostForm(std::string url, const Form& fields, std::chrono::milliseconds timeout,
                   Callback callback) {
    // The fields keep their order and repeated names: a=1 and b="x y" give "a=1&b=x%20y".
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += PercentEncode(name) + '=' + PercentEncode(value);
    }
    Send({.url = std::move(url),
          .body = std::move(body),
          .contentType = "application/x-www-form-urlencoded",
          .timeout = timeout},
         std::move(callback));
}
