#include "data/data_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene_manager.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/log.hpp"
#include "support/stored_keys.hpp"
#include "support/test_world.hpp"

using testsupport::TestWorld;

namespace marblix {
namespace {

// Asked for at each use, so no reference to a store is held across a restart.
engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Shared(); }

// Ties one spendable amount together: the record member, the key of its counter and the query that
// combines them. One loop can then check the same rule for each.
struct Balance {
    const char* name;
    std::int32_t PlayerData::*member;
    const char* counterKey;
    std::function<std::int32_t(const DataManager&)> query;
};

// The words in the names and in the keys differ: tnt is colorBombCount in the record and
// usedColoredBomb in the store.
const Balance kBalances[] = {
    {"coins", &PlayerData::gold, "usedGold", [](const DataManager& d) { return d.GetCoin(); }},
    {"undo", &PlayerData::backCount, "usedBack", [](const DataManager& d) { return d.GetUndoCount(); }},
    {"hammer", &PlayerData::hammerCount, "usedHammer", [](const DataManager& d) { return d.GetHammerCount(); }},
    {"bomb", &PlayerData::bombCount, "usedBomb", [](const DataManager& d) { return d.GetBombCount(); }},
    {"tnt", &PlayerData::colorBombCount, "usedColoredBomb", [](const DataManager& d) { return d.GetTNTCount(); }},
};

}  // namespace

TEST(DataManager, FirstStartOfflineMakesAndStoresAFreshRecordForThisDevice) {
    TestWorld tw;
    tw.SetOffline(true);
    DataManager* dm = &DataManager::Place(tw.world());
    ASSERT_TRUE(dm->playerData.has_value());  // readable from the first frame
    tw.Step(1);                               // start-up: no service to ask, so the record is made here
    EXPECT_TRUE(engine::Log::Contains("Failed on getting player data from server. Use local data -> uuid = 0"));
    EXPECT_EQ(dm->playerData->androidID, engine::Device::uniqueIdentifier());
    EXPECT_EQ(dm->playerData->userName, "None");
    EXPECT_EQ(dm->GetUndoCount(), 1);
    EXPECT_EQ(dm->GetHammerCount(), 1);
    EXPECT_EQ(dm->GetCoin(), 0);
    // The stored text is parsed and compared as a whole record, so a member lost on the way to the
    // store would show here.
    auto stored = PlayerData::FromJson(Prefs().GetString("playerData"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, *dm->playerData);
}

TEST(DataManager, EffectiveBalanceIsRecordMinusCounter) {
    TestWorld tw;
    DataManager* dm = &DataManager::Place(tw.world());
    for (const Balance& b : kBalances) {
        SCOPED_TRACE(b.name);
        (*dm->playerData).*b.member = 50;
        // The counter is written straight to the store, and the query sees it without a reload: 50
        // - (-10) = 60.
        Prefs().SetInt(b.counterKey, -10);  // ten gained on the device, not yet confirmed
        EXPECT_EQ(b.query(*dm), 60);
        Prefs().SetInt(b.counterKey, 50);  // all of it used up
        EXPECT_EQ(b.query(*dm), 0);
        EXPECT_EQ((*dm->playerData).*b.member, 50);  // the record itself is untouched
    }
}

TEST(DataManager, RecordAndCountersSurviveARestart) {
    TestWorld tw;
    DataManager* dm = &DataManager::Place(tw.world());
    // 2^40 + 7 does not fit in 32 bits; cut down to them it would come back as 7.
    dm->playerData->uuid = (std::int64_t{1} << 40) + 7;
    dm->playerData->gold = 500;
    dm->playerData->bombCount = 3;
    dm->SavePlayerData();
    // The counters are set after the record was saved, and no second save follows: they reach the
    // store by themselves.
    dm->localData.usedGold(120);
    dm->localData.usedBomb(-2);

    tw.Restart();
    // The manager is placed anew after the restart, and the earlier pointer is not used again.
    DataManager* again = &DataManager::Place(tw.world());
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->playerData.has_value());
    EXPECT_EQ(again->playerData->uuid, (std::int64_t{1} << 40) + 7);
    // 500 recorded - 120 used = 380 coins, and 3 - (-2) = 5 bombs. The one undo is the fresh
    // record's own.
    EXPECT_EQ(again->GetCoin(), 380);
    EXPECT_EQ(again->GetBombCount(), 5);
    EXPECT_EQ(again->GetUndoCount(), 1);
}

