#include "data/player_data.hpp"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace marblix {
namespace {

// One list of the stored members, in stored order, shared by writer and reader.
template <class Record, class Visit>
void ForEachMember(Record& r, Visit&& visit) {
    visit("uuid", r.uuid);
    visit("iosID", r.iosID);
    visit("androidID", r.androidID);
    visit("fbID", r.fbID);
    visit("deviceID", r.deviceID);
    visit("userName", r.userName);
    visit("gold", r.gold);
    visit("normalBestScore", r.normalBestScore);
    visit("arcadeBestScore", r.arcadeBestScore);
    visit("backCount", r.backCount);
    visit("hammerCount", r.hammerCount);
    visit("bombCount", r.bombCount);
    visit("colorBombCount", r.colorBombCount);
    visit("timeLastLogin", r.timeLastLogin);
    visit("timeFirstLoginNewDate", r.timeFirstLoginNewDate);
}

template <class Int>
void Read(const nlohmann::json& v, Int& out) {
    // Only integers that fit; anything else leaves the default.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) out = static_cast<Int>(u);
    } else if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if (i >= std::numeric_limits<Int>::min() && i <= std::numeric_limits<Int>::max()) out = static_cast<Int>(i);
    }
}

void Read(const nlohmann::json& v, std::optional<std::string>& out) {
    if (v.is_string()) out = v.get<std::string>();
}

}  // namespace

PlayerData::PlayerData(std::string_view platform_, std::string_view id_) {
    if (platform_ == "IOS")
        iosID = std::string(id_);
    else if (platform_ == "ANDROID")
        androidID = std::string(id_);
    else if (platform_ == "FACEBOOK")
        fbID = std::string(id_);
    backCount = 1;
    hammerCount = 1;
    userName = "None";
    timeLastLogin = "";
    timeFirstLoginNewDate = "";
}

std::string PlayerData::ToJson() const {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    ForEachMember(*this, [&](const char* name, const auto& member) {
        using T = std::decay_t<decltype(member)>;
        if constexpr (std::is_same_v<T, std::optional<std::string>>)
            doc[name] = member ? nlohmann::ordered_json(*member) : nlohmann::ordered_json(nullptr);
        else
            doc[name] = member;
    });
    // A stray non-UTF-8 byte in a name must not make the record unsaveable.
    return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<PlayerData> PlayerData::FromJson(std::string_view text, std::string* error) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    auto fail = [&](const char* why) -> std::optional<PlayerData> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (doc.is_discarded()) return fail(text.empty() ? "empty text" : "not valid JSON");
    if (!doc.is_object()) return fail("not a JSON object");
    PlayerData record;
    ForEachMember(record, [&](const char* name, auto& member) {
        auto it = doc.find(name);
        if (it != doc.end()) Read(*it, member);
    });
    return record;
}

}  // namespace marblix
