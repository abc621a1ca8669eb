#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace backend {

// The backend's answer, or why there is none.
struct Delivery {
    bool arrived = false;
    std::string text;
};

// Carries a request to the backend and, on a later frame, its answer back.
using Transport = std::function<void(std::string request, std::function<void(const Delivery&)> deliver)>;

// When the answers of the backend inside the game come.
enum class ANSWERS {
    // In the first frame after the backend has served the request: the game never waits for its disk.
    WHEN_READY,
    // In the frame after the request, waiting for it if need be, so that a game on a virtual clock is the
    // same on
    // every run.
    NEXT_FRAME,
};

// To a backend inside the game, on a thread of its own and on the game's clock.
Transport InProcessTransport(std::filesystem::path databaseFile, ANSWERS answers = ANSWERS::WHEN_READY);

// To a palisade-backend server, through the installed web client.
Transport HttpTransport(std::string url);

}  // namespace backend
