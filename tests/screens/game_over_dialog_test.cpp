// The game-over dialog's bookkeeping: the mode's saved game, the best score, the coin doubling.
#include <algorithm>
#include <string>

#include "board/base_grid.hpp"
#include "presentation/gui_manager_main.hpp"
#include "data/data_manager.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/audio_manager.hpp"
#include "screens/game_over_dialog.hpp"
#include "screens_fixture.hpp"
#include "platform/sdk/social_sdk.hpp"
#include "presentation/hint_banner.hpp"
#include "presentation/refusal_feedback.hpp"
#include "social/ads_manager.hpp"

namespace marblix::screentest {
namespace {

class GameOverTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        AdsManager::isInitialized = false;
        OpenPlay("Normal");
        tw.RunSeconds(2.0);  // the opening has played and the adverts have loaded
        ASSERT_TRUE(AdsManager::Place(tw.world()).IsRewardLoaded());
    }
    DataManager& data() { return DataManager::Place(tw.world()); }
    GameOverDialog* Open(GameMode mode, int point, int collected) {
        GameManager::Place(tw.world()).mode = mode;
        BaseGrid::Live()->session.score = point;
        BaseGrid::Live()->session.collectedGold = collected;
        DialogManager::instance()->Show(DialogIndex::GameOver);
        tw.RunSeconds(0.4);
        return dynamic_cast<GameOverDialog*>(DialogManager::CurrentDialog());
    }
    static std::string Shown(const engine::Handle<engine::Text>& t) { return t ? t->text : "<none>"; }
};

class GameOverSavedGame : public GameOverTest, public ::testing::WithParamInterface<GameMode> {};

TEST_P(GameOverSavedGame, ClearsOnlyTheSavedGameOfItsMode) {
    const GameMode mode = GetParam();
    // Both modes get a saved game, so clearing the wrong one, or both, is noticed.
    prefs().SetString("SAVE_NORMAL", "|normal");
    prefs().SetString("SAVE_ARCADE", "|arcade");
    // Set to true beforehand, so the last expectation proves that opening the dialog resets it.
    GameManager::Place(tw.world()).loadSavedGame = true;
    ASSERT_NE(Open(mode, 10, 0), nullptr);
    EXPECT_EQ(prefs().GetString("SAVE_NORMAL"), mode == GameMode::Normal ? "" : "|normal");
    EXPECT_EQ(prefs().GetString("SAVE_ARCADE"), mode == GameMode::Arcade ? "" : "|arcade");
    EXPECT_FALSE(GameManager::Place(tw.world()).loadSavedGame);
}

INSTANTIATE_TEST_SUITE_P(Modes, GameOverSavedGame, ::testing::Values(GameMode::Normal, GameMode::Arcade),
                         [](const auto& info_) { return std::string(ToString(info_.param)); });

// One row of the best-score test: the stored bests of both modes, the score just reached and the
// expected label. The last is text because it is compared with what the label shows.
struct BestCase {
    GameMode mode;
    int storedNormal, storedArcade, point;
    const char* best;
};

class GameOverBest : public GameOverTest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(GameOverBest, ShowsTheLargerOfTheStoredBestAndTheScore) {
    const BestCase c = GetParam();
    // The stored bests must be set before Open, as the dialog is compared with them as soon as it
    // is up.
    data().playerData->normalBestScore = c.storedNormal;
    data().playerData->arcadeBestScore = c.storedArcade;
    GameOverDialog* d = Open(c.mode, c.point, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Shown(d->scoreLabel), std::to_string(c.point));
    EXPECT_EQ(Shown(d->bestLabel), c.best);
    EXPECT_EQ(std::to_string(d->best), c.best);
    // A new best is in the record, and stored, at once; the other mode's best is untouched.
    const int normal = c.mode == GameMode::Normal ? std::max(c.storedNormal, c.point) : c.storedNormal;
    // Only the played mode may change. For the row {Normal, 800, 9000, 500} the normal best stays
    // max(800, 500) = 800 and the arcade best stays 9000.
    const int arcade = c.mode == GameMode::Arcade ? std::max(c.storedArcade, c.point) : c.storedArcade;
    EXPECT_EQ(data().playerData->normalBestScore, normal);
    EXPECT_EQ(data().playerData->arcadeBestScore, arcade);
    // After the restart the values are read through a newly placed DataManager, so they have to
    // come from storage. The dialog pointer belongs to the time before and is not used again.
    tw.Restart();
    DataManager* again = &DataManager::Place(tw.world());
    ASSERT_TRUE(again->playerData);
    EXPECT_EQ(again->playerData->normalBestScore, normal);
    EXPECT_EQ(again->playerData->arcadeBestScore, arcade);
}

