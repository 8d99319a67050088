/*
 * Turns string parameters into checked values, with one fault slot shared by all the reads of a
 * form. The typed readers get their string from Raw, check it, and on failure call Fault and
 * return a placeholder: the minimum, an empty string or an empty list. A placeholder can look like
 * real input, so callers must test ok() after their last read and before using the values.
 * IsSocialId and CountPlainChars hold the character rules and need no reader.
 */
#include "http/form_reader.hpp"

#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

namespace marblix_service {

long CountPlainChars(const std::string& s) {
    long chars = 0;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte matches no case and gives 0.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // Checking the length here keeps the inner loop inside the string when the last sequence
        // is cut short.
        if (len == 0 || i + len > s.size()) return -1;
        // The mask drops the length bits: for 0xC3 0xA9 it is 0x1F, leaving 3, and the next step
        // makes (3 << 6) | 0x29 = 0xE9, counted as one character.
        std::uint32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) return -1;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static const std::uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kMin[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return -1;
        // Tabs and line breaks are refused too, along with DEL and the range 0x80 to 0x9F.
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return -1;
        i += len;
        ++chars;
    }
    return chars;
}

bool IsSocialId(const std::string& s) {
    if (s.empty() || s.size() > 64) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == ':' || c == '-'))
            return false;
    return true;
}

void FormReader::Fault(const char* key, const char* what) {
    if (fault_.empty()) fault_ = std::string("parameter ") + key + ": " + what;
}

// The pointer leads into the caller's map, which the reader refers to but does not copy, so the
// map must outlive the reader.
const std::string* FormReader::Raw(const char* key) {
    auto range = params_.equal_range(key);
    if (range.first == range.second) {
        Fault(key, "missing");
        return nullptr;
    }
    if (std::next(range.first) != range.second) {
        Fault(key, "given more than once");
        return nullptr;
    }
    return &range.first->second;
}

std::int64_t FormReader::Int(const char* key, std::int64_t min, std::int64_t max) {
    const std::string* raw = Raw(key);
    if (!raw) return min;
    std::int64_t v = 0;
    const char* end = raw->data() + raw->size();
    auto [p, ec] = std::from_chars(raw->data(), end, v);
    // "12x" stops before the end, and a number too large for 64 bits sets ec; both are refused
    // here, before the range check.
    if (raw->empty() || ec != std::errc() || p != end || (*raw)[0] == '+') {
        Fault(key, "not a whole number");
        return min;
    }
    if (v < min || v > max) {
        Fault(key, "out of range");
        return min;
    }
    return v;
}

std::string FormReader::Text(const char* key, std::size_t minChars, std::size_t maxChars) {
    const std::string* raw = Raw(key);
    if (!raw) return {};
    // A UTF-8 character takes at most four bytes, so with maxChars 50 anything over 200 bytes is
    // refused without decoding it.
    if (raw->size() > maxChars * 4) {
        Fault(key, "too long");
        return {};
    }
    long n = CountPlainChars(*raw);
    if (n < 0) {
        Fault(key, "not plain UTF-8 text");
        return {};
    }
    if (static_cast<std::size_t>(n) < minChars || static_cast<std::size_t>(n) > maxChars) {
        Fault(key, n == 0 ? "empty" : "wrong length");
        return {};
    }
    return *raw;
}

std::string FormReader::OneOf(const char* key, const std::vector<std::string>& words) {
    const std::string* raw = Raw(key);
    if (!raw) return {};
    for (const auto& w : words)
        if (*raw == w) return w;
    Fault(key, "not an accepted value");
    return {};
}

std::string FormReader::SocialId(const char* key) {
    const std::string* raw = Raw(key);
    if (!raw) return {};
    if (!IsSocialId(*raw)) {
        Fault(key, "not an id");
        return {};
    }
    return *raw;
}

std::vector<std::string> FormReader::SocialIdList(const char* key, std::size_t maxCount) {
    const std::string* raw = Raw(key);
    if (!raw) return {};
    // The false makes bad JSON come back as a discarded value instead of an exception.
    auto parsed = nlohmann::json::parse(*raw, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        Fault(key, "not a JSON list");
        return {};
    }
    if (parsed.size() > maxCount) {
        Fault(key, "too many ids");
        return {};
    }
    std::vector<std::string> ids;
    for (const auto& item : parsed) {
        // The type is tested first because get<std::string> throws on other types. One bad item
        // drops the whole list; an empty array is accepted and duplicates are kept.
        if (!item.is_string() || !IsSocialId(item.get<std::string>())) {
            Fault(key, "holds something that is not an id");
            return {};
        }
        ids.push_back(item.get<std::string>());
    }
    return ids;
}

}  // namespace marblix_service
