/*
 * Turns name and value pairs into a form body, escaping each side separately so that a literal '&'
 * or '=' cannot be taken for a separator.
 */
#include "platform/net/form_encoding.hpp"

namespace engine {
namespace {
bool KeptAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
           c == '.' || c == '_';
}
}  // namespace

std::string FormUrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Worst case: every byte becomes three characters.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // char may be signed; a negative value would index kHex out of range. Byte 0xC3 gives
        // "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (KeptAsIs(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string EncodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& field : fields) {
        // Even an empty name and value leave "=", so out is empty only before the first field.
        if (!out.empty()) out += '&';
        out += FormUrlEncode(field.name);
        out += '=';
        out += FormUrlEncode(field.value);
    }
    return out;
}

}  // namespace engine
