#include "backend/server/HttpServer.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "backend/Protocol.h"
#include "backend/server/Connection.h"

namespace backend {
namespace {

enum HTTP_STATUS { BAD_REQUEST = 400, NOT_FOUND = 404, TOO_LARGE = 413 };

constexpr int EVENTS_AT_ONCE = 64;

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

void Watch(int events, int socket, uint32_t kinds) {
    epoll_event event{.events = kinds, .data = {.fd = socket}};
    epoll_ctl(events, EPOLL_CTL_ADD, socket, &event);
}

}  // namespace

// Reads one request from a connection, routes it and writes the answer.
class HttpServer::Router : public httplib::Server {
public:
    void Serve(Connection& connection) {
        bool closed = false;
        process_request(connection, true, closed, nullptr);
    }
};

HttpServer::HttpServer(const Options& options, TimeSource now)
    : _limits(options.limits),
      _handler(options.database),
      _now(std::move(now)),
      _router(std::make_unique<Router>()),
      _tls(nullptr, SSL_CTX_free) {
    if (!options.certificate.empty()) LoadCertificate(options);
    _router->set_pre_routing_handler(RefuseStrangers);
    _router->Post(API_PATH, [this](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& readBody) {
        // The library's own limit lets chunked and compressed bodies through, so they are counted here.
        std::string body;
        const bool whole = readBody([&body](const char* bytes, std::size_t size) {
            body.append(bytes, size);
            return body.size() <= MAX_REQUEST_BYTES;
        });
        if (whole) {
            response.set_content(_handler.Handle(body, _now(), request.remote_addr), CONTENT_TYPE);
        } else {
            response.status = body.size() > MAX_REQUEST_BYTES ? TOO_LARGE : BAD_REQUEST;
        }
    });
    Bind(options);

    _events = epoll_create1(EPOLL_CLOEXEC);
    _stop = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    Watch(_events, _listener, EPOLLIN);
    Watch(_events, _stop, EPOLLIN);
    _gate = std::thread([this] { Gate(); });
    for (int worker = 0; worker < _limits.workers; ++worker) _workers.emplace_back([this] { Work(); });
}

HttpServer::~HttpServer() {
    const uint64_t one = 1;
    std::ignore = ::write(_stop, &one, sizeof one);
    _gate.join();
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _queued.notify_all();
    for (std::thread& worker : _workers) worker.join();
    _coming.clear();
    for (const int descriptor : {_stop, _events, _listener}) close(descriptor);
}

void HttpServer::LoadCertificate(const Options& options) {
    _tls.reset(SSL_CTX_new(TLS_server_method()));
    if (!_tls || SSL_CTX_use_certificate_chain_file(_tls.get(), options.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(_tls.get(), options.key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(_tls.get()) != 1) {
        throw std::runtime_error("cannot use the certificate and its key");
    }
}

void HttpServer::Bind(const Options& options) {
    const addrinfo hints{
        .ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const std::string port = std::to_string(options.port);
    if (getaddrinfo(options.host.c_str(), port.c_str(), &hints, &found) == 0) {
        for (const addrinfo* address = found; address && _listener < 0; address = address->ai_next) {
            _listener = socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            const int on = 1;
            setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            if (bind(_listener, address->ai_addr, address->ai_addrlen) != 0 ||
                listen(_listener, SOMAXCONN) != 0) {
                close(_listener);
                _listener = -1;
            }
        }
        freeaddrinfo(found);
    }
    if (_listener < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    getsockname(_listener, reinterpret_cast<sockaddr*>(&bound), &size);
    _port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                              : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
}

void HttpServer::Gate() {
    while (true) {
        int wait = -1;  // Milliseconds, or for ever.
        if (!_coming.empty()) {
            const auto first = std::ranges::min_element(
                _coming, {}, [](const auto& coming) { return coming.second->Deadline(); });
            const auto left = first->second->Deadline() - Connection::Clock::now();
            wait = static_cast<int>(
                std::max<int64_t>(std::chrono::ceil<std::chrono::milliseconds>(left).count(), 0));
        }
        std::array<epoll_event, EVENTS_AT_ONCE> events{};
        const int count = epoll_wait(_events, events.data(), EVENTS_AT_ONCE, wait);
        for (int i = 0; i < count; ++i) {
            const int socket = events[static_cast<size_t>(i)].data.fd;
            if (socket == _stop) return;
            socket == _listener ? Accept() : Look(socket, events[static_cast<size_t>(i)].events & EPOLLRDHUP);
        }
        // Those whose request has not come whole in time are hung up on.
        std::erase_if(_coming, [now = Connection::Clock::now()](const auto& coming) {
            return coming.second->Deadline() <= now;
        });
    }
}

void HttpServer::Accept() {
    for (int socket; (socket = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        if (_coming.size() >= static_cast<size_t>(_limits.waiting)) {
            close(socket);
            continue;
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        _coming.emplace(socket, std::make_unique<Connection>(
                                    socket, _tls.get(), Connection::Clock::now() + _limits.request,
                                    Connection::Timeouts{_limits.read, _limits.write}));
        Watch(_events, socket, EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET);
        Look(socket, false);  // Its request may have come with it.
    }
}

void HttpServer::Look(int socket, bool sentAll) {
    const auto coming = _coming.find(socket);
    if (coming == _coming.end()) return;
    switch (coming->second->Head()) {
        case Connection::HEAD::COMING:
            if (sentAll) _coming.erase(coming);  // Then it will never come whole.
            return;
        case Connection::HEAD::BROKEN: _coming.erase(coming); return;
        case Connection::HEAD::WHOLE:
            epoll_ctl(_events, EPOLL_CTL_DEL, socket, nullptr);
            Enqueue(std::move(_coming.extract(coming).mapped()));
    }
}

void HttpServer::Enqueue(std::unique_ptr<Connection> connection) {
    {
        const std::scoped_lock lock(_mutex);
        if (_queue.size() < static_cast<size_t>(_limits.queue)) {
            _queue.push_back(std::move(connection));
            _queued.notify_one();
            return;
        }
    }
    connection->Refuse();
}

void HttpServer::Work() {
    while (true) {
        std::unique_ptr<Connection> connection;
        {
            std::unique_lock lock(_mutex);
            _queued.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_queue.empty()) return;
            connection = std::move(_queue.front());
            _queue.pop_front();
        }
        _router->Serve(*connection);
    }
}

}  // namespace backend
