/*
 * Loads adverts through the SDK classes, shows them and then looks at the widgets they put into
 * the test world: texts, buttons and the banner's place on screen. Full-screen cards are closed by
 * real taps, so the path from the pointer through the card to the advert's events is tested as a
 * whole. Each test keeps an AdsSettingsReset alive so that loads succeed. Close events arrive a
 * frame after the tap, so a frame has to pass before they are checked.
 */
#include "platform/sdk/ad_placeholder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/sdk/ads_test_support.hpp"
#include "platform/sdk/banner_view.hpp"
#include "platform/sdk/interstitial_ad.hpp"
#include "platform/sdk/rewarded_ad.hpp"
#include "platform/widgets/backdrop.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/text.hpp"
#include "support/test_world.hpp"

using testsupport::TestWorld;

namespace {

constexpr const char* kUnit = "ca-app-pub-0000000000000000/1000000009";

// Returns an advert that has finished loading. The handlers write into the caller's list by
// reference, so that list must live as long as the advert can raise events.
template <class Ad>
std::shared_ptr<Ad> LoadedAd(TestWorld& tw, std::vector<std::string>& seen) {
    auto ad = Ad::Create(kUnit);
    ad->OnAdClosed += [&seen](engine::MobileAd&, const engine::AdEventArgs&) { seen.push_back("closed"); };
    // Decided at compile time, so the reward handler is compiled for rewarded adverts alone.
    if constexpr (std::is_same_v<Ad, engine::RewardedAd>)
        ad->OnUserEarnedReward += [&seen](engine::MobileAd&, const engine::Reward&) { seen.push_back("reward"); };
    ad->LoadAd(engine::AdRequest::Empty());
    // Loading takes time, and these 1.6 seconds let it finish; Show would fail before that.
    tw.RunSeconds(1.6);
    return ad;
}

// A path that is not found gives "<missing>", so the comparison fails with a readable message
// where a null pointer would have crashed the test.
std::string TextOf(engine::GameObject* card, const char* path) {
    engine::GameObject* obj = card->Find(path);
    return obj ? obj->GetComponent<engine::Text>()->text : "<missing>";
}

void BuildEmpty(engine::World& w) { w.CreateObject("Nothing"); }

using Seen = std::vector<std::string>;

}  // namespace

TEST(AdPlaceholder, InterstitialCardOffersItsCloseButtonAfterTwoSeconds) {
    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    Seen seen;
    auto ad = LoadedAd<engine::InterstitialAd>(tw, seen);
    EXPECT_EQ(tw.world().FindByName("AdInterstitial"), nullptr);  // loaded is not shown
    ad->Show();
    engine::GameObject* card = tw.world().FindByName("AdInterstitial");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TextOf(card, "Card/Header/Title"), "ADVERTISEMENT");
    EXPECT_EQ(TextOf(card, "Card/Footer"), "You can close this in 2");
    EXPECT_FALSE(card->Find("Card/Close")->activeSelf());

    // The tap lands where the button will later be, so this shows that the hidden button does not
    // react.
    EXPECT_FALSE(testsupport::TapAdvertClose(tw));  // nothing there yet
    tw.RunSeconds(2);
    EXPECT_TRUE(card->Find("Card/Close")->activeSelf());
    EXPECT_EQ(TextOf(card, "Card/Footer"), "Tap X to close");
    EXPECT_TRUE(testsupport::TapAdvertClose(tw));
    // TapAdvertClose lets one more frame pass after the tap, so the event has already arrived
    // here.
    EXPECT_EQ(seen, Seen{"closed"});
    EXPECT_EQ(tw.world().FindByName("AdInterstitial"), nullptr);
}

TEST(AdPlaceholder, RewardedCardCountsDownThenATapAnywhereCloses) {
    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    Seen seen;
    auto ad = LoadedAd<engine::RewardedAd>(tw, seen);
    // With a time scale of 0 the countdown can only advance if it runs on real time.
    engine::Time::SetTimeScale(0);  // over a paused game
    ad->Show();
    engine::GameObject* card = tw.world().FindByName("AdRewardedVideo");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TextOf(card, "Card/Status"), "Reward in 5 s");
    tw.TapScreen({20, 20});  // the veil, before the end: nothing
    tw.RunSeconds(2);
    EXPECT_EQ(TextOf(card, "Card/Status"), "Reward in 3 s");
    EXPECT_TRUE(seen.empty());
    // With the 2 seconds before, this reaches the full 5.
    tw.RunSeconds(3);
    EXPECT_EQ(TextOf(card, "Card/Status"), "Reward earned! Tap to close");
    EXPECT_FALSE(card->Find("Card/Hint")->activeSelf());
    // The card is destroyed by the coming tap and the raw pointer would dangle; the handle turns
    // false instead.
    engine::Handle<engine::GameObject> watch(card);
    // This is away from the close button, so it shows that after the reward the whole card takes
    // the tap.
    tw.TapScreen({360, 640});  // the middle of the card
    tw.Step();
    EXPECT_EQ(seen, (Seen{"reward", "closed"}));
    EXPECT_FALSE(watch);
}

