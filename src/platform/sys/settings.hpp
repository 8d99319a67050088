#pragma once
// Values the deployment decides (service address, pass phrase, ad units ...), from a settings file,
// overridden by MARBLIX_* environment variables, overridden by the command line.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Settings {
public:
    // Defaults first, then the file (if any), then the environment, then `key=value` overrides. A key
    // that none of these names is still read from the environment as it was at Load.
    // Returns false with an error text when the file cannot be read or a line is malformed. The file
    // must be a regular file of at most kMaxFileBytes (a device or a pipe is refused, never read).
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    bool Load(const std::map<std::string, std::string>& defaults, const std::string& file,
              const std::vector<std::string>& overrides, std::string* error);

    std::string Get(const std::string& key, const std::string& fallback = "") const;
    bool GetBool(const std::string& key, bool fallback = false) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    void Set(const std::string& key, const std::string& value) { values_[key] = value; }

    // Every value as loaded (secrets in the clear: never log this).
    const std::map<std::string, std::string>& values() const { return values_; }
    // Every value, secrets masked: safe to log.
    std::string Describe() const;
    static bool IsSecret(const std::string& key);
    static std::string EnvName(const std::string& key);  // "service.base_url" -> "MARBLIX_SERVICE_BASE_URL"

    static Settings& Shared();

private:
    // The value of a key, or none.
    const std::string* Find(const std::string& key) const;
    std::map<std::string, std::string> values_;
    std::map<std::string, std::string> environment_;  // MARBLIX_* variables at Load
};

}  // namespace engine
