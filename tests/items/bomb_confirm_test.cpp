// The bomb offer at a full Normal board: which offer, and each way out of it.
#include <string>

#include "board/board_fixture.hpp"
#include "data/data_manager.hpp"
#include "give_stock.hpp"
#include "items/bomb_confirm_dialog.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/sdk/ads_test_support.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/audio_manager.hpp"
#include "social/ads_manager.hpp"
#include "ui/dialog_manager.hpp"

namespace marblix::testing {
namespace {

using Type = BombConfirmDialog::ConfirmType;

// Each test sets a stock with Give, fills the board with a real move, and then presses parts of
// whatever dialog is on top. The stock must be set before the board fills, since it decides which
// offer comes. Checks then read the dialog stack, the game state and the captured log, because a
// way out of the offer shows in all three.
class BombOfferTest : public BoardTest {
protected:
    void SetUp() override {
        // The flag is static and outlives a single test, so it is cleared before the base set-up
        // and before the manager is first asked for; otherwise a later test would find the adverts
        // already marked as set up.
        AdsManager::isInitialized = false;
        BoardTest::SetUp();
        AdsManager::instance();
        tw.RunSeconds(2.0);  // the adverts have loaded
    }
    static DataManager& data() { return *DataManager::instance(); }
    static void Give(const Stock& s) { GiveStock(s); }
    // The last free cell fills and the board offers its last chance.
    BombConfirmDialog* FillTheBoard() {
        // Moving (4, 3) into (4, 4) vacates (4, 3), so that is the only cell left for the forced
        // Purple ball, and the board is full once it arrives.
        Layout(PatternExcept({{4, 4}}));
        ForceNextDraw(ItemColor::Purple);
        Move(4, 3, 4, 4, 1.2);
        // Null when no dialog is open or when the top one is of another kind, such as the
        // game-over dialog.
        return dynamic_cast<BombConfirmDialog*>(DialogManager::CurrentDialog());
    }
    engine::GameObject* Part(const std::string& path) {
        BaseDialog* d = DialogManager::CurrentDialog();
        return d ? d->gameObject().Find("Panel/Content/" + path) : nullptr;
    }
    void Press(const std::string& path) {
        engine::GameObject* o = Part(path);
        // A fatal assertion in a helper returns from the helper only: the test records the failure
        // and runs on without the tap.
        ASSERT_NE(o, nullptr) << path;
        tw.TapScreen(testsupport::ScreenCentre(o));
    }
    testsupport::AdsSettingsReset ads;
};

TEST_F(BombOfferTest, AnItemHeldOrCoinsForAHammerOfferTheItemsElseTheVideo) {
    struct Row {
        const char* name;
        Stock stock;
        Type type;
    };
    // The coin limit is tried on both sides: 199 gives the video, 200 the items. Undo never
    // counts, as it cannot make room, so 150 coins with three undos still gives the video.
    for (const Row& r : {Row{"nothing", {}, Type::WatchAds}, Row{"199 coins", {.coins = 199}, Type::WatchAds},
                         Row{"200 coins", {.coins = 200}, Type::UseBomb}, Row{"one TNT", {.tnt = 1}, Type::UseBomb},
                         Row{"one bomb", {.bomb = 1}, Type::UseBomb}, Row{"one hammer", {.hammer = 1}, Type::UseBomb},
                         Row{"undo only", {.coins = 150, .undo = 3}, Type::WatchAds}}) {
        Give(r.stock);
        EXPECT_EQ(BombConfirmDialog::AnalyzeType(), r.type) << r.name;
    }
}

TEST_F(BombOfferTest, AcceptingTheItemOfferLetsPlayGoOnWithTheBoardLeftToTheItems) {
    Give({.tnt = 1});
    BombConfirmDialog* offer = FillTheBoard();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->type(), Type::UseBomb);
    EXPECT_TRUE(Part("UseBomb")->activeSelf());
    EXPECT_FALSE(Part("WatchAds")->activeSelf());
    EXPECT_EQ(GameManager::instance()->state(), GameState::Preparing);
    Press("Buttons/OkBtn");
    tw.RunSeconds(0.5);
    EXPECT_FALSE(DialogManager::isHaveDialog());
    EXPECT_EQ(GameManager::instance()->state(), GameState::Playing);
    // The game is Playing but the grid stays Moving; the two states are separate, and it is the
    // grid's that holds back taps.
    EXPECT_EQ(grid().state, GridState::Moving) << "no taps: only an item clears room";
}

TEST_F(BombOfferTest, DecliningLeadsToTheGameOverDialog) {
    // A hammer is enough for the item offer, so the game ends here by the player's choice and not
    // for want of an item.
    Give({.hammer = 1});
    ASSERT_NE(FillTheBoard(), nullptr);
    Press("Buttons/EndBtn");
    tw.RunSeconds(0.5);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::GameOver);
}

