// The social client against the reference service's development graph: sign-in (accepted,
// cancelled, impossible), the friends list, the own and friends' pictures with their cache, and
// the posts.
#include "social/facebook_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/data_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/net/http.hpp"
#include "platform/net/texture_download.hpp"
#include "platform/sdk/ads_test_support.hpp"
#include "platform/sdk/social_sdk.hpp"
#include "platform/sys/log.hpp"
#include "service/service_test_support.hpp"
#include "social/dev_graph_service.hpp"
#include "support/test_world.hpp"

namespace marblix {
namespace {

using engine::Log;
using engine::SocialSdk;
using testsupport::ScopedSetting;

constexpr const char* kPlayerId = "1000000001";

class FacebookManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SocialSdk::Reset();
        Log::ClearCaptured();
        fb = &FacebookManager::Place(tw.world());
        fb->avatarDefault = engine::Sprite::FromTexture(nullptr);
        tw.Step(2);  // the SDK initialises
    }
    void TearDown() override { SocialSdk::Reset(); }

    bool Until(const std::function<bool()>& done) { return clienttest::StepUntil(tw, done); }
    // Answers from the graph and pictures decoded: nothing left on the way for a few frames.
    bool Settle() {
        int quiet = 0;
        return Until([&] {
            const bool idle = engine::Http::Shared().InFlight() == 0 && engine::PendingTextureDecodes() == 0;
            return (idle ? ++quiet : (quiet = 0)) >= 5;
        });
    }
    // Signs in through the sheet, answering it as the player would.
    void SignIn(bool accept, std::vector<std::string>* who = nullptr, int* calls = nullptr) {
        fb->Login([who, calls](const std::vector<std::string>& w) {
            if (who) *who = w;
            if (calls) ++*calls;
        });
        tw.Step(1);
        ASSERT_TRUE(SocialSdk::SignInSheetOpen());
        EXPECT_EQ(tw.CountObjects("SocialSignInSheet"), 1);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // the sheet covers the game
        ASSERT_TRUE(SocialSdk::AnswerSignIn(accept));
        tw.Step(2);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(tw.CountObjects("SocialSignInSheet"), 0);
        ASSERT_TRUE(Settle());
    }

    socialtest::DevGraphService service;
    testsupport::TestWorld tw;
    ScopedSetting graph{"social.graph_url", service.url()};
    ScopedSetting userId{"social.user_id", kPlayerId};
    ScopedSetting userName{"social.user_name", "Alex Rivera"};
    ScopedSetting signedIn{"social.signed_in", "false"};
    FacebookManager* fb = nullptr;
};

TEST_F(FacebookManagerTest, AvatarAddressIsTheGraphsPicturePath) {
    EXPECT_EQ(FacebookManager::FacebookAvatarUrlWithFBId("1234", 150),
              service.url() + "1234/picture?width=150&height=150");
    ScopedSetting noSlash{"social.graph_url", "http://graph.example/v2"};
    EXPECT_EQ(FacebookManager::FacebookAvatarUrlWithFBId("1234", 64),
              "http://graph.example/v2/1234/picture?width=64&height=64");
}

TEST_F(FacebookManagerTest, SigningInGivesIdNameFriendsAndTheOwnPicture) {
    ASSERT_FALSE(fb->IsLoggedIn());
    std::vector<std::string> who;
    int calls = 0;
    SignIn(true, &who, &calls);
    ASSERT_TRUE(fb->IsLoggedIn());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(who, (std::vector<std::string>{kPlayerId, "Alex Rivera"}));
    EXPECT_EQ(Log::Count(kPlayerId), 1);
    EXPECT_EQ(Log::Count("public_profile"), 1);
    EXPECT_EQ(Log::Count("email"), 1);
    const std::size_t friendCount = marblix_service::DevGraphFriends().size();
    ASSERT_EQ(fb->friends.size(), 1 + friendCount);
    EXPECT_EQ(fb->friends[0], kPlayerId);
    EXPECT_EQ(fb->friends[1], marblix_service::DevGraphFriends()[0].id);
    ASSERT_TRUE(fb->avatar);
    ASSERT_TRUE(fb->avatar->texture);
    EXPECT_EQ(fb->avatar->texture->width, 150);
    EXPECT_EQ(fb->avatar->pivot.x, 0.0f);
    EXPECT_EQ(fb->avatar->pixelsPerUnit, 100.0f);

    // A second sign-in appends the friends again; the own id stays listed once.
    SignIn(true, &who, &calls);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(fb->friends.size(), 1 + 2 * friendCount);
    EXPECT_EQ(std::count(fb->friends.begin(), fb->friends.end(), kPlayerId), 1);
}

