/*
 * Checks how settings are layered, refused and described. Load takes defaults, a file path,
 * command-line assignments and a place for an error text; a later source overrides an earlier one
 * in the order defaults, file, environment, command line. The getters then read the merged result.
 * Input that cannot be used makes Load return false.
 */
#include "platform/sys/settings.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "support/temp_folder.hpp"

using engine::Settings;

TEST(Settings, FileThenEnvironmentThenCommandLine) {
    testsupport::TempFolder dir;
    auto file = dir.path() / "marblix.conf";
    // One line has spaces around the equals sign and the other has none; both must read alike.
    std::ofstream(file) << "# comment\nservice.base_url = http://file.example/\nads.banner_id=file-banner\n";
    ::setenv("MARBLIX_ADS_BANNER_ID", "env-banner", 1);
    Settings s;
    std::string err;
    ASSERT_TRUE(s.Load({{"service.base_url", "http://default/"}, {"ads.banner_id", "d"}, {"other", "x"}}, file.string(),
                       {"other=cli"}, &err))
        << err;
    ::unsetenv("MARBLIX_ADS_BANNER_ID");
    // Each key is won by a different source. The variable is already unset here, so its value must
    // have been taken during Load.
    EXPECT_EQ(s.Get("service.base_url"), "http://file.example/");
    EXPECT_EQ(s.Get("ads.banner_id"), "env-banner");
    EXPECT_EQ(s.Get("other"), "cli");
}

// A key the game reads with a fallback of its own, and no default here, still takes its variable.
TEST(Settings, TheEnvironmentReachesKeysWithoutADefault) {
    ::setenv("MARBLIX_SERVICE_BASE_URL", "http://env.example/", 1);
    ::setenv("MARBLIX_SOCIAL_SIGNED_IN", "true", 1);
    ::setenv("MARBLIX_COUNT", "7", 1);
    // The variable's name is MARBLIX_ plus the key in capitals with dots turned into underscores:
    // social.signed_in becomes MARBLIX_SOCIAL_SIGNED_IN.
    Settings s;
    std::string err;
    ASSERT_TRUE(s.Load({}, "", {"count=9"}, &err)) << err;
    ::unsetenv("MARBLIX_SERVICE_BASE_URL");
    ::unsetenv("MARBLIX_SOCIAL_SIGNED_IN");
    ::unsetenv("MARBLIX_COUNT");
    EXPECT_EQ(s.Get("service.base_url", "http://default/"), "http://env.example/");
    EXPECT_TRUE(s.GetBool("social.signed_in", false));
    EXPECT_EQ(s.GetInt("count", 0), 9);  // the command line still wins
    EXPECT_EQ(s.Get("never.set", "fallback"), "fallback");
}

TEST(Settings, MalformedInputIsRefusedWithItsPlace) {
    testsupport::TempFolder dir;
    auto file = dir.path() / "bad.conf";
    std::ofstream(file) << "ok = 1\nno equals sign here\n";
    Settings s;
    std::string err;
    EXPECT_FALSE(s.Load({}, file.string(), {}, &err));
    // The faulty text is the second line of the file, which the error shows as :2:.
    EXPECT_NE(err.find(":2:"), std::string::npos);
    EXPECT_FALSE(s.Load({}, "", {"=value"}, &err));
    EXPECT_FALSE(s.Load({}, (dir.path() / "missing.conf").string(), {}, &err));
}

TEST(Settings, SecretsAreMaskedWhenDescribed) {
    Settings s;
    ASSERT_TRUE(s.Load({{"service.pass_phrase", "hunter2"}, {"service.base_url", "http://x/"}}, "", {}, nullptr));
    // The masked key is still listed, with *** as its value, while ordinary values stay readable.
    std::string d = s.Describe();
    EXPECT_EQ(d.find("hunter2"), std::string::npos);
    EXPECT_NE(d.find("service.pass_phrase = ***"), std::string::npos);
    EXPECT_NE(d.find("http://x/"), std::string::npos);
}

TEST(Settings, OnlyASmallRegularFileIsRead) {
    testsupport::TempFolder dir;
    auto big = dir.path() / "big.conf";
    // One byte over the limit. The content would pass as a single long comment, so only its size
    // can be the cause of the refusal.
    std::ofstream(big) << std::string(Settings::kMaxFileBytes + 1, '#');
    for (const std::string& file : {std::string("/dev/zero"), dir.path().string(), big.string()}) {
        SCOPED_TRACE(file);
        Settings s;
        std::string err;
        EXPECT_FALSE(s.Load({{"a", "default"}}, file, {}, &err));
        EXPECT_NE(err.find(file), std::string::npos) << err;
    }
}