// The first and last rows keep the stored best, the middle two set a new one. In the first and
// third the other mode holds a larger 9000, which would show up if the modes were mixed.
INSTANTIATE_TEST_SUITE_P(Cases, GameOverBest,
                         ::testing::Values(BestCase{GameMode::Normal, 800, 9000, 500, "800"},
                                           BestCase{GameMode::Normal, 800, 0, 900, "900"},
                                           BestCase{GameMode::Arcade, 9000, 300, 450, "450"},
                                           BestCase{GameMode::Arcade, 0, 700, 450, "700"}));

TEST_F(GameOverTest, NoCoinsCollectedMeansNoDoublingOfferAndNoHoleWhereItWas) {
    GameOverDialog* d = Open(GameMode::Normal, 40, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->x2Label->activeSelf());
    EXPECT_EQ(Shown(d->coinLabel), "0");
    // The buttons follow the coin row at the same spacing as the rows above it.
    auto top = [&](const char* name) { return DialogPart(name)->GetComponent<engine::RectTransform>()->ScreenRect(); };
    // These rectangles have y at the lower edge and grow upwards, so a gap is the upper row's y
    // minus the top, y + h, of the row below it.
    const engine::Rect best = top("BestRow"), coins = top("CoinRow"), replay = top("ReplayBtn");
    const float rowGap = best.y - (coins.y + coins.h);
    const float buttonGap = coins.y - (replay.y + replay.h);
    // The button gap may exceed the row gap by less than 60 units: with 20 between the rows, the
    // buttons must follow within 80.
    EXPECT_LT(buttonGap, rowGap + 60) << "no empty band between the coins and the buttons";
}

class GameOverDouble : public GameOverTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GameOverDouble, WatchingToTheEndAddsTheCollectedCoinsOnceAndKeepsMusicMuted) {
    const bool watchedToEnd = GetParam();
    // Muted before the advert, so the final check shows that closing it does not switch the music
    // back on.
    AudioManager::Place(tw.world()).isMusicMuted(true);
    // Used gold is zeroed along with setting the gold, which makes the starting balance exactly
    // 100, the figure still expected after an early close.
    data().localData.usedGold(0);
    data().playerData->gold = 100;
    GameOverDialog* d = Open(GameMode::Arcade, 40, 7);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->x2Label->activeSelf());
    EXPECT_EQ(Shown(d->coinLabel), "7");

    Tap(d->x2Label.Get());
    // How long the advert runs before it is closed is the only difference between the two
    // outcomes: 5.2 seconds earns the reward, 2.0 seconds does not.
    tw.RunSeconds(watchedToEnd ? 5.2 : 2.0);
    ASSERT_TRUE(testsupport::TapAdvertClose(tw));
    tw.Step(2);

    if (watchedToEnd) {
        EXPECT_EQ(Shown(d->coinLabel), "14");
        // The balance grows by the extra 7 only, 100 + 7, while the label and the session show the
        // doubled total of 14. Adding that total to the balance would give 114.
        EXPECT_EQ(data().GetCoin(), 107);  // not 114
        EXPECT_EQ(BaseGrid::Live()->session.collectedGold, 14);
        // The offer disappears once it is used, so the same coins cannot be doubled again.
        EXPECT_FALSE(d->x2Label->activeSelf());
    } else {
        EXPECT_TRUE(engine::Log::Contains("X2 coin failed!"));
        EXPECT_EQ(Shown(d->coinLabel), "7");
        EXPECT_EQ(data().GetCoin(), 100);
        // Closing early leaves the offer up, and the player can try again.
        EXPECT_TRUE(d->x2Label->activeSelf());
    }
    EXPECT_TRUE(AudioManager::Place(tw.world()).isMusicMuted());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, GameOverDouble, ::testing::Bool(),
                         [](const auto& info_) { return std::string(info_.param ? "Watched" : "ClosedEarly"); });

