#include "backend/server/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "backend/Protocol.h"

namespace backend {
namespace {

// A connection holds a worker while it is open and a game speaks about once a minute, so there are many
// workers and none of them waits long.
constexpr int WORKERS = 64;
constexpr int KEEP_ALIVE_SECONDS = 1;
constexpr int REQUESTS_PER_CONNECTION = 1000;

enum HTTP_STATUS { BAD_REQUEST = 400, NOT_FOUND = 404, TOO_LARGE = 413 };

std::unique_ptr<httplib::Server> MakeServer(const HttpServer::Options& options) {
    if (options.certificate.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.key.c_str());
    if (!server->is_valid()) throw std::runtime_error("cannot use the certificate and its key");
    return server;
}

// Strangers are turned away before their body is read.
httplib::Server::HandlerResponse RefuseStrangers(const httplib::Request& request,
                                                 httplib::Response& response) {
    if (request.method == "POST" && request.path == API_PATH &&
        request.get_header_value("Content-Type").starts_with(CONTENT_TYPE)) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = NOT_FOUND;
    return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

HttpServer::HttpServer(const Options& options, TimeSource now)
    : _handler(options.database), _now(std::move(now)), _server(MakeServer(options)) {
    _server->new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    _server->set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
    _server->set_keep_alive_max_count(REQUESTS_PER_CONNECTION);
    _server->set_tcp_nodelay(true);
    AddRoutes();
    Bind(options);

    _listener = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();  // A stop before this point would be missed.
}

HttpServer::~HttpServer() {
    _server->stop();
    _listener.join();
}

void HttpServer::AddRoutes() {
    _server->set_pre_routing_handler(RefuseStrangers);
    _server->Post(API_PATH, [this](const httplib::Request&, httplib::Response& response,
                                   const httplib::ContentReader& readBody) {
        // The library's own limit lets chunked and compressed bodies through, so they are counted here.
        std::string body;
        const bool whole = readBody([&body](const char* bytes, std::size_t size) {
            body.append(bytes, size);
            return body.size() <= MAX_REQUEST_BYTES;
        });
        if (whole) {
            response.set_content(_handler.Handle(body, _now()), CONTENT_TYPE);
        } else {
            response.status = body.size() > MAX_REQUEST_BYTES ? TOO_LARGE : BAD_REQUEST;
        }
    });
}

void HttpServer::Bind(const Options& options) {
    // By default the library shares its port with a second server, and queues only five connections.
    const auto listening = std::make_shared<socket_t>();
    _server->set_socket_options([listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listening = socket;
    });
    if (options.port == 0) {
        _port = _server->bind_to_any_port(options.host);
    } else if (_server->bind_to_port(options.host, options.port)) {
        _port = options.port;
    }
    if (_port <= 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
    listen(*listening, SOMAXCONN);
}

}  // namespace backend
