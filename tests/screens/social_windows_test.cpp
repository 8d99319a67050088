// The social parts of the screens as a player meets them, against the reference service with its
// development graph: connecting from Home, the connect dialog behind the player badge, the info
// popup's addresses, and sharing from the game-over dialog.
#include <string>

#include "data/data_manager.hpp"
#include "platform/sdk/social_sdk.hpp"
#include "platform/sys/device.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/hint_banner.hpp"
#include "presentation/refusal_feedback.hpp"
#include "screens/gui_manager_home.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "screens/infinite_scroll_view.hpp"
#include "screens/info_popup.hpp"
#include "screens/login_facebook_dialog.hpp"
#include "screens/ranking_dialog.hpp"
#include "screens/ranking_item.hpp"
#include "screens_fixture.hpp"
#include "service/service_test_support.hpp"
#include "social/dev_graph_service.hpp"
#include "social/facebook_manager.hpp"
#include "ui/popup_manager.hpp"

namespace marblix::screentest {
namespace {

using engine::Log;
using engine::SocialSdk;
using testsupport::ScopedSetting;

// The account the sign-in sheet offers, and the value fbID must hold once the player is linked.
constexpr const char* kPlayerId = "1000000001";

// Runs Home against a live service and follows the social flows through log lines, the busy
// indicator and the player data. Members are built in order, so the service has its address before
// the settings that use it, and both are ready when SetUp opens Home.
class SocialWindowsTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The SDK and the captured log outlive a single test. Both start afresh, because the tests
        // expect exact counts such as one finished sync.
        SocialSdk::Reset();
        Log::ClearCaptured();
        OpenHome();
        home = tw.world().FindObjectOfType<GUIManager_Home>();
        ASSERT_NE(home, nullptr);
        // Connecting needs a known player, so the opening exchange must finish first; a uuid other
        // than 0 shows that it did.
        ASSERT_TRUE(clienttest::Settle(tw));  // the player has been identified
        ASSERT_NE(DataManager::instance()->playerData->uuid, 0);
    }
    void TearDown() override {
        // The SDK is reset before the base class finishes, so a sign-in left open does not reach
        // the next test.
        SocialSdk::Reset();
        ScreensTest::TearDown();
    }
    engine::GameObject* Find(const std::string& name) { return FindAnywhere(name); }
    // Joined only to explain a failed wait, where the log tells how far the connection got.
    static std::string CapturedLog() {
        std::string all;
        for (const auto& line : Log::Captured()) all += line.text + "\n";
        return all;
    }
    // A Home screen without an indicator counts as not busy.
    bool Busy() { return home->loading && home->loading->activeSelf(); }
    bool Until(const std::function<bool()>& done) { return clienttest::StepUntil(tw, done); }
    // True only when an account is set and it is the one offered by the sheet.
    bool Linked() {
        const auto& fb = DataManager::instance()->playerData->fbID;
        return fb && *fb == kPlayerId;
    }

    socialtest::DevGraphService service;
    SocialSettings account{service.url(), kPlayerId};
    ScopedSetting store{"info.store_url", ""};
    GUIManager_Home* home = nullptr;
};

TEST_F(SocialWindowsTest, ConnectOnHomeLinksTheAccountAndShowsThePicture) {
    Tap(Find("FbBtn"));
    tw.Step(1);
    ASSERT_TRUE(SocialSdk::SignInSheetOpen());
    EXPECT_TRUE(Busy());
    Tap(Find("Continue"));
    // Waits for both signs, since the sync line alone does not say that the picture is on screen.
    ASSERT_TRUE(Until([&] { return Log::Count("Facebook Sync ---> DONE!") == 1 && home->avatar->activeSelf(); }))
        << CapturedLog();
    EXPECT_TRUE(Linked());
    EXPECT_FALSE(Busy());
    engine::GameObject* picture = home->avatar->Find("AvatarMask/Avatar");
    ASSERT_NE(picture, nullptr);
    // The very sprite the manager holds is expected, not just some picture.
    EXPECT_EQ(picture->GetComponent<engine::Image>()->sprite, FacebookManager::instance()->avatar);
    EXPECT_EQ(Log::Count("Facebook Sync ---> FAILED!"), 0);
}

