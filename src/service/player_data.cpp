#include "service/player_data.hpp"

#include "service/json_member_reader.hpp"
#include "service/player_data_json.hpp"

#include <algorithm>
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

// An integer beyond the member's range is clamped to it, so a hostile or hand-edited value can neither
// wrap nor trip later sums. Anything else (a fraction, a text) keeps the default and answers false.
template <class Int>
bool Read(const nlohmann::json& v, Int& out) {
    using Limits = std::numeric_limits<Int>;
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        out = u > static_cast<std::uint64_t>(Limits::max()) ? Limits::max() : static_cast<Int>(u);
        return true;
    }
    if (v.is_number_integer()) {
        out = static_cast<Int>(std::clamp<std::int64_t>(v.get<std::int64_t>(), Limits::min(), Limits::max()));
        return true;
    }
    return v.is_null();
}

bool Read(const nlohmann::json& v, std::optional<std::string>& out) {
    if (v.is_string()) out = v.get<std::string>();
    return v.is_string() || v.is_null();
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

std::optional<PlayerData> PlayerData::FromJson(std::string_view text, std::string* error,
                                               std::vector<std::string>* unusable) {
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
        if (it != doc.end() && !Read(*it, member) && unusable) unusable->push_back(name);
    });
    return record;
}

// Answers from the service are held to their types: a record that says something else than the
// stored form allows is not the player's record.
bool ReadPlayerData(const nlohmann::json& doc, PlayerData& out, bool strict, std::string* error) {
    if (!doc.is_object()) {
        if (error) *error = "not a JSON object";
        return false;
    }
    bool ok = true;
    ForEachMember(out, [&](const char* name, auto& member) {
        if (!ok) return;
        const json_read::Got got = json_read::Member(doc, name, member);
        if (strict) ok = json_read::Accept(got, name, error);
    });
    return ok;
}

}  // namespace marblix
