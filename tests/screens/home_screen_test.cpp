// The Home screen around the carousel: fitting to the screen, the player's readouts, the avatar.
#include <string>

#include "data/data_manager.hpp"
#include "platform/core/transform.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/screen_config.hpp"
#include "screens/gui_manager_home.hpp"
#include "screens_fixture.hpp"

namespace marblix::screentest {
namespace {

using HomeFit = ::testing::TestWithParam<FitCase>;

// Two steps after loading let the Home objects run before any scale is read.
TEST_P(HomeFit, ListedObjectsFollowTheAspectRule) {
    const FitCase c = GetParam();
    testsupport::TestWorld tw(c.width, c.height);
    EnsureContent();
    tw.LoadScene("Home");
    tw.Step(2);
    GUIManager_Home* home = tw.world().FindObjectOfType<GUIManager_Home>();
    ASSERT_NE(home, nullptr);
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(home->mustScaleList.empty());
    for (auto& obj : home->mustScaleList) {
        // The handle has to resolve before the lines below reach through it.
        ASSERT_TRUE(obj.Get());
        EXPECT_NEAR(obj->transform().localScale.x, c.scale, 1e-3f) << obj->name;
        EXPECT_NEAR(obj->transform().localScale.y, c.scale, 1e-3f) << obj->name;
    }
    // The screen ratio is height over width, relative to 720 by 1280: 1080x2160 gives 2160 * 720 /
    // (1080 * 1280) = 1.125, and 1536x2048 gives 0.75.
    EXPECT_NEAR(ScreenConfig::Of(tw.world()).scale,
                static_cast<float>(c.height) * 720.0f / (static_cast<float>(c.width) * 1280.0f), 1e-4f);
    EXPECT_EQ(GameManager::instance()->state(), GameState::Preparing);
}

// A ratio above 1 shrinks the listed objects by its inverse, 1 / 1.125 = 0.8889. A ratio below 1,
// as with 1536x2048, leaves them at 1.0 instead of enlarging them.
INSTANTIATE_TEST_SUITE_P(Screens, HomeFit,
                         ::testing::Values(FitCase{720, 1280, 1.0f}, FitCase{1080, 2160, 0.8889f},
                                           FitCase{1536, 2048, 1.0f}));

class HomeScreenTest : public ScreensTest {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use home
    // without a null check of their own.
    void SetUp() override {
        ScreensTest::SetUp();
        OpenHome();
        home = tw.world().FindObjectOfType<GUIManager_Home>();
        ASSERT_NE(home, nullptr);
    }
    GUIManager_Home* home = nullptr;
};

TEST_F(HomeScreenTest, ShowsTheBalanceAndTheNameOfThePlayer) {
    auto data = DataManager::instance();
    data->playerData->gold = 250;
    data->localData.usedGold(-12);  // collected offline, not yet confirmed
    data->playerData->userName = "Ada";
    tw.Step();
    EXPECT_EQ(home->coinLabel->text, "262");
    EXPECT_EQ(home->nameLabel->text, "Ada");
}

TEST_F(HomeScreenTest, AvatarDownloadsAreRetriedAtMostThreeTimes) {
    DataManager::instance()->playerData->fbID = "1234";
    int downloads = 0;
    home->loadSocialAvatar = [&downloads] { ++downloads; };
    for (int i = 0; i < 6; ++i) home->ActiveFbAvatar();  // every failed download calls back
    EXPECT_EQ(downloads, GUIManager_Home::MAX_AVATAR_TRIES);
    EXPECT_FALSE(home->avatar->activeSelf());
}

// One counter covers both refusals: the first call is online without an id, the second has an id
// but no network.
TEST_F(HomeScreenTest, AvatarIsNotAskedForOfflineOrWithoutASocialId) {
    int downloads = 0;
    home->loadSocialAvatar = [&downloads] { ++downloads; };
    home->ActiveFbAvatar();  // no social id
    DataManager::instance()->playerData->fbID = "1234";
    tw.SetOffline(true);
    home->ActiveFbAvatar();
    EXPECT_EQ(downloads, 0);
}

TEST_F(HomeScreenTest, ASocialPictureShowsInTheAvatarFrame) {
    auto picture = std::make_shared<engine::Sprite>();
    home->socialAvatar = [picture] { return picture; };
    home->ActiveFbAvatar();
    ASSERT_TRUE(home->avatar->activeSelf());
    // The picture goes on the nested image under the mask, not on the avatar object itself.
    auto* image = home->avatar->Find("AvatarMask/Avatar")->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite, picture);
}

}  // namespace
}  // namespace marblix::screentest