// The reference service's own answer: after connecting on Home, the rankings hold the development
// graph's twelve friends and the player, whose row is lit, and their pictures come from the graph.
TEST_F(SocialWindowsTest, AfterConnectingTheRankingsShowTheFriendsFromTheService) {
    Tap(Find("FbBtn"));
    tw.Step(1);
    Tap(Find("Continue"));
    ASSERT_TRUE(Until([&] { return Log::Count("Facebook Sync ---> DONE!") == 1; })) << CapturedLog();
    Tap(Find("RankingBtn"));
    auto* dialog = dynamic_cast<RankingDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Until([&] { return !dialog->loading->activeSelf(); }));
    ASSERT_TRUE(dialog->ranking.has_value());
    EXPECT_EQ(dialog->ranking->fbRankingList.size(), 13u);
    EXPECT_EQ(dialog->ranking->normalRankingList.front().bestScore, 4820);  // the best dev friend
    EXPECT_TRUE(dialog->inviteBtn->activeSelf());

    Tap(DialogPart(RankingDialog::kFriendsTab));
    InfiniteScrollView& friends = *RankingDialog::ListOf(dialog->fbRanking.Get());
    EXPECT_EQ(friends.items.size(), 8u);
    EXPECT_EQ(friends.countCap, 5);
    const std::int64_t own = DataManager::instance()->playerData->uuid;
    for (const auto& row : friends.items) EXPECT_EQ(row->focus->activeSelf(), row->rankingData().uuid == own);
    // The player has no score yet, so its row is the last: scrolled into view, it is lit.
    auto* scroll = friends.gameObject().GetComponent<engine::ScrollView>();
    for (int i = 0; i < 60 && friends.count < friends.countCap; ++i) {
        scroll->SetVerticalNormalizedPosition(0);
        tw.Step(1);
    }
    EXPECT_EQ(friends.items.back()->rankingData().uuid, own);
    EXPECT_TRUE(friends.items.back()->focus->activeSelf());
    auto social = FacebookManager::instance();
    const std::string firstFriend = *friends.items.front()->rankingData().fbID;
    ASSERT_TRUE(Until([&] { return social->friendImages.count(firstFriend) > 0; }));
    tw.Step(2);
    EXPECT_EQ(friends.items.front()->avatar->sprite, social->friendImages.at(firstFriend)) << CapturedLog();
}

TEST_F(SocialWindowsTest, CancellingTheSheetSwitchesTheBusyIndicatorOffAndLinksNothing) {
    Tap(Find("FbBtn"));
    tw.Step(1);
    ASSERT_TRUE(SocialSdk::SignInSheetOpen());
    Tap(Find("Cancel"));
    // Cancelling must undo the busy state set by the tap, and log the cancellation exactly once.
    tw.Step(3);
    EXPECT_EQ(Log::Count("User cancelled login"), 1);
    EXPECT_FALSE(Busy());
    EXPECT_FALSE(Linked());
    EXPECT_EQ(Log::Count("Facebook Sync ---> DONE!"), 0);
}

// Escape (Android back) on the sheet is its Cancel, not the quit question behind it.
TEST_F(SocialWindowsTest, TheBackKeyOnTheSignInSheetCancelsIt) {
    Tap(Find("FbBtn"));
    tw.Step(1);
    ASSERT_TRUE(SocialSdk::SignInSheetOpen());
    tw.PressKey(engine::Key::Escape);
    tw.RunSeconds(0.5);
    EXPECT_FALSE(SocialSdk::SignInSheetOpen());
    EXPECT_EQ(Log::Count("User cancelled login"), 1);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);  // no quit question
    EXPECT_FALSE(Busy());
    EXPECT_FALSE(Linked());
}

// The sheet is the top window: Return answers it with Continue and reaches nothing behind it (it
// started the front card's game, the sheet still up over the board).
TEST_F(SocialWindowsTest, ReturnOnTheSignInSheetContinuesAndStartsNothingBehindIt) {
    Tap(Find("FbBtn"));
    tw.Step(1);
    ASSERT_TRUE(SocialSdk::SignInSheetOpen());
    tw.PressKey(engine::Key::Return);
    ASSERT_TRUE(Until([&] { return Log::Count("Facebook Sync ---> DONE!") == 1; })) << CapturedLog();
    EXPECT_FALSE(SocialSdk::SignInSheetOpen());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Home");
    EXPECT_TRUE(Linked());
}

