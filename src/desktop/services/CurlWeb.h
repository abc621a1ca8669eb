#pragma once

#include <memory>
#include <string>

#include "platform/services/Web.h"

namespace desktop {

// The web client on libcurl. Transfers advance from the frame, so every answer arrives on the main thread.
class CurlWeb : public Web {
public:
    CurlWeb();

    // HTTPS to anywhere, plain HTTP to this machine only.
    static bool Accepts(const std::string& url);

    void Send(WebRequest request, Callback callback) override;

private:
    class Transfers;
    std::shared_ptr<Transfers> _transfers;
};

}  // namespace desktop