TEST(AdPlaceholder, RewardedCardClosedEarlyByItsButtonGivesNoReward) {
    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    Seen seen;
    auto ad = LoadedAd<engine::RewardedAd>(tw, seen);
    ad->Show();
    tw.RunSeconds(1);
    EXPECT_TRUE(testsupport::TapAdvertClose(tw));
    // Together with the first second this goes well past the 5 second mark, so a countdown that
    // ran on after the close would show up as a reward.
    tw.RunSeconds(6);
    EXPECT_EQ(seen, Seen{"closed"});
}

TEST(AdPlaceholder, CardStaysAboveADialogAndThroughASceneLoad) {
    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    // The scene has to be registered before LoadScene can find it by name.
    engine::SceneManager::Register("AdPlaceholderEmpty", BuildEmpty);
    // A dialog with its veil, as high as a game dialog may sort.
    engine::GameObject* dialog = tw.world().CreateObject("Dialog");
    dialog->AddComponent<engine::Canvas>()->sortingOrder = 5000;
    engine::GameObject* veil = tw.world().CreateObject("Veil", dialog);
    // The veil fills the screen, so if it sorted above the advert it would lie between the tap and
    // the close button.
    veil->AddComponent<engine::RectTransform>()->Stretch();
    veil->AddComponent<engine::Backdrop>();

    Seen seen;
    auto ad = LoadedAd<engine::InterstitialAd>(tw, seen);
    ad->Show();
    tw.LoadScene("AdPlaceholderEmpty");
    // Looked up again by name after the load, as the advert has to outlive the scene it was shown
    // in.
    ASSERT_NE(tw.world().FindByName("AdInterstitial"), nullptr);
    tw.RunSeconds(2);
    // The tap succeeds only if the card is still on top and still connected to its advert.
    EXPECT_TRUE(testsupport::TapAdvertClose(tw));
    EXPECT_EQ(seen, Seen{"closed"});
}

struct BannerCase {
    int width, height;
    float dpi;
    engine::Rect expectedScreen;  // pixels, origin bottom-left
};

class BannerPlaceholder : public ::testing::TestWithParam<BannerCase> {};

TEST_P(BannerPlaceholder, SitsAtTheBottomCentreAt320By50Dp) {
    const BannerCase& c = GetParam();
    TestWorld tw(c.width, c.height);
    testsupport::AdsSettingsReset settings;
    // The density turns dp into pixels: one dp is dpi / 160 pixels.
    tw.world().screenDpi = c.dpi;
    auto banner = engine::BannerView::Create(kUnit, engine::AdSize::Banner(), engine::AdPosition::Bottom);
    banner->LoadAd(engine::AdRequest::Empty());
    tw.RunSeconds(1.6);
    engine::GameObject* root = tw.world().FindByName("AdBanner");
    ASSERT_NE(root, nullptr);
    engine::Rect r = root->Find("Bar")->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.x, c.expectedScreen.x, 0.5f);
    EXPECT_NEAR(r.y, c.expectedScreen.y, 0.5f);
    EXPECT_NEAR(r.w, c.expectedScreen.w, 0.5f);
    EXPECT_NEAR(r.h, c.expectedScreen.h, 0.5f);
    const engine::Text* label = root->Find("Bar/Text")->GetComponent<engine::Text>();
    EXPECT_EQ(label->text, "Advertisement \xE2\x80\x94 placeholder");
    EXPECT_FALSE(label->wrap) << "one line at every size: it shrinks to fit instead";
    EXPECT_TRUE(label->bestFit);

    // Hide takes the banner out of the world's lookup by name, and Show brings it back without
    // another LoadAd. After Destroy it is gone again.
    banner->Hide();
    EXPECT_EQ(tw.world().FindByName("AdBanner"), nullptr);
    banner->Show();
    EXPECT_NE(tw.world().FindByName("AdBanner"), nullptr);
    banner->Destroy();
    EXPECT_EQ(tw.world().FindByName("AdBanner"), nullptr);
}

// At 320 dpi one dp is 2 pixels, so 320 by 50 dp becomes 640 by 100 and the left edge is (720 -
// 640) / 2 = 40. At 480 dpi the factor is 3, giving 960 by 150 at x = 60. The last case has the
// first one's screen at 160 dpi, so the size follows the density and not the resolution.
INSTANTIATE_TEST_SUITE_P(Screens, BannerPlaceholder,
                         ::testing::Values(BannerCase{720, 1280, 320, {40, 0, 640, 100}},
                                           BannerCase{1080, 1920, 480, {60, 0, 960, 150}},
                                           BannerCase{720, 1280, 160, {200, 0, 320, 50}}));
