/*
 * Decides where the backend lives and installs the services that depend on the network or on
 * outside accounts. InstallOnlineServices gets a transport from ChooseTransport and wraps it in a
 * backend::Client. The other five services are installed the same way whatever the URL is.
 */
#include "app/OnlineServices.h"

#include <stdexcept>

#include "backend/client/Client.h"
#include "desktop/services/CurlWeb.h"
#include "desktop/services/LoggedAnalytics.h"
#include "desktop/services/NoAdverts.h"
#include "desktop/services/NoSignIn.h"

namespace {

constexpr const char* LOCAL_BACKEND_FILE = "backend.db";

}  // namespace

backend::Transport ChooseTransport(const std::filesystem::path& playerFolder, const std::string& backendUrl,
                                   backend::ANSWERS answers) {
    if (backendUrl.empty()) return backend::InProcessTransport(playerFolder / LOCAL_BACKEND_FILE, answers);
    if (!desktop::CurlWeb::Accepts(backendUrl)) {
        throw std::invalid_argument(
            "the backend's URL must start with https://, or http:// for this machine");
    }
    return backend::HttpTransport(backendUrl);
}

void InstallOnlineServices(const std::filesystem::path& playerFolder, const std::string& backendUrl) {
    // The transport is chosen before anything is installed, so a URL that is turned down throws
    // while no service is in place yet.
    Backend::Install(std::make_unique<backend::Client>(ChooseTransport(playerFolder, backendUrl)));
    Web::Install(std::make_unique<desktop::CurlWeb>());
    Adverts::Install(std::make_unique<desktop::NoAdverts>());
    GameServices::Install(std::make_unique<desktop::NoGameServices>());
    SocialLogin::Install(std::make_unique<desktop::NoSocialLogin>());
    Analytics::Install(std::make_unique<desktop::LoggedAnalytics>());
}