TEST_F(FacebookManagerTest, CancelledOrImpossibleSignInNeverCallsTheAction) {
    int calls = 0;
    SignIn(false, nullptr, &calls);
    EXPECT_EQ(Log::Count("User cancelled login"), 1);
    EXPECT_FALSE(fb->IsLoggedIn());
    EXPECT_TRUE(fb->friends.empty());

    // No account on the device: the sign-in fails without a sheet.
    ScopedSetting noAccount{"social.user_id", ""};
    fb->Login([&](const std::vector<std::string>&) { ++calls; });
    tw.Step(3);
    EXPECT_FALSE(SocialSdk::SignInSheetOpen());
    EXPECT_EQ(Log::Count("User cancelled login"), 2);
    EXPECT_EQ(calls, 0);
}

TEST_F(FacebookManagerTest, GraphThatDoesNotAnswerLogsTheErrorAndStops) {
    ScopedSetting deadGraph{"social.graph_url", testsupport::TestWorld::kNoServiceUrl};
    int calls = 0;
    SignIn(true, nullptr, &calls);
    EXPECT_TRUE(fb->IsLoggedIn());
    EXPECT_EQ(calls, 0);  // the name never came
    EXPECT_EQ(fb->friends, std::vector<std::string>{kPlayerId});
    int errors = 0;
    for (const auto& line : Log::Captured())
        if (line.text.rfind("Error Response:\n", 0) == 0) ++errors;
    EXPECT_EQ(errors, 2);  // the name and the friends
    EXPECT_FALSE(fb->avatar);
}

TEST_F(FacebookManagerTest, FriendPicturesAreCachedAndAFailedDownloadStaysSilent) {
    std::vector<engine::SpritePtr> got;
    auto keep = [&](engine::SpritePtr s) { got.push_back(std::move(s)); };

    // No id: the default picture at once, even online.
    fb->GetPictureByUserID("", keep, 90);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], fb->avatarDefault);

    // Asked twice while on its way (two rows of one friend): one download answers both.
    const std::string id = marblix_service::DevGraphFriends()[2].id;
    fb->GetPictureByUserID(id, keep, 90);
    fb->GetPictureByUserID(id, keep, 150);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(engine::Http::Shared().InFlight(), 1u);
    ASSERT_TRUE(Until([&] { return got.size() == 3; }));
    ASSERT_TRUE(got[1] && got[1]->texture);
    EXPECT_EQ(got[1]->texture->width, 150);  // always the 150-pixel picture
    EXPECT_EQ(got[2], got[1]);
    EXPECT_EQ(fb->friendImages.at(id), got[1]);

    // Cached: answered at once, nothing downloaded.
    fb->GetPictureByUserID(id, keep, 90);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[3], got[1]);
    EXPECT_EQ(engine::Http::Shared().InFlight(), 0u);

    // A picture that cannot be had: no callback, nothing cached; asked again, it is tried again.
    fb->GetPictureByUserID("no/such", keep, 90);
    ASSERT_TRUE(Settle());
    fb->GetPictureByUserID("no/such", keep, 90);
    EXPECT_EQ(engine::Http::Shared().InFlight(), 1u);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(got.size(), 4u);
    EXPECT_FALSE(fb->friendImages.count("no/such"));

    // An empty callback is skipped everywhere.
    fb->GetPictureByUserID("", {}, 90);
    fb->GetPictureByUserID(id, {}, 90);

    // Offline: the default picture, without asking.
    tw.SetOffline(true);
    fb->GetPictureByUserID(marblix_service::DevGraphFriends()[3].id, keep, 90);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[4], fb->avatarDefault);
}

TEST_F(FacebookManagerTest, FeedPostCarriesTheNormalBest) {
    DataManager* data = &DataManager::Place(tw.world());
    fb->record.Reset(data);  // as the scenes hand it over
    PlayerData record;
    record.fbID = kPlayerId;
    record.normalBestScore = 1500;
    data->playerData = record;

    fb->FeedShare();  // signed out: refused
    tw.Step(2);
    EXPECT_EQ(Log::Count("ShareLink Error: Not signed in"), 1);

    SignIn(true);
    fb->FeedShare();
    tw.Step(2);
    ASSERT_FALSE(SocialSdk::Posts().empty());
    EXPECT_EQ(SocialSdk::Posts().back(), std::string("feed ") + kPlayerId + " Prismora - Link Name Score --> 1500");
    EXPECT_EQ(Log::Count(std::string(kPlayerId) + "_1"), 1);  // the post id

    fb->ShareResult("https://prismora.io/marblix");
    tw.Step(2);
    EXPECT_EQ(SocialSdk::Posts().back(), "link https://prismora.io/marblix");
    EXPECT_EQ(Log::Count(std::string(kPlayerId) + "_2"), 1);
}

}  // namespace
}  // namespace marblix
