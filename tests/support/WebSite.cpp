/*
 * Serves pages from a thread of its own, over plain HTTP or with a fresh self-signed certificate.
 * The constructor already binds a port, Open starts answering on it, and the destructor stops the
 * server before joining the thread.
 */
#include "support/WebSite.h"

#include <openssl/pem.h>
#include <openssl/x509.h>

#include "platform/services/Settings.h"

namespace {

std::unique_ptr<httplib::Server> SelfSignedServer(const std::string& certificateFile) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Valid from a minute ago, so that a slightly differing clock does not reject it, until an
    // hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // The name is the host that Url gives, and using it as the issuer too makes the certificate
    // self-signed.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // The signature covers the fields set above, so it has to come after them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"),
                                                         BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

// The members are set up in the order of their declaration: the folder must exist before the
// certificate is written into it, and the server before its port is bound.
WebSite::WebSite(Scheme scheme)
    : _scheme(scheme),
      _server(scheme == Scheme::HTTPS ? SelfSignedServer(CertificateFile())
                                      : std::make_unique<httplib::Server>()),
      _port(_server->bind_to_any_port("127.0.0.1")) {
    // An idle connection would hold one of the server's few threads, and its end, for seconds.
    _server->set_keep_alive_max_count(1);
}

WebSite::~WebSite() {
    _server->stop();
    // There is no thread to join if Open was never called.
    if (_listener.joinable()) _listener.join();
}

void WebSite::Open() {
    _listener = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
}

void WebSite::Trust() const {
    Settings::Set("trusted_certificates", CertificateFile());
}
