// The login times the service writes: every start stamps the last login, and the first start of a
// calendar day (UTC) also stamps the first login of the new date.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "db/storage.hpp"
#include "game/game_service.hpp"
#include "support/temp_folder.hpp"

namespace {

TEST(ServiceLoginTimes, TheFirstStartOfEachDayIsRememberedBesideTheLast) {
    testsupport::TempFolder folder;
    auto storage = marblix_service::OpenStorage("sqlite:" + (folder.path() / "s.sqlite").string());
    std::int64_t now = 0;
    marblix_service::GameService game(*storage, {}, [&] { return now; });
    constexpr std::int64_t kHour = 3600LL * 1000000;
    const std::int64_t dec24 = 1798070400LL * 1000000;  // 2026-12-24 00:00:00 UTC

    now = dec24 + 10 * kHour;
    const auto first = game.CheckIdentify("dev", "DEVICE", "Player1000", "m");
    const auto& p = first["playerData"];
    EXPECT_EQ(p["timeLastLogin"], "2026-12-24 10:00:00");
    EXPECT_EQ(p["timeFirstLoginNewDate"], "2026-12-24 10:00:00");
    const marblix_service::Caller player{p["uuid"], first["token"]};

    struct Step {
        std::int64_t at;
        const char* last;
        const char* first;
    };
    const Step steps[] = {
        {dec24 + 23 * kHour, "2026-12-24 23:00:00", "2026-12-24 10:00:00"},  // same day
        {dec24 + 33 * kHour, "2026-12-25 09:00:00", "2026-12-25 09:00:00"},  // a new day
        {dec24 + 34 * kHour, "2026-12-25 10:00:00", "2026-12-25 09:00:00"},
    };
    for (const auto& s : steps) {
        now = s.at;
        auto r = game.GetDataPlayerByUUID(player)["playerData"];
        EXPECT_EQ(r["timeLastLogin"], s.last);
        EXPECT_EQ(r["timeFirstLoginNewDate"], s.first);
    }
    now = dec24 + 35 * kHour;
    auto again = game.CheckIdentify("dev", "DEVICE", "Player1000", "m")["playerData"];
    EXPECT_EQ(again["timeLastLogin"], "2026-12-25 11:00:00");
    EXPECT_EQ(again["timeFirstLoginNewDate"], "2026-12-25 09:00:00");
}

}  // namespace
