#include "backend/client/Transport.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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

using Deliver = std::function<void(const Delivery&)>;

// The backend inside the game, on a thread of its own, so that neither the disk nor the first check of the
// database holds up a frame. It serves the requests in the order they come, and the frame hands out the
// answers.
//
// The database is opened by the first request that needs it. It lies in the player's folder, so one that
// cannot be opened is refused by that disk: an error that the player is told of and can retry once there is
// room, and not a game that will not start.
class LocalBackend {
public:
    LocalBackend(std::filesystem::path file, ANSWERS answers) : _file(std::move(file)), _answers(answers) {}

    // Serves what was asked before it goes, so that a clean quit loses nothing.
    ~LocalBackend() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        if (_worker.joinable()) _worker.join();
    }

    // On the game's thread, which also gives the time: the clock is the game's.
    void Ask(std::string request, Deliver deliver) {
        const auto now = std::chrono::floor<std::chrono::seconds>(Clock::Get().Now());
        {
            const std::scoped_lock lock(_mutex);
            if (!_worker.joinable()) _worker = std::thread([this] { Serve(); });
            _waiting.push_back({std::move(request), now, std::move(deliver), ++_sent});
        }
        _changed.notify_all();
    }

    // Early in every frame, on the game's thread.
    void DeliverAnswers() {
        std::unique_lock lock(_mutex);
        if (_answers == ANSWERS::NEXT_FRAME) {
            _changed.wait(lock, [this, sent = _sent] { return _served >= sent; });
        }
        auto ready = std::exchange(_ready, {});
        lock.unlock();
        for (const auto& [deliver, answer] : ready) deliver(answer);
    }

private:
    struct Request {
        std::string text;
        std::chrono::sys_seconds now;
        Deliver deliver;
        uint64_t number;
    };

    void Serve() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _stopping || !_waiting.empty(); });
            if (_waiting.empty()) return;
            Request request = std::move(_waiting.front());
            _waiting.pop_front();
            lock.unlock();
            Delivery answer = Answer(request.text, request.now);
            lock.lock();
            _ready.emplace_back(std::move(request.deliver), std::move(answer));
            _served = request.number;
            _changed.notify_all();
        }
    }

    Delivery Answer(const std::string& request, std::chrono::sys_seconds now) {
        try {
            if (!_handler) Open();
        } catch (const std::exception& error) {
            Log::Error("Cannot open {}: {}", _file.string(), error.what());
            return {true, RequestHandler::CannotStore()};
        }
        return {true, _handler->Handle(request, now)};
    }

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

    const std::filesystem::path _file;
    const ANSWERS _answers;
    std::unique_ptr<RequestHandler> _handler;  // The worker's alone.

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Request> _waiting;
    std::vector<std::pair<Deliver, Delivery>> _ready;
    uint64_t _sent = 0;
    uint64_t _served = 0;
    bool _stopping = false;
    std::thread _worker;
};

Delivery ToDelivery(const WebResponse& response) {
    if (response.Ok()) return {true, response.body};
    return {false, response.status == 0 ? response.error : fmt::format("HTTP status {}", response.status)};
}

}  // namespace

Transport InProcessTransport(std::filesystem::path databaseFile, ANSWERS answers) {
    const auto local = std::make_shared<LocalBackend>(std::move(databaseFile), answers);
    Engine::AddPoller([weak = std::weak_ptr(local)] {
        if (const auto backend = weak.lock()) backend->DeliverAnswers();
    });
    return
        [local](std::string request, Deliver deliver) { local->Ask(std::move(request), std::move(deliver)); };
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
