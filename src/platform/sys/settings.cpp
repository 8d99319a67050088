/*
 * Builds one key-to-text map from four layers, each written over the last, and answers typed
 * lookups from it. Load fills the map and also keeps a snapshot of the prefixed environment
 * variables; Find looks in the map first and then in that snapshot, and the getters convert what
 * Find returns. Load therefore has to run before lookups can see the file or the environment.
 */
#include "platform/sys/settings.hpp"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include <unistd.h>  // environ

#include "platform/sys/atomic_file.hpp"

namespace engine {

namespace {
std::string Trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}
}  // namespace

Settings& Settings::Shared() {
    static Settings s;
    return s;
}

std::string Settings::EnvName(const std::string& key) {
    std::string out = "MARBLIX_";
    // Punctuation collapses to an underscore, so "a.b" and "a_b" read the same variable.
    for (char c : key) out += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(c)) : '_';
    return out;
}

bool Settings::IsSecret(const std::string& key) {
    // A case-sensitive substring match, so "service.token" counts as secret and so does
    // "keyboard".
    for (const char* word : {"pass", "secret", "token", "key"})
        if (key.find(word) != std::string::npos) return true;
    return false;
}

bool Settings::Load(const std::map<std::string, std::string>& defaults, const std::string& file,
                    const std::vector<std::string>& overrides, std::string* error) {
    // Replaces whatever an earlier Load or Set stored. A false return further down leaves the
    // layers applied up to that point in place.
    values_ = defaults;
    if (!file.empty()) {
        std::string text, why;
        if (ReadSmallFile(file, kMaxFileBytes, text, &why) != ReadOutcome::Ok) {
            if (error)
                *error = why.empty() ? "cannot read settings file " + file + ": no such file" : "settings file: " + why;
            return false;
        }
        std::istringstream in(text);
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            // Counted before blank and comment lines are skipped, so the error text gives the
            // line's real position in the file.
            ++n;
            std::string t = Trim(line);
            if (t.empty() || t[0] == '#') continue;
            auto eq = t.find('=');
            if (eq == std::string::npos || Trim(t.substr(0, eq)).empty()) {
                if (error) *error = file + ":" + std::to_string(n) + ": expected key = value";
                return false;
            }
            // Only the first '=' splits the line: "a = b=c" stores "b=c" under "a". A repeated key
            // keeps its last value, and an empty value is allowed.
            values_[Trim(t.substr(0, eq))] = Trim(t.substr(eq + 1));
        }
    }
    // Environment for every known key; the game's own variables are kept for keys without a default.
    environment_.clear();
    for (char** e = environ; e && *e; ++e) {
        const std::string_view entry(*e);
        const std::size_t eq = entry.find('=');
        if (eq != std::string_view::npos && entry.starts_with("MARBLIX_"))
            environment_[std::string(entry.substr(0, eq))] = std::string(entry.substr(eq + 1));
    }
    // A variable that is set but empty still replaces the value.
    for (auto& [k, v] : values_)
        if (auto it = environment_.find(EnvName(k)); it != environment_.end()) v = it->second;
    for (const auto& o : overrides) {
        auto eq = o.find('=');
        if (eq == std::string::npos || eq == 0) {
            if (error) *error = "expected key=value, got '" + o + "'";
            return false;
        }
        values_[Trim(o.substr(0, eq))] = Trim(o.substr(eq + 1));
    }
    return true;
}

const std::string* Settings::Find(const std::string& key) const {
    // Values come first, so a later Set wins over the environment snapshot.
    if (auto it = values_.find(key); it != values_.end()) return &it->second;
    if (auto it = environment_.find(EnvName(key)); it != environment_.end()) return &it->second;
    return nullptr;
}

std::string Settings::Get(const std::string& key, const std::string& fallback) const {
    const std::string* v = Find(key);
    return v ? *v : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
    const std::string* v = Find(key);
    if (!v) return fallback;
    // The fallback covers a missing key only; a present value outside these four, such as "TRUE",
    // reads as false.
    return *v == "1" || *v == "true" || *v == "yes" || *v == "on";
}

int Settings::GetInt(const std::string& key, int fallback) const {
    const std::string* v = Find(key);
    if (!v) return fallback;
    try {
        // stoi accepts trailing text, so "12px" gives 12. Text without a leading number, or a
        // number too large for int, throws and gives the fallback.
        return std::stoi(*v);
    } catch (...) {
        return fallback;
    }
}

std::string Settings::Describe() const {
    std::string out;
    for (const auto& [k, v] : values_) out += k + " = " + (IsSecret(k) && !v.empty() ? "***" : v) + "\n";
    return out;
}

}  // namespace engine