TEST_F(BombOfferTest, AWatchedVideoGivesOneFreeBombAndPlayGoesOnTwoSecondsLater) {
    Give({.coins = 50});
    BombConfirmDialog* offer = FillTheBoard();
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->type(), Type::WatchAds);
    EXPECT_EQ(offer->okLabel->text, "FREE BOMB");
    engine::Log::ClearCaptured();
    Press("Buttons/OkBtn");
    // Long enough for the reward to be earned; the failing case below closes the same video after
    // 1 s and gets nothing.
    tw.RunSeconds(5.2);
    ASSERT_TRUE(testsupport::TapAdvertClose(tw));
    tw.RunSeconds(0.4);
    EXPECT_TRUE(engine::Log::Contains("Give 1 bomb to player"));
    EXPECT_FALSE(DialogManager::isHaveDialog());
    // Two free bombs are allowed in a game, so one is left after this.
    EXPECT_EQ(GUIManager_Main::instance()->rewardCount, 1);
    EXPECT_EQ(data().GetBombCount(), 1) << "the player's already, while it flies to its button";
    EXPECT_EQ(GameManager::instance()->state(), GameState::Preparing);
    tw.RunSeconds(2.0);
    // Still 1 after the flight: the bomb was credited at the reward, and its landing must not add
    // another.
    EXPECT_EQ(data().GetBombCount(), 1);
    EXPECT_EQ(GameManager::instance()->state(), GameState::Playing);
}

TEST_F(BombOfferTest, AFailedVideoSaysSoDisablesAcceptAndRestoresTheMusic) {
    Give({});
    // With an argument the call sets the switch, without one it reads it. It starts unmuted so
    // that the volumes checked below come from the video alone.
    AudioManager::instance()->isMusicMuted(false);
    BombConfirmDialog* offer = FillTheBoard();
    ASSERT_NE(offer, nullptr);
    engine::Log::ClearCaptured();
    Press("Buttons/OkBtn");
    tw.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(AudioManager::instance()->BGMs[1]->volume, 0.0f) << "silent while the video plays";
    EXPECT_FALSE(AudioManager::instance()->isMusicMuted()) << "the music switch stays as the player set it";
    ASSERT_TRUE(testsupport::TapAdvertClose(tw));  // closed before the reward
    tw.Step(2);
    EXPECT_TRUE(engine::Log::Contains("Use free bomb failed!"));
    EXPECT_EQ(Part("WatchAds/Content/Text")->GetComponent<engine::Text>()->text, "Reward video is not available!");
    EXPECT_FALSE(offer->okButton->interactable);
    EXPECT_FALSE(AudioManager::instance()->isMusicMuted());
    EXPECT_FLOAT_EQ(AudioManager::instance()->BGMs[1]->volume, AudioManager::MUSIC_VOLUME) << "heard again";
    // The offer stays open after the failure, with accept disabled, so EndBtn is the way on.
    EXPECT_EQ(DialogManager::CurrentDialog(), offer);
    EXPECT_EQ(data().GetBombCount(), 0);
    Press("Buttons/EndBtn");
    tw.RunSeconds(0.5);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::GameOver);
}

TEST_F(BombOfferTest, NoVideoWithoutAdvertsAlsoSaysSo) {
    Give({});
    // Offline only after SetUp has loaded the adverts, and the offer still fails within two
    // frames, with no advert to close.
    tw.SetOffline(true);
    ASSERT_NE(FillTheBoard(), nullptr);
    Press("Buttons/OkBtn");
    tw.Step(2);
    EXPECT_EQ(Part("WatchAds/Content/Text")->GetComponent<engine::Text>()->text, "Reward video is not available!");
}

TEST_F(BombOfferTest, WithBothFreeBombsUsedOnlyTheGameOverDialogShows) {
    Give({.coins = 199});
    // Set by hand instead of watching two videos. The 199 coins keep the offer a video one, the
    // kind this count limits.
    GUIManager_Main::instance()->rewardCount = 0;
    engine::Log::ClearCaptured();
    FillTheBoard();
    EXPECT_TRUE(engine::Log::Contains("Game Over ---> BombConfirm"));
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::GameOver);
    // A single entry proves that no bomb offer is left open beneath the game-over dialog.
    EXPECT_EQ(DialogManager::instance()->dialogStack.size(), 1u);
}

}  // namespace
}  // namespace marblix::testing
