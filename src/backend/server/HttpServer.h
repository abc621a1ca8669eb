#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/RequestHandler.h"

struct ssl_ctx_st;

namespace backend {

class Connection;

// Serves the backend over HTTP, or HTTPS when it is given a certificate, for as long as it lives.
//
// A connection is a request: the server waits for its head without holding a worker, hangs up on a client
// whose request has not come whole by its deadline, and tells clients that it is busy when more requests have
// come whole than its queue holds. So slow clients cannot keep a quick one waiting.
class HttpServer {
public:
    struct Limits {
        std::chrono::milliseconds read{2000};     // The longest pause within a request.
        std::chrono::milliseconds write{5000};    // The longest wait for the client to take the answer.
        std::chrono::milliseconds request{5000};  // From the connection to the end of its request.
        int workers = 16;                         // Each serves one request at a time.
        int queue = 256;                          // Requests that have come whole and wait for a worker.
        int waiting = 4096;                       // Connections whose request is still coming.
    };

    struct Options {
        std::filesystem::path database;
        std::string host = "127.0.0.1";
        int port = 0;  // 0 takes any free port.
        std::filesystem::path certificate = {};
        std::filesystem::path key = {};
        Limits limits = {};
    };

    // Called from the server's threads.
    using TimeSource = std::function<std::chrono::sys_seconds()>;

    // Throws when the database, the certificate or the address cannot be used.
    HttpServer(const Options& options, TimeSource now);
    // Finishes the requests that have come whole first.
    ~HttpServer();

    int Port() const { return _port; }

private:
    class Router;

    void Bind(const Options& options);
    void LoadCertificate(const Options& options);
    // The gate's thread: takes connections and waits for their requests to come whole.
    void Gate();
    void Accept();
    // `sentAll` when the client has said that it sends no more.
    void Look(int socket, bool sentAll);
    void Enqueue(std::unique_ptr<Connection> connection);
    // A worker's thread.
    void Work();

    Limits _limits;
    RequestHandler _handler;
    TimeSource _now;
    std::unique_ptr<Router> _router;
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> _tls;
    int _listener = -1;
    int _port = 0;
    int _events = -1;  // The gate's epoll.
    int _stop = -1;    // An eventfd that ends the gate.

    std::map<int, std::unique_ptr<Connection>> _coming;  // The gate's alone.

    std::mutex _mutex;
    std::condition_variable _queued;
    std::deque<std::unique_ptr<Connection>> _queue;
    bool _stopping = false;

    std::thread _gate;
    std::vector<std::thread> _workers;
};

}  // namespace backend
