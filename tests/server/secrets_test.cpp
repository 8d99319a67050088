// The values nobody may guess, and the request ids the service takes.
#include <gtest/gtest.h>

#include <set>

#include "game/applied_requests.hpp"
#include "game/secrets.hpp"

namespace {

TEST(ServiceSecrets, AreLongRandomAndKeptOnlyAsTheirHash) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string secret = marblix_service::NewSecret();
        EXPECT_EQ(secret.size(), 64u);
        EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos) << secret;
        EXPECT_TRUE(seen.insert(secret).second) << "no secret twice";
    }
    EXPECT_EQ(marblix_service::SecretHash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_NE(marblix_service::SecretHash("abc"), marblix_service::SecretHash("abd"));
}

TEST(ServiceSecrets, UuidsAreRandomInTheRangeEveryJsonReaderKeeps) {
    std::set<std::int64_t> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t uuid = marblix_service::NewUuid();
        EXPECT_GT(uuid, 0);
        EXPECT_LT(uuid, std::int64_t{1} << 53);
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(ServiceRequestIds, TakeOneToSixtyFourOfLettersDigitsUnderscoreAndDash) {
    struct Case {
        std::string id;
        bool ok;
    };
    const Case cases[] = {
        {"0123456789abcdef0123456789abcdef", true},
        {"a", true},
        {"A_b-9", true},
        {std::string(64, 'x'), true},
        {"", false},
        {std::string(65, 'x'), false},
        {"a b", false},
        {"a.b", false},
        {"é", false},
        {"a'--", false},
    };
    for (const auto& c : cases) EXPECT_EQ(marblix_service::IsRequestId(c.id), c.ok) << c.id;
}

}  // namespace
