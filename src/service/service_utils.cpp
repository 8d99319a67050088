/*
 * Produces the enciphered parameter text of the request log. Serialize lays the parameters out as
 * length-prefixed entries and hands the text to Encrypt, which fetches the pass phrase and calls
 * EncryptString. That converts the text to UTF-16LE, derives key and IV from the password, runs
 * the cipher and returns Base64. A change to the layout, salt, rounds or text encoding makes new
 * entries unreadable to a reader built for the present form.
 */
#include "service/service_utils.hpp"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <memory>
#include <vector>

#include "service/service_config.hpp"
#include "service/utf16.hpp"

namespace marblix {

namespace {

using Digest = std::array<unsigned char, SHA_DIGEST_LENGTH>;

// Hashes a followed by b as one message, which saves joining them first; leaving b out adds no
// bytes. The unique_ptr frees the context on each way out.
Digest Sha1(std::string_view a, std::string_view b = {}) {
    Digest out{};
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned int n = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha1(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), a.data(), a.size()) != 1 || EVP_DigestUpdate(ctx.get(), b.data(), b.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out.data(), &n) != 1)
        return Digest{};
    return out;
}

// The view borrows the digest's bytes and must not outlive it. In t = Sha1(View(t)) the new digest
// is complete before it replaces the bytes being read.
std::string_view View(const Digest& d) { return {reinterpret_cast<const char*>(d.data()), d.size()}; }

struct KeyAndIv {
    std::array<unsigned char, 16> key{};
    std::array<unsigned char, 16> iv{};
};

// The password-based derivation of the PBKDF1 family the log's readers use: 100 rounds of SHA-1 over
// password and salt, with its rule for bytes beyond the first digest (a counter digit in front).
KeyAndIv Derive(std::string_view password, std::string_view salt) {
    Digest t = Sha1(password, salt);
    // The salted hash above is round 1 and b0 below is round 100, so this loop does the 98 in
    // between.
    for (int round = 1; round < 99; ++round) t = Sha1(View(t));
    const Digest b0 = Sha1(View(t));
    const Digest b1 = Sha1("1", View(t));
    KeyAndIv k;
    std::copy(b0.begin(), b0.begin() + 16, k.key.begin());
    // The key took the first 16 of b0's 20 bytes. The IV starts with the 4 left over, and the
    // first 12 bytes of b1 fill its positions 4 to 15.
    std::copy(b0.begin() + 16, b0.end(), k.iv.begin());
    std::copy(b1.begin(), b1.begin() + 12, k.iv.begin() + 4);
    return k;
}

std::string Base64(const unsigned char* data, std::size_t size) {
    // Each started group of 3 bytes gives 4 characters: 16 bytes make 6 groups, so 24.
    // EVP_EncodeBlock also writes a closing NUL, which falls on the string's own terminator.
    std::string out(4 * ((size + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return out;
}

}  // namespace

std::string ServiceUtils::SerializedText(const HttpParams& lst) {
    std::string out = "beggin";
    for (const auto& [key, value] : lst) {
        const std::string entry = key + "=" + TextForm(value);
        // The digit count lets a reader find where the length ends. An entry id=7 has 4 units and
        // becomes 14id=7, while an entry of 12 units starts with 212.
        const std::string length = std::to_string(Utf16Length(entry));
        out += std::to_string(length.size());
        out += length;
        out += entry;
    }
    return out;
}

std::string ServiceUtils::Serialize(const HttpParams& lst) { return Encrypt(SerializedText(lst)); }

std::string ServiceUtils::Encrypt(std::string_view sPainText) {
    if (sPainText.empty()) return std::string(sPainText);
    return EncryptString(sPainText, ServiceConfig::sKey());
}

std::string ServiceUtils::EncryptString(std::string_view InputText, std::string_view Password) {
    const std::string plain = Utf16LeBytes(InputText);
    const std::string salt = std::to_string(Utf16Length(Password));  // decimal digits are ASCII already
    const KeyAndIv k = Derive(Password, salt);

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k.key.data(), k.iv.data()) != 1) return "";
    // Padding adds 1 to 16 bytes, a full block when the text already fills its blocks: 32 bytes of
    // plaintext become 48.
    std::vector<unsigned char> cipher(plain.size() + 16);
    int written = 0, tail = 0;
    if (EVP_EncryptUpdate(ctx.get(), cipher.data(), &written, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), cipher.data() + written, &tail) != 1)
        return "";
    return Base64(cipher.data(), static_cast<std::size_t>(written + tail));
}

std::string ServiceUtils::Base64Encode(std::string_view plainText) {
    return Base64(reinterpret_cast<const unsigned char*>(plainText.data()), plainText.size());
}

std::string ServiceUtils::Base64Decode(std::string_view base64EncodedData) {
    const std::size_t size = base64EncodedData.size();
    // Base64 comes in groups of four characters. This check also makes the look at the last two
    // characters below valid.
    if (size == 0 || size % 4 != 0) return "";
    std::string out(size / 4 * 3, '\0');
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(base64EncodedData.data()), static_cast<int>(size));
    if (n < 0) return "";
    // EVP_DecodeBlock counts padding as zero bytes; drop what the "=" stood for.
    std::size_t length = static_cast<std::size_t>(n);
    if (base64EncodedData[size - 1] == '=') --length;
    // With TQ== the decoder reports 3 bytes, and the two padding signs bring the length down to 1,
    // the letter M.
    if (base64EncodedData[size - 2] == '=') --length;
    out.resize(length);
    return out;
}

}  // namespace marblix
