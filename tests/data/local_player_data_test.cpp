/*
 * Checks the usage counters as a thin layer over a preference store: each one is written under a
 * fixed key, reads as 0 until written and holds no copy in memory. One case passes a store in
 * explicitly, the other relies on the process-wide store, which has to be opened first.
 */
#include "data/local_player_data.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "platform/store/preference_store.hpp"
#include "support/temp_folder.hpp"

namespace {
using engine::PreferenceStore;
using marblix::LocalPlayerData;

// Getter and setter share an overloaded name in the class, so each is wrapped in a function to let
// one loop run over them.
struct Counter {
    const char* key;
    std::function<std::int32_t(const LocalPlayerData&)> get;
    std::function<void(LocalPlayerData&, std::int32_t)> set;
};

// Both loops of the restart test walk this list in the same order, which lets the second rebuild
// the values the first one wrote.
const std::vector<Counter>& Counters() {
    static const std::vector<Counter> counters = {
        {"usedGold", [](auto& d) { return d.usedGold(); }, [](auto& d, std::int32_t v) { d.usedGold(v); }},
        {"usedBack", [](auto& d) { return d.usedBack(); }, [](auto& d, std::int32_t v) { d.usedBack(v); }},
        {"usedHammer", [](auto& d) { return d.usedHammer(); }, [](auto& d, std::int32_t v) { d.usedHammer(v); }},
        {"usedBomb", [](auto& d) { return d.usedBomb(); }, [](auto& d, std::int32_t v) { d.usedBomb(v); }},
        {"usedColoredBomb", [](auto& d) { return d.usedColoredBomb(); },
         [](auto& d, std::int32_t v) { d.usedColoredBomb(v); }},
    };
    return counters;
}

TEST(LocalPlayerDataTest, CountersLiveUnderTheirKeysAndSurviveARestart) {
    testsupport::TempFolder folder;
    {
        PreferenceStore store(folder.path());
        LocalPlayerData local(store);
        // Steps of 7 give -10, -3, 4, 11 and 18: each counter gets its own value, so two counters
        // sharing a key would be noticed.
        std::int32_t value = -10;  // negative: a net gain made offline
        for (const auto& c : Counters()) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(c.get(local), 0);  // never written
            c.set(local, value);
            EXPECT_EQ(store.GetInt(c.key), value);
            value += 7;
        }
    }
    // The first store has been destroyed at the end of its block, so these values can only come
    // from the folder.
    PreferenceStore restarted(folder.path());
    LocalPlayerData local(restarted);
    std::int32_t value = -10;
    for (const auto& c : Counters()) {
        EXPECT_EQ(c.get(local), value) << c.key;
        value += 7;
    }
}

TEST(LocalPlayerDataTest, ReadsGoToTheStoreEveryTime) {
    testsupport::TempFolder folder;
    PreferenceStore::OpenShared(folder.path());
    LocalPlayerData local;  // the process-wide store
    local.usedGold(5);
    PreferenceStore::Shared().SetInt("usedGold", 8);  // changed behind its back
    EXPECT_EQ(local.usedGold(), 8);
    // The same LocalPlayerData object must follow the switch: it looks the shared store up again
    // and does not hold on to the one it started with.
    PreferenceStore::OpenShared(folder.path());  // a new store on the same folder
    EXPECT_EQ(local.usedGold(), 8);
    PreferenceStore::CloseShared();
}

}  // namespace