// Signed in, Home says who: the network's name instead of the generated one, a tick on the picture
// and on the button, which now reads SIGNED IN and asks nothing more.
TEST_F(SocialWindowsTest, ASignedInPlayerSeesItOnHome) {
    const std::string generated = home->nameLabel->text;
    EXPECT_EQ(home->connectCaption->text, GUIManager_Home::kConnectCaption);
    for (const auto& mark : home->signedInMarks) EXPECT_FALSE(mark->activeSelf());
    Tap(Find("FbBtn"));
    tw.Step(1);
    Tap(Find("Continue"));
    ASSERT_TRUE(Until([&] { return Log::Count("Facebook Sync ---> DONE!") == 1; })) << CapturedLog();
    tw.Step(1);
    EXPECT_NE(generated, "Alex Rivera");
    EXPECT_EQ(home->nameLabel->text, "Alex Rivera");
    EXPECT_EQ(home->greetingLabel->text, GUIManager_Home::kSignedInGreeting);
    EXPECT_EQ(home->connectCaption->text, GUIManager_Home::kSignedInCaption);
    ASSERT_EQ(home->signedInMarks.size(), 2u);
    for (const auto& mark : home->signedInMarks) EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(home->notice->text, "Connected as Alex Rivera");

    Tap(Find("FbBtn"));
    tw.Step(2);
    EXPECT_FALSE(SocialSdk::SignInSheetOpen());
    EXPECT_FALSE(Busy());
    EXPECT_EQ(home->notice->text, "Connected as Alex Rivera");
    EXPECT_EQ(Log::Count("Facebook Sync ---> DONE!"), 1);
}

TEST_F(SocialWindowsTest, TheBadgeAsksToConnectAndTheDialogStaysAfterwards) {
    Tap(Find("PlayerBadge"));
    tw.RunSeconds(0.5);
    ASSERT_NE(dynamic_cast<LoginFacebookDialog*>(DialogManager::CurrentDialog()), nullptr);

    // Offline the button does nothing at all.
    tw.SetOffline(true);
    // The same button is tried offline first, then again with the connection back, which shows
    // that the refused tap left nothing behind to block it.
    Tap(DialogPart("FbLoginBtn"));
    tw.Step(2);
    EXPECT_FALSE(SocialSdk::SignInSheetOpen());
    EXPECT_FALSE(Busy());
    tw.SetOffline(false);

    Tap(DialogPart("FbLoginBtn"));
    tw.Step(1);
    // Answers the sheet directly instead of tapping its Continue button.
    ASSERT_TRUE(SocialSdk::AnswerSignIn(true));
    ASSERT_TRUE(Until([&] { return Log::Count("Facebook Sync ---> DONE!") == 1; }));
    EXPECT_TRUE(Linked());
    EXPECT_FALSE(Busy());
    // A successful link does not close the dialog; the player does that with CloseBtn.
    EXPECT_NE(dynamic_cast<LoginFacebookDialog*>(DialogManager::CurrentDialog()), nullptr);

    Tap(DialogPart("CloseBtn"));
    tw.RunSeconds(0.8);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    // Linked, the badge has nothing to ask.
    Tap(Find("PlayerBadge"));
    // The same half second that brought the dialog up the first time, so its absence now means it
    // was not opened.
    tw.RunSeconds(0.5);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
}

TEST_F(SocialWindowsTest, InfoPopupOpensItsAddressesAndClosingLeavesTheDialogBeneath) {
    DialogManager::instance()->Show(DialogIndex::ShopDialog);
    tw.RunSeconds(0.4);
    BaseDialog* shop = DialogManager::CurrentDialog();
    ASSERT_NE(shop, nullptr);
    PopupManager::instance()->Show(PopupIndex::InfoPopup);
    tw.RunSeconds(0.4);
    BasePopup* info = PopupManager::CurrentPopup();
    ASSERT_NE(dynamic_cast<InfoPopup*>(info), nullptr);
    auto part = [&](const char* name) { return FindDeep(&PopupManager::CurrentPopup()->gameObject(), name); };

    Tap(part("FbBtn"));
    EXPECT_EQ(engine::Application::lastOpenedURL(), InfoPopup::kDefaultPageUrl);
    const int opened = Log::Count(std::string("OpenURL ---> ") + InfoPopup::kDefaultPageUrl);
    Tap(part("StoreBtn"));  // no store address: nothing opens
    EXPECT_EQ(engine::Application::lastOpenedURL(), InfoPopup::kDefaultPageUrl);
    EXPECT_EQ(Log::Count(std::string("OpenURL ---> ") + InfoPopup::kDefaultPageUrl), opened);
    {
        ScopedSetting storePage{"info.store_url", "https://store.example/marblix"};
        Tap(part("StoreBtn"));
        EXPECT_EQ(engine::Application::lastOpenedURL(), "https://store.example/marblix");
    }

    Tap(part("CloseBtn"));
    tw.RunSeconds(0.8);
    EXPECT_FALSE(PopupManager::isHavePopup());
    EXPECT_EQ(DialogManager::CurrentDialog(), shop);
}

}  // namespace
}  // namespace marblix::screentest
