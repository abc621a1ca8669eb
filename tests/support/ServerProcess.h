#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

// A palisade-backend of its own on loopback, which can be killed and started again on the same port.
class ServerProcess {
public:
    explicit ServerProcess(std::filesystem::path database) : _database(std::move(database)) { Start(); }
    ~ServerProcess() { Kill(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Returns once it listens.
    void Start();
    void Kill();

    std::string Url() const { return "http://127.0.0.1:" + _port; }

private:
    std::filesystem::path _database;
    std::string _port = "0";
    pid_t _process = 0;
};
