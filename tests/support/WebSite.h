#pragma once

#include <httplib.h>

#include "drive/TemporaryFolder.h"

// A real web server on loopback. For HTTPS it makes a certificate of its own, which nobody trusts until told.
class WebSite {
public:
    enum class Scheme { HTTP, HTTPS };

    explicit WebSite(Scheme scheme = Scheme::HTTPS);
    ~WebSite();

    // For adding pages before `Open`. Their handlers run on other threads.
    httplib::Server& Server() { return *_server; }
    void Open();
    // Makes the game's settings vouch for the certificate.
    void Trust() const;

    std::string Host() const { return "127.0.0.1:" + std::to_string(_port); }
    std::string Url() const { return (_scheme == Scheme::HTTPS ? "https://" : "http://") + Host(); }

private:
    std::string CertificateFile() const { return _folder.Path() / "certificate.pem"; }

    Scheme _scheme;
    drive::TemporaryFolder _folder;
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _listener;
};
