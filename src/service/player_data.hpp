#pragma once
// The player record: what the game service last confirmed about the player (or a fresh player's
// defaults). Texts the service never gave are absent (std::nullopt), which is not the same as empty.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marblix {

struct PlayerData {
    std::int64_t uuid = 0;  // id on the game service; 0 until it gives one
    std::optional<std::string> iosID;
    std::optional<std::string> androidID;
    std::optional<std::string> fbID;
    std::optional<std::string> deviceID;  // only ever filled by the service
    std::optional<std::string> userName;
    std::int32_t gold = 0;
    std::int32_t normalBestScore = 0;
    std::int32_t arcadeBestScore = 0;
    std::int32_t backCount = 0;
    std::int32_t hammerCount = 0;
    std::int32_t bombCount = 0;
    std::int32_t colorBombCount = 0;
    std::optional<std::string> timeLastLogin;          // service's text, never interpreted
    std::optional<std::string> timeFirstLoginNewDate;  // service's text, never interpreted
    // The service's secret for this player (the answer's "token", beside the record). Not part of
    // the record's JSON: it is stored under a key of its own and never written to a log.
    std::optional<std::string> token;

    // All numbers 0, all texts absent.
    PlayerData() = default;
    // A fresh player: one Undo and one Hammer, named "None"; id_ goes to the platform's id member
    // ("IOS", "ANDROID" or "FACEBOOK"), any other platform stores no id.
    PlayerData(std::string_view platform_, std::string_view id_);

    // One JSON object, members in the order above; absent texts are written as null.
    std::string ToJson() const;
    // Takes the members it knows; unknown members are ignored, missing (or null, or wrongly typed)
    // ones keep their default; numbers beyond a member's range are clamped to it. Text that is not a
    // JSON object gives no record and, if asked, why. `unusable` lists known members of the wrong type.
    static std::optional<PlayerData> FromJson(std::string_view text, std::string* error = nullptr,
                                              std::vector<std::string>* unusable = nullptr);

    bool operator==(const PlayerData&) const = default;
};

}  // namespace marblix
