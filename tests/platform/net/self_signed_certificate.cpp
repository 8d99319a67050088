/*
 * Makes a P-256 key and a certificate signed with that same key, and writes both as PEM files for
 * a test server and client to load. The constructor picks a folder and calls Generate, which
 * builds the certificate in memory before writing either file; any failure ends up in ok_, not in
 * an exception from these steps.
 */
#include "platform/net/self_signed_certificate.hpp"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

namespace engine::net_test {
namespace {

// The release function is part of the type, so the pointer needs no stored deleter and frees
// itself on every return path.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

bool AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as both issuer and subject, since it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    Owned<X509_EXTENSION, X509_EXTENSION_free> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
    // Adding stores a copy, so ext is still freed here; -1 appends it after the existing ones.
    return ext && X509_add_ext(cert, ext.get(), -1) == 1;
}

bool WriteFile(const std::filesystem::path& path, bool (*write)(FILE*, void*), void* what) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = write(file, what);
    // Closing comes first so the file is closed even after a failed write, and a failed final
    // flush counts as failure too.
    return std::fclose(file) == 0 && written;
}

bool Generate(const std::filesystem::path& key, const std::filesystem::path& cert) {
    Owned<EVP_PKEY, EVP_PKEY_free> pkey(EVP_EC_gen("P-256"));
    Owned<X509, X509_free> x509(X509_new());
    if (!pkey || !x509) return false;
    X509* x = x509.get();
    X509_NAME* name = X509_get_subject_name(x);
    // Version 2 means X.509 v3, as counting starts at 0, and v3 is what allows extensions.
    // Validity starts an hour back to tolerate clock differences. Signing comes last because the
    // signature covers everything set before it.
    const bool built =
        X509_set_version(x, 2) == 1 && ASN1_INTEGER_set(X509_get_serialNumber(x), 1) == 1 &&
        X509_gmtime_adj(X509_getm_notBefore(x), -3600) && X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600) &&
        X509_set_pubkey(x, pkey.get()) == 1 &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0) == 1 &&
        X509_set_issuer_name(x, name) == 1 && AddExtension(x, NID_basic_constraints, "critical,CA:TRUE") &&
        AddExtension(x, NID_subject_alt_name, "IP:127.0.0.1") && X509_sign(x, pkey.get(), EVP_sha256()) > 0;
    if (!built) return false;
    return WriteFile(
               key,
               [](FILE* f, void* k) {
                   return PEM_write_PrivateKey(f, static_cast<EVP_PKEY*>(k), nullptr, nullptr, 0, nullptr, nullptr) ==
                          1;
               },
               pkey.get()) &&
           WriteFile(
               cert, [](FILE* f, void* c) { return PEM_write_X509(f, static_cast<X509*>(c)) == 1; }, x);
}

}  // namespace

SelfSignedCertificate::SelfSignedCertificate() {
    // Together with the process id this keeps folders apart, both within one run and between
    // parallel ones.
    static int serial = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("marblix-cert-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    ok_ = !ec && Generate(KeyPath(), CertPath());
}

SelfSignedCertificate::~SelfSignedCertificate() {
    // The error is dropped: a destructor must not throw over a leftover folder.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

}  // namespace engine::net_test
