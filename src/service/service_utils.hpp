#pragma once
// The request log's parameter text: the parameters serialised into one text, enciphered with the
// service pass phrase and written in Base64, so that only whoever holds the phrase can read them
// back from a device log. The game itself never deciphers anything.
#include <string>
#include <string_view>

#include "service/http_params.hpp"

namespace marblix {

class ServiceUtils {
public:
    // "beggin", then per parameter in order: D, L and E run together, where E is key=value, L its
    // length in UTF-16 code units and D the number of decimal digits of L.
    static std::string SerializedText(const HttpParams& lst);
    // SerializedText enciphered (Encrypt); empty text when encipherment fails.
    static std::string Serialize(const HttpParams& lst);
    // Empty input is returned unchanged; otherwise EncryptString with the service pass phrase.
    static std::string Encrypt(std::string_view sPainText);
    // UTF-16LE plaintext, AES-128-CBC with PKCS#7 padding, key and IV derived from the password
    // (SHA-1, 100 rounds, salted with the password's length), Base64 result. Empty on failure.
    static std::string EncryptString(std::string_view InputText, std::string_view Password);

    // Plain Base64 of UTF-8 text, and back (empty for text that is not Base64).
    static std::string Base64Encode(std::string_view plainText);
    static std::string Base64Decode(std::string_view base64EncodedData);
};

}  // namespace marblix
