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

// To a backend inside the game, on the game's own clock.
Transport InProcessTransport(std::filesystem::path databaseFile);

// To a palisade-backend server, through the installed web client.
Transport HttpTransport(std::string url);

}  // namespace backend
