#include "backend/client/Transport.h"

#include <memory>

#include <fmt/format.h>

#include "backend/Protocol.h"
#include "backend/RequestHandler.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/Clock.h"
#include "platform/services/Web.h"

namespace backend {
namespace {

constexpr std::chrono::seconds REQUEST_TIMEOUT{10};

// The database is opened by the first request that needs it. It lies in the player's folder, so one that
// cannot be opened is refused by that disk: an error that the player is told of and can retry once there is
// room, and not a game that will not start.
class LocalBackend {
public:
    explicit LocalBackend(std::filesystem::path file) : _file(std::move(file)) {}

    Delivery Answer(const std::string& request) {
        try {
            if (!_handler) Open();
        } catch (const std::exception& error) {
            Log::Error("Cannot open {}: {}", _file.string(), error.what());
            return {true, RequestHandler::CannotStore()};
        }
        return {true,
                _handler->Handle(request, std::chrono::floor<std::chrono::seconds>(Clock::Get().Now()))};
    }

private:
    void Open() {
        std::filesystem::create_directories(_file.parent_path());
        try {
            // Damage that only a later request meets would be an error that no retry cures.
            auto handler = std::make_unique<RequestHandler>(_file);
            handler->Verify();
            _handler = std::move(handler);
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) throw;
            // The local save still holds the progress, and a new guest account takes it up.
            Log::Error("Setting the damaged {} aside: {}", _file.string(), error.what());
            std::filesystem::rename(_file, _file.string() + ".damaged");
            _handler = std::make_unique<RequestHandler>(_file);
        }
    }

    std::filesystem::path _file;
    std::unique_ptr<RequestHandler> _handler;
};

Delivery ToDelivery(const WebResponse& response) {
    if (response.Ok()) return {true, response.body};
    return {false, response.status == 0 ? response.error : fmt::format("HTTP status {}", response.status)};
}

}  // namespace

Transport InProcessTransport(std::filesystem::path databaseFile) {
    const auto local = std::make_shared<LocalBackend>(std::move(databaseFile));
    return [local](const std::string& request, std::function<void(const Delivery&)> deliver) {
        Engine::Post(
            [deliver = std::move(deliver), delivery = local->Answer(request)] { deliver(delivery); });
    };
}

Transport HttpTransport(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    return [url = url + API_PATH](std::string request, std::function<void(const Delivery&)> deliver) {
        Web::Get().Send(
            {.url = url, .body = std::move(request), .contentType = CONTENT_TYPE, .timeout = REQUEST_TIMEOUT},
            [deliver = std::move(deliver)](const WebResponse& response) { deliver(ToDelivery(response)); });
    };
}

}  // namespace backend
