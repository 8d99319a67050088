#include "platform/sys/device.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "platform/sys/log.hpp"
#include "support/temp_folder.hpp"

namespace {
namespace fs = std::filesystem;
using testsupport::ReadFile;

TEST(DeviceId, IsMadeOnceKeptWholeAndReplacedOnlyWhenUnusable) {
    engine::Log::SetEcho(false);
    struct Case {
        const char* stored;  // nullptr: no file
        bool keptAside;
    };
    // An absent or empty file holds nothing worth keeping, so only the unusable text is set aside.
    const Case cases[] = {
        {nullptr, false}, {"", false}, {"not an id\n", true}, {"0123456789abcdef0123456789abcdef\n", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        testsupport::TempFolder dir;
        const fs::path file = dir.path() / "device_id";
        if (c.stored) std::ofstream(file) << c.stored;
        engine::Device::SetDataFolder(dir.path().string());
        const std::string id = engine::Device::uniqueIdentifier();
        ASSERT_EQ(id.size(), 32u);
        EXPECT_EQ(ReadFile(file), id + "\n");
        // Only the valid entry starts with '0', so this picks the case whose id must come back
        // unchanged.
        if (c.stored && *c.stored == '0') {
            EXPECT_EQ(id + "\n", c.stored);
        }
        bool aside = false;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().starts_with("device_id.damaged-")) {
                aside = true;
                EXPECT_EQ(ReadFile(e.path()), c.stored);
            } else {
                EXPECT_EQ(e.path().filename(), "device_id");
            }
        EXPECT_EQ(aside, c.keptAside);
    }
    engine::Device::SetDataFolder("");
    engine::Log::SetEcho(true);
}

// A new id has the shape every stored one has (32 lowercase hex digits), and two devices do not share one.
TEST(DeviceId, NewIdsAreHexAndUnalike) {
    engine::Log::SetEcho(false);
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        testsupport::TempFolder dir;
        engine::Device::SetDataFolder(dir.path().string());
        const std::string id = engine::Device::uniqueIdentifier();
        ASSERT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        EXPECT_TRUE(seen.insert(id).second) << id;
    }
    engine::Device::SetDataFolder("");
    engine::Log::SetEcho(true);
}

}  // namespace
