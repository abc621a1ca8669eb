#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "backend/RequestHandler.h"

namespace httplib {
class Server;
}

namespace backend {

// Serves the backend over HTTP, or HTTPS when it is given a certificate, for as long as it lives.
class HttpServer {
public:
    struct Options {
        std::filesystem::path database;
        std::string host = "127.0.0.1";
        int port = 0;  // 0 takes any free port.
        std::filesystem::path certificate = {};
        std::filesystem::path key = {};
    };

    // Called from the server's threads.
    using TimeSource = std::function<std::chrono::sys_seconds()>;

    // Throws when the database, the certificate or the address cannot be used.
    HttpServer(const Options& options, TimeSource now);
    // Finishes the requests under way first.
    ~HttpServer();

    int Port() const { return _port; }

private:
    void AddRoutes();
    void Bind(const Options& options);

    RequestHandler _handler;
    TimeSource _now;
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _listener;
};

}  // namespace backend
