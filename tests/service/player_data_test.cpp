#include "service/player_data.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace {
using marblix::PlayerData;

TEST(PlayerDataTest, FreshPlayerStoresTheIdOnlyForKnownPlatforms) {
    struct Case {
        const char* platform;
        std::optional<std::string> ios, android, fb;
    };
    const Case cases[] = {
        {"IOS", "id-7", std::nullopt, std::nullopt},
        {"ANDROID", std::nullopt, "id-7", std::nullopt},
        {"FACEBOOK", std::nullopt, std::nullopt, "id-7"},
        {"DEVICE", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        PlayerData p(c.platform, "id-7");
        EXPECT_EQ(p.iosID, c.ios);
        EXPECT_EQ(p.androidID, c.android);
        EXPECT_EQ(p.fbID, c.fb);
        EXPECT_EQ(p.uuid, 0);
        EXPECT_EQ(p.gold, 0);
        EXPECT_EQ(p.backCount, 1);
        EXPECT_EQ(p.hammerCount, 1);
        EXPECT_EQ(p.bombCount, 0);
        EXPECT_EQ(p.colorBombCount, 0);
        EXPECT_EQ(p.userName, "None");
        EXPECT_EQ(p.timeLastLogin, "");
        EXPECT_EQ(p.deviceID, std::nullopt);
    }
}

TEST(PlayerDataTest, EveryMemberRoundTripsIncludingFullRangeUuid) {
    const std::int64_t uuids[] = {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(),
                                  (std::int64_t{1} << 53) + 1, (std::int64_t{1} << 32) + 5, -1};
    for (std::int64_t uuid : uuids) {
        SCOPED_TRACE(uuid);
        PlayerData p("ANDROID", "android-1");
        p.uuid = uuid;
        p.fbID = "fb \"quoted\"\nline";
        p.deviceID = "dev-9";
        p.userName = "Zoë 🎲";
        p.gold = std::numeric_limits<std::int32_t>::max();
        p.normalBestScore = 1234;
        p.arcadeBestScore = -5;
        p.backCount = 2;
        p.hammerCount = 3;
        p.bombCount = 4;
        p.colorBombCount = std::numeric_limits<std::int32_t>::min();
        p.timeLastLogin = "2024-01-02 03:04:05";
        p.timeFirstLoginNewDate = "2024-01-02";
        auto back = PlayerData::FromJson(p.ToJson());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, p);
    }
}

TEST(PlayerDataTest, MembersAreWrittenInRecordOrder) {
    auto doc = nlohmann::ordered_json::parse(PlayerData("IOS", "x").ToJson());
    std::vector<std::string> keys;
    for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> expected = {"uuid",           "iosID",           "androidID",
                                               "fbID",           "deviceID",        "userName",
                                               "gold",           "normalBestScore", "arcadeBestScore",
                                               "backCount",      "hammerCount",     "bombCount",
                                               "colorBombCount", "timeLastLogin",   "timeFirstLoginNewDate"};
    EXPECT_EQ(keys, expected);
}

TEST(PlayerDataTest, ReadsKnownMembersAndDefaultsTheRest) {
    // A service record carries members the game does not use; an older record lacks newer ones.
    auto p = PlayerData::FromJson(
        R"({"rank": 3, "uuid": 9007199254740993, "extra": {"nested": [1, 2]}, "gold": 50,
            "userName": "Ann", "fbID": null, "bombCount": "7", "hammerCount": 1.5})");
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->uuid, 9007199254740993);
    EXPECT_EQ(p->gold, 50);
    EXPECT_EQ(p->userName, "Ann");
    EXPECT_EQ(p->fbID, std::nullopt);  // null text is no text
    EXPECT_EQ(p->colorBombCount, 0);   // missing
    EXPECT_EQ(p->bombCount, 0);        // wrong type is treated as missing
    EXPECT_EQ(p->hammerCount, 0);
    EXPECT_EQ(p->timeLastLogin, std::nullopt);
}

TEST(PlayerDataTest, NumbersBeyondTheirRangeAreClampedAndWrongTypesNamed) {
    struct Case {
        const char* json;
        std::int64_t uuid;
        std::int32_t gold;
        std::vector<std::string> unusable;
    };
    const Case cases[] = {
        {R"({"uuid": 18446744073709551615, "gold": 2147483648})", INT64_MAX, INT32_MAX, {}},
        {R"({"uuid": -9223372036854775808, "gold": -2147483649})", INT64_MIN, INT32_MIN, {}},
        {R"({"uuid": 77, "gold": 99999999999999999999})", 77, 0, {"gold"}},  // beyond 64 bits: a fraction to JSON
        {R"({"uuid": "77", "gold": true, "userName": 5})", 0, 0, {"uuid", "userName", "gold"}},
        {R"({"uuid": null, "gold": null})", 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> unusable;
        auto p = PlayerData::FromJson(c.json, nullptr, &unusable);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->uuid, c.uuid);
        EXPECT_EQ(p->gold, c.gold);
        EXPECT_EQ(unusable, c.unusable);
    }
}

TEST(PlayerDataTest, AbsentTextStaysDistinctFromEmptyText) {
    PlayerData p;
    p.timeLastLogin = "";
    auto back = PlayerData::FromJson(p.ToJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->timeLastLogin, "");
    EXPECT_EQ(back->deviceID, std::nullopt);
    EXPECT_EQ(back->userName, std::nullopt);
}

TEST(PlayerDataTest, DamagedTextGivesNoRecordAndAReason) {
    for (const char* text : {"", "{", "{\"uuid\": 1,", "not json", "[1, 2]", "\"a text\"", "42"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_EQ(PlayerData::FromJson(text, &error), std::nullopt);
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
