#pragma once

#include <array>
#include <chrono>
#include <string>

#include <httplib.h>
#include <openssl/ssl.h>

namespace backend {

// One client's connection, in plain text or over TLS, on a socket that never blocks. While its request's
// head is coming the server looks at it without reading; then a worker reads and answers it, waiting no
// longer than the timeouts allow and reading nothing after the deadline.
class Connection : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    struct Timeouts {
        std::chrono::milliseconds read;
        std::chrono::milliseconds write;
    };

    // Takes the socket, and with `tls` begins the handshake.
    Connection(int socket, SSL_CTX* tls, Clock::time_point deadline, Timeouts timeouts);
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    enum class HEAD { COMING, WHOLE, BROKEN };
    // Without waiting or taking anything: whether the request's line and headers have all come. Over TLS,
    // whether the handshake is done and the first record has come whole.
    HEAD Head();

    // Tells the client that the server is too busy for it now, without waiting.
    void Refuse();

    Clock::time_point Deadline() const { return _deadline; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _socket; }

private:
    enum class OUTCOME { DONE, WANTS_READ, WANTS_WRITE, FAILED };

    // Reads or writes what it can now. `count` is what was moved, 0 when the client has hung up.
    OUTCOME Receive(char* bytes, size_t size, bool peek, ssize_t& count);
    OUTCOME Send(const char* bytes, size_t size, ssize_t& count);
    // What a plain socket's refusal means: `wanted` when it only has to wait.
    static OUTCOME Blocked(OUTCOME wanted);
    // What a TLS call's result means.
    OUTCOME OutcomeOf(int result, ssize_t& count) const;
    // Waits until the socket is ready for what `outcome` wants, for at most `timeout`.
    bool Await(OUTCOME outcome, std::chrono::milliseconds timeout) const;
    std::chrono::milliseconds ReadTimeout() const;

    int _socket;
    SSL* _tls = nullptr;
    // The head is read a byte at a time, so bytes are taken from the socket in blocks.
    std::array<char, 4096> _buffer{};
    size_t _start = 0;
    size_t _end = 0;
    Clock::time_point _deadline;
    Timeouts _timeouts;
};

}  // namespace backend
