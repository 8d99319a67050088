#pragma once
// Reads a request's form parameters with their types, ranges and sizes checked. The first fault is
// kept (for the caller's answer); later reads then return placeholders and nothing is acted on.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace marblix_service {

class FormReader {
public:
    using Params = std::multimap<std::string, std::string>;
    explicit FormReader(const Params& params) : params_(params) {}

    std::int64_t Int(const char* key, std::int64_t min, std::int64_t max);
    // UTF-8 text of minChars..maxChars characters without control characters.
    std::string Text(const char* key, std::size_t minChars, std::size_t maxChars);
    // One of the given words, exactly.
    std::string OneOf(const char* key, const std::vector<std::string>& words);
    // An id as social networks issue them: 1..64 of A-Z a-z 0-9 _ . : -
    std::string SocialId(const char* key);
    // A JSON array of such ids, at most maxCount of them.
    std::vector<std::string> SocialIdList(const char* key, std::size_t maxCount);

    // Whether the key was sent at all, for parameters whose absence has an answer of its own.
    bool Has(const char* key) const { return params_.count(key) > 0; }
    // A fault the caller found in a value it read (a rule of its own), kept like the reader's.
    void Refuse(const char* key, const char* what) { Fault(key, what); }

    bool ok() const { return fault_.empty(); }
    const std::string& fault() const { return fault_; }  // names the parameter, never its value

private:
    const std::string* Raw(const char* key);
    void Fault(const char* key, const char* what);

    const Params& params_;
    std::string fault_;
};

bool IsSocialId(const std::string& s);
// Characters of a valid UTF-8 text without control characters, or -1.
long CountPlainChars(const std::string& s);

}  // namespace marblix_service