// Texts of the kept copies of unusable records the log names ("kept as \"<key>\"").
std::vector<std::string> KeptRecordCopies() {
    std::vector<std::string> texts;
    const std::string mark = "kept as \"";
    for (const auto& line : engine::Log::Captured()) {
        auto at = line.text.find(mark);
        // Other parts of the program may log the same words, so the manager's tag is required too.
        if (line.text.find("[DataManager]") == std::string::npos || at == std::string::npos) continue;
        std::string key = line.text.substr(at + mark.size());
        // What follows the mark still holds the rest of the line; the closing quote ends the key.
        key = key.substr(0, key.find('"'));
        EXPECT_TRUE(key.starts_with("playerData.damaged-")) << key;
        texts.push_back(Prefs().GetString(key, "(no such key)"));
    }
    return texts;
}

TEST(DataManager, DamagedStoredRecordCountsAsNoneAndIsReplaced) {
    TestWorld tw;
    for (const char* damaged : {"{\"uuid\": 77, \"gold\": 1000", "[1, 2, 3]"}) {
        SCOPED_TRACE(damaged);
        engine::Log::ClearCaptured();
        Prefs().SetString("playerData", damaged);
        tw.Restart();
        tw.SetOffline(true);
        DataManager* dm = &DataManager::Place(tw.world());
        tw.Step(1);
        EXPECT_TRUE(engine::Log::Contains("[DataManager] Load player data ---> "));
        // The unreadable text is kept before the fresh record replaces it.
        auto kept = KeptRecordCopies();
        EXPECT_NE(std::find(kept.begin(), kept.end(), damaged), kept.end());
        // Once, however often this start reads the record.
        tw.RunSeconds(1.0);
        int copies = 0;
        for (const auto& [key, text] : testsupport::StoredTextsStartingWith(tw.dataFolder(), "playerData.damaged-"))
            copies += text == damaged;
        EXPECT_EQ(copies, 1);
        ASSERT_TRUE(dm->playerData.has_value());
        EXPECT_EQ(dm->playerData->uuid, 0);
        EXPECT_EQ(dm->GetUndoCount(), 1);
        // A readable record was written back, so the next start finds it.
        EXPECT_TRUE(PlayerData::FromJson(Prefs().GetString("playerData")).has_value());
        EXPECT_TRUE(dm->LoadPlayerData());
    }
}

TEST(DataManager, RecordWithUnusableMembersLoadsTheRestAndIsKept) {
    TestWorld tw;
    // Only gold is unusable, being a number written as text. The uuid and the bomb count around it
    // are expected to load normally.
    const std::string stored = R"({"uuid": 77, "gold": "1000", "bombCount": 2})";
    engine::Log::ClearCaptured();
    Prefs().SetString("playerData", stored);
    tw.Restart();
    DataManager* dm = &DataManager::Place(tw.world());
    EXPECT_EQ(dm->playerData->uuid, 77);
    EXPECT_EQ(dm->GetBombCount(), 2);
    auto kept = KeptRecordCopies();
    // A partly usable record is kept as well, once and character for character, since saving the
    // loaded one would lose the original gold value.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], stored);
    EXPECT_TRUE(engine::Log::Contains("unusable gold left at default"));
}

TEST(DataManager, LoadWithNothingStoredLeavesTheLiveRecordAlone) {
    TestWorld tw;
    DataManager* dm = &DataManager::Place(tw.world());
    dm->playerData->gold = 77;
    // The key is removed under a running manager, so the load finds nothing; it must report false
    // and not reset the record to defaults.
    Prefs().DeleteKey("playerData");
    EXPECT_FALSE(dm->LoadPlayerData());
    EXPECT_EQ(dm->playerData->gold, 77);
}

TEST(DataManager, StaysOneInstanceAcrossSceneLoads) {
    TestWorld tw;
    // The scene places no manager of its own, so one found after loading it must have survived the
    // change.
    engine::SceneManager::Register("DataManagerEmpty", [](engine::World& w) { w.CreateObject("Nothing"); });
    DataManager* dm = &DataManager::Place(tw.world());
    dm->playerData->gold = 9;
    tw.LoadScene("DataManagerEmpty");
    tw.LoadScene("DataManagerEmpty");
    EXPECT_TRUE(DataManager::IsInstanceValid());
    EXPECT_EQ(DataManager::instance(), dm);
    // Placing again hands back the existing manager; a new one would not hold the 9 that was set
    // only in memory.
    EXPECT_EQ(DataManager::Place(tw.world()).playerData->gold, 9);
}

}  // namespace marblix
