#pragma once
// What the preference store holds on disk, read the way the next start reads it: the keys that
// begin with a prefix, with their texts.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/store/preference_store.hpp"

namespace testsupport {

inline std::map<std::string, std::string> StoredTextsStartingWith(const std::filesystem::path& folder_,
                                                                  std::string_view prefix_) {
    std::map<std::string, std::string> out;
    std::ifstream in(folder_ / engine::PreferenceStore::kFileName);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) return out;
    for (const auto& [key, value] : doc.items())
        if (key.starts_with(prefix_) && value.is_string()) out[key] = value.get<std::string>();
    return out;
}

}  // namespace testsupport
