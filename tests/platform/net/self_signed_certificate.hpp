#pragma once
// A throw-away certificate for 127.0.0.1, so https can be tested against a local server.
#include <filesystem>

namespace engine::net_test {

// Writes key.pem and cert.pem into a fresh folder under the system's temporary folder and removes the
// folder again on destruction. The certificate is its own issuer: trusting cert.pem trusts the server.
class SelfSignedCertificate {
public:
    SelfSignedCertificate();
    ~SelfSignedCertificate();
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    bool Ok() const { return ok_; }
    std::filesystem::path KeyPath() const { return folder_ / "key.pem"; }
    std::filesystem::path CertPath() const { return folder_ / "cert.pem"; }

private:
    std::filesystem::path folder_;
    bool ok_ = false;
};

}  // namespace engine::net_test
