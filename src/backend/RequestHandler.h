#pragma once

#include <chrono>
#include <filesystem>
#include <map>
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
    explicit RequestHandler(const std::filesystem::path& file)
        : _writer(file, Database::ACCESS::READ_WRITE), _reader(file, Database::ACCESS::READ_ONLY) {}

    // Throws when any of the database is damaged. It reads all of it, so this is for small ones.
    void Verify() { _writer.store.database.Verify(); }

    // Thread-safe, and safe with any bytes. A served request names the `address` it came from, which may
    // register only so many accounts an hour.
    std::string Handle(std::string_view request, std::chrono::sys_seconds now, std::string_view address = {});

    // The answer to any request when the disk refuses the database even to open it.
    static std::string CannotStore();

private:
    // One connection to the database, used by one thread at a time.
    struct Connection {
        Connection(const std::filesystem::path& file, Database::ACCESS access) : store(file, access) {}
        std::mutex mutex;
        Store store;
    };

    // Called with the writer's lock held.
    void CountRegistration(std::string_view address, std::chrono::sys_seconds now);

    // The operations that write nothing read beside the writer, instead of waiting for its disk.
    Connection _writer;
    Connection _reader;
    std::map<std::string, int, std::less<>> _registrations;  // By address, in the hour below.
    int64_t _registrationHour = 0;
};

}  // namespace backend