// Does not derive from GameOverTest, because each case needs a world built with its own screen
// size.
class GameOverFit : public ::testing::TestWithParam<FitCase> {};

// In a play scene the dialog follows the fit rule on narrow screens; on wider ones (a 3:4 tablet, a
// landscape window) the game stands in its 9:16 column and the dialog keeps the column's proportions.
TEST_P(GameOverFit, ScaleFollowsTheScreen) {
    const FitCase c = GetParam();
    testsupport::TestWorld tw(c.width, c.height);
    EnsureContent();
    tw.LoadScene("Normal");
    tw.Step();
    DialogManager::instance()->Show(DialogIndex::GameOver);
    BaseDialog* d = DialogManager::CurrentDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->transform().localScale.x, c.scale, 1e-3f);
    EXPECT_NEAR(d->transform().localScale.y, c.scale, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameOverFit,
                         ::testing::Values(FitCase{720, 1280, 1.0f}, FitCase{1536, 2048, 1.0f},
                                           FitCase{1080, 2160, 0.8889f}, FitCase{1280, 720, 1.0f}));

TEST_F(GameOverTest, ShareAsksToConnectFirstThenPostsTheNormalBest) {
    // The list of posts is static, so it is emptied here and again at the end to keep tests from
    // seeing each other's posts.
    engine::SocialSdk::Reset();
    // The stored best is far above the score of 10 used below, so the posted 1500 can only be the
    // best.
    data().playerData->normalBestScore = 1500;
    // A stored id alone does not count as being connected: the first tap must post nothing and
    // show the hint.
    data().playerData->fbID = "1000000001";
    ASSERT_NE(Open(GameMode::Normal, 10, 0), nullptr);
    Tap(DialogPart("ShareBtn"));
    tw.Step(2);
    EXPECT_TRUE(engine::SocialSdk::Posts().empty());
    HintBanner* hint = tw.world().FindObjectOfType<HintBanner>(true);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->visible());
    EXPECT_EQ(hint->label->text, kConnectToShareHint);

    // These settings are named variables so that they live until the test ends; as temporaries
    // they would be gone before the second tap.
    testsupport::ScopedSetting id{"social.user_id", "1000000001"};
    testsupport::ScopedSetting name{"social.user_name", "Alex Rivera"};
    testsupport::ScopedSetting signedIn{"social.signed_in", "true"};
    Tap(DialogPart("ShareBtn"));
    tw.Step(2);
    // The size is asserted before the first post is read, since indexing an empty list would be
    // invalid.
    ASSERT_EQ(engine::SocialSdk::Posts().size(), 1u);
    EXPECT_EQ(engine::SocialSdk::Posts()[0], "feed 1000000001 Prismora - Link Name Score --> 1500");
    EXPECT_EQ(engine::Log::Count("1000000001_1"), 1);
    engine::SocialSdk::Reset();
}

// A hint answers what the player did on the dialog, so it lies above it: its button takes the tap
// where the dialog's veil would otherwise swallow it.
TEST_F(GameOverTest, AHintShowsAboveTheOpenDialogAndItsButtonTakesTheTap) {
    ASSERT_NE(Open(GameMode::Normal, 10, 0), nullptr);
    RefuseForCoins(DialogManager::CurrentDialog()->services);
    tw.Step(2);
    HintBanner* hint = tw.world().FindObjectOfType<HintBanner>(true);
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->visible());
    Tap(&hint->action->gameObject());
    tw.Step(2);
    EXPECT_FALSE(hint->visible()) << "the hint's own button was pressed";
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::ShopDialog) << "its remedy, the shop";
}

TEST_F(GameOverTest, BackReturnsHome) {
    ASSERT_NE(Open(GameMode::Normal, 40, 0), nullptr);
    Tap(DialogPart("BackBtn"));
    // An advert may come up on the way out and has to be closed before the scene can be expected
    // to change.
    CloseAdvertIfShown();
    tw.RunSeconds(1.5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Home");
}

}  // namespace
}  // namespace marblix::screentest
