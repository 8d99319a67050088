#pragma once
// Values nobody may guess: player uuids and the secrets that prove a caller is that player. All come
// from the kernel's cryptographic source; a secret is kept by the service only as its SHA-256.
#include <cstdint>
#include <string>

namespace marblix_service {

// Positive and below 2^53, so that every JSON reader, even one with doubles only, keeps it exact.
std::int64_t NewUuid();
// 256 random bits as 64 lower-case hexadecimal digits.
std::string NewSecret();
// SHA-256 of the text, as 64 lower-case hexadecimal digits.
std::string SecretHash(const std::string& secret);

}  // namespace marblix_service
