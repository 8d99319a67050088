#include "game/secrets.hpp"

#include <openssl/evp.h>
#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace marblix_service {

namespace {

void FillRandom(unsigned char* out, std::size_t size) {
    while (size > 0) {
        const ssize_t got = getrandom(out, size, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("no random bytes from the kernel: ") + std::strerror(errno));
        }
        out += got;
        size -= static_cast<std::size_t>(got);
    }
}

std::string Hex(const unsigned char* bytes, std::size_t size) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0xF];
    }
    return out;
}

}  // namespace

std::int64_t NewUuid() {
    for (;;) {
        std::uint64_t bits = 0;
        FillRandom(reinterpret_cast<unsigned char*>(&bits), sizeof bits);
        const auto uuid = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << 53) - 1));
        if (uuid != 0) return uuid;
    }
}

std::string NewSecret() {
    unsigned char bytes[32];
    FillRandom(bytes, sizeof bytes);
    return Hex(bytes, sizeof bytes);
}

std::string SecretHash(const std::string& secret) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(secret.data(), secret.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return Hex(digest, size);
}

}  // namespace marblix_service
