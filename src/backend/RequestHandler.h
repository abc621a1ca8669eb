#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "backend/store/Store.h"

namespace backend {

// The backend itself: the text of a request goes in and the text of its answer comes out, whether it runs
// inside the game or behind the HTTP server. A request is one transaction, so a refused one changes nothing.
class RequestHandler {
public:
    // Throws when the database cannot be opened.
    explicit RequestHandler(const std::filesystem::path& file) : _store(file) {}

    // Throws when any of the database is damaged. It reads all of it, so this is for small ones.
    void Verify() { _store.database.Verify(); }

    // Safe to call from any thread, with any bytes.
    std::string Handle(std::string_view request, std::chrono::sys_seconds now);

    // The answer to any request when the disk refuses the database even to open it.
    static std::string CannotStore();

private:
    std::mutex _mutex;
    Store _store;
};

}  // namespace backend
