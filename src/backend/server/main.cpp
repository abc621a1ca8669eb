/*
 * Runs the backend server from the command line until SIGINT or SIGTERM. The options are parsed
 * first, then ReadAddress splits the address, and ServeUntilStopped holds the server as a local
 * variable, so returning from it shuts the server down. Startup errors arrive as exceptions and
 * end in exit code 1.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/stat.h>

#include "backend/server/HttpServer.h"
#include "platform/base/Strings.h"

namespace {

using backend::HttpServer;

// "HOST:PORT", with an IPv6 host in brackets. Without a host it stays on loopback.
void ReadAddress(std::string_view address, HttpServer::Options& options) {
    // The last colon is the one before the port, since an IPv6 host has colons of its own:
    // "[::1]:8470" gives "[::1]" and 8470, and the brackets come off below. Without a colon, as in
    // "8470", the whole text is the port.
    const std::size_t colon = address.rfind(':');
    const bool hasColon = colon != std::string_view::npos;
    std::string_view host = hasColon ? address.substr(0, colon) : "";
    const std::string_view portText = hasColon ? address.substr(colon + 1) : address;

    const std::optional<uint16_t> port = ParseNumber<uint16_t>(portText);
    if (!port) throw std::runtime_error("--listen takes HOST:PORT");
    options.port = *port;

    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    if (!host.empty()) options.host = host;
}

void ServeUntilStopped(const HttpServer::Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Has to come before the server opens its database: a file requested with mode 0666 is then
    // made with 0600.
    umask(S_IRWXG | S_IRWXO);  // The database is nobody else's to read.
    const HttpServer server(
        options, [] { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); });
    fmt::print("Serving {} on {}, port {}\n", options.certificate.empty() ? "HTTP" : "HTTPS", options.host,
               server.Port());
    // Output to a pipe or file is buffered, and the wait below would hold the line back until the
    // end.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    HttpServer::Options options;
    std::string address = "127.0.0.1:8470";

    CLI::App app("Keeps Palisade's accounts, cloud saves and leaderboards.", "palisade-backend");
    app.add_option("--db", options.database, "The database; made when it is missing")
        ->type_name("FILE")
        ->required();
    app.add_option("--listen", address, "Where to listen")->type_name("HOST:PORT")->capture_default_str();
    auto* certificate = app.add_option("--cert", options.certificate, "The PEM certificate chain, for HTTPS");
    auto* key = app.add_option("--key", options.key, "The certificate's PEM private key");
    // Each option needs the other, because the server picks HTTPS by the certificate alone and
    // then loads both.
    certificate->type_name("FILE")->needs(key);
    key->type_name("FILE")->needs(certificate);
    CLI11_PARSE(app, argc, argv);

    try {
        ReadAddress(address, options);
        ServeUntilStopped(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "palisade-backend: {}\n", error.what());
        return 1;
    }
}
