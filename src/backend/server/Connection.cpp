/*
 * Moves bytes between one client's socket and the HTTP library, with the same calls for plain text
 * and TLS. Head peeks until the request can be handed on; after that read and write do the work.
 * Both try the transfer first and, if it would block, wait in Await for the direction that the
 * outcome names, then try again. Receive and Send hide the difference between the two kinds of
 * socket by turning errno and OpenSSL's errors into one OUTCOME.
 */
#include "backend/server/Connection.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

namespace backend {
namespace {

// The longest head that the server waits for; a longer one is turned away.
constexpr size_t MAX_HEAD_BYTES = 16 << 10;
constexpr std::string_view END_OF_HEAD = "\r\n\r\n";
constexpr std::string_view BUSY =
    "HTTP/1.1 503 Service Unavailable\r\nRetry-After: 1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

void Describe(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET6) {
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
        port = ntohs(in6.sin6_port);
    } else {
        const auto& in4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &in4.sin_addr, text, sizeof text);
        port = ntohs(in4.sin_port);
    }
    ip = text;
}

}  // namespace

Connection::Connection(int socket, SSL_CTX* tls, Clock::time_point deadline, Timeouts timeouts)
    : _socket(socket), _deadline(deadline), _timeouts(timeouts) {
    if (!tls) return;
    _tls = SSL_new(tls);
    SSL_set_fd(_tls, socket);
    // Partial writes let SSL_write return after some of the data, as send does. The moving buffer
    // lets a retry pass the same bytes from another address, which OpenSSL otherwise refuses.
    SSL_set_mode(_tls, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    SSL_set_accept_state(_tls);
}

Connection::~Connection() {
    if (_tls) {
        // Sends the closing alert without waiting for the client's, so it has to come before the
        // socket is shut down. SSL_free leaves the descriptor open, because SSL_set_fd does not
        // take ownership of it.
        SSL_shutdown(_tls);
        SSL_free(_tls);
    }
    shutdown(_socket, SHUT_RDWR);
    close(_socket);
}

Connection::HEAD Connection::Head() {
    if (_tls && !SSL_is_init_finished(_tls)) {
        ssize_t ignored = 0;
        switch (OutcomeOf(SSL_do_handshake(_tls), ignored)) {
            case OUTCOME::DONE: break;
            case OUTCOME::FAILED: return HEAD::BROKEN;
            default: return HEAD::COMING;
        }
    }
    // Peeked bytes stay where they are, so each call sees the head from its start again and the
    // worker later reads it in full.
    std::string head(MAX_HEAD_BYTES, '\0');
    ssize_t count = 0;
    switch (Receive(head.data(), head.size(), true, count)) {
        case OUTCOME::DONE: break;
        case OUTCOME::FAILED: return HEAD::BROKEN;
        default: return HEAD::COMING;
    }
    head.resize(static_cast<size_t>(count));
    // A TLS peek shows no more than the current record, so a head split over several records would
    // never be found whole here.
    if (_tls || head.find(END_OF_HEAD) != std::string::npos) return HEAD::WHOLE;
    // Nothing at all means that the client hung up. A full buffer without the blank line means
    // that the head is too long: 16384 such bytes are BROKEN, while 500 are still COMING.
    return count == 0 || head.size() == MAX_HEAD_BYTES ? HEAD::BROKEN : HEAD::COMING;
}

void Connection::Refuse() {
    ssize_t ignored = 0;
    Send(BUSY.data(), BUSY.size(), ignored);
}

bool Connection::is_readable() const {
    // Bytes in the buffer or already decrypted inside OpenSSL no longer show on the socket, so
    // polling alone would wait for data that is already here.
    return _start < _end || (_tls && SSL_pending(_tls) > 0) || Await(OUTCOME::WANTS_READ, ReadTimeout());
}

bool Connection::is_writable() const {
    return Await(OUTCOME::WANTS_WRITE, _timeouts.write);
}

// Refills the buffer only once it is used up, and may return less than was asked for. After a
// block of 300 bytes, a read of 1 leaves 299 for later calls. It returns 0 at the end of the
// stream and -1 on failure or timeout.
ssize_t Connection::read(char* bytes, size_t size) {
    if (_start == _end) {
        ssize_t count = 0;
        for (OUTCOME outcome;
             (outcome = Receive(_buffer.data(), _buffer.size(), false, count)) != OUTCOME::DONE;) {
            if (outcome == OUTCOME::FAILED || !Await(outcome, ReadTimeout())) return -1;
        }
        if (count == 0) return 0;
        _start = 0;
        _end = static_cast<size_t>(count);
    }
    const size_t taken = std::min(size, _end - _start);
    std::memcpy(bytes, _buffer.data() + _start, taken);
    _start += taken;
    return static_cast<ssize_t>(taken);
}

// May send only part of the bytes; the caller has to send the rest, going by the returned count.
ssize_t Connection::write(const char* bytes, size_t size) {
    ssize_t count = 0;
    for (OUTCOME outcome; (outcome = Send(bytes, size, count)) != OUTCOME::DONE;) {
        if (outcome == OUTCOME::FAILED || !Await(outcome, _timeouts.write)) return -1;
    }
    return count;
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    Describe(address, ip, port);
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    Describe(address, ip, port);
}

Connection::OUTCOME Connection::Receive(char* bytes, size_t size, bool peek, ssize_t& count) {
    if (_tls) {
        const int wanted = static_cast<int>(std::min<size_t>(size, INT32_MAX));
        return OutcomeOf(peek ? SSL_peek(_tls, bytes, wanted) : SSL_read(_tls, bytes, wanted), count);
    }
    count = recv(_socket, bytes, size, peek ? MSG_PEEK : 0);
    return count >= 0 ? OUTCOME::DONE : Blocked(OUTCOME::WANTS_READ);
}

Connection::OUTCOME Connection::Send(const char* bytes, size_t size, ssize_t& count) {
    if (_tls)
        return OutcomeOf(SSL_write(_tls, bytes, static_cast<int>(std::min<size_t>(size, INT32_MAX))), count);
    // Without MSG_NOSIGNAL, writing to a client that has hung up would raise SIGPIPE, which by
    // default ends the process.
    count = send(_socket, bytes, size, MSG_NOSIGNAL);
    return count >= 0 ? OUTCOME::DONE : Blocked(OUTCOME::WANTS_WRITE);
}

Connection::OUTCOME Connection::Blocked(OUTCOME wanted) {
    // Reads errno, so no other call may come between the failed one and this.
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? wanted : OUTCOME::FAILED;
}

Connection::OUTCOME Connection::OutcomeOf(int result, ssize_t& count) const {
    count = std::max(result, 0);
    if (result > 0) return OUTCOME::DONE;
    switch (SSL_get_error(_tls, result)) {
        case SSL_ERROR_WANT_READ: return OUTCOME::WANTS_READ;
        case SSL_ERROR_WANT_WRITE: return OUTCOME::WANTS_WRITE;
        // The client's closing alert counts as DONE with a count of 0, just as recv reports the
        // end of a plain connection.
        case SSL_ERROR_ZERO_RETURN: return OUTCOME::DONE;
        default: return OUTCOME::FAILED;
    }
}

// A negative timeout would make poll wait forever, so it is raised to 0. Errors and hang-ups also
// count as ready; the next transfer then reports them.
bool Connection::Await(OUTCOME outcome, std::chrono::milliseconds timeout) const {
    pollfd ready{_socket, static_cast<short>(outcome == OUTCOME::WANTS_WRITE ? POLLOUT : POLLIN), 0};
    return poll(&ready, 1, static_cast<int>(std::max<int64_t>(timeout.count(), 0))) > 0;
}

std::chrono::milliseconds Connection::ReadTimeout() const {
    // Rounded up, so that 300.4 ms left become 301 and the last fraction is not cut to 0. Past the
    // deadline the result is negative, and Await then does not wait.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - Clock::now());
    return std::min(_timeouts.read, left);
}

}  // namespace backend
