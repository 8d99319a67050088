// The bomb offer at a full Normal board: which offer, and each way out of it.
#include <algorithm>
#include <string>

#include "board/board_fixture.hpp"
#include "data/data_manager.hpp"
#include "give_stock.hpp"
#include "items/bomb_confirm_dialog.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/sdk/ads_sdk.hpp"
#include "platform/sdk/ads_test_support.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/audio_manager.hpp"
#include "social/ads_manager.hpp"
#include "rules/saved_game.hpp"
#include "data/local_player_data.hpp"
#include "platform/core/scene_manager.hpp"
#include "screens/back_key_handler.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/popup_manager.hpp"

namespace marblix::testing {
namespace {

using Type = BombConfirmDialog::ConfirmType;

class BombOfferTest : public BoardTest {
protected:
    void SetUp() override {
        AdsManager::isInitialized = false;
        BoardTest::SetUp();
        AdsManager::instance();
        tw.RunSeconds(2.0);  // the adverts have loaded
    }
    static DataManager& data() { return *DataManager::instance(); }
    static void Give(const Stock& s) { GiveStock(s); }
    // The last free cell fills and the board offers its last chance.
    BombConfirmDialog* FillTheBoard() {
        Layout(PatternExcept({{4, 4}}));
        ForceNextDraw(ItemColor::Purple);
        Move(4, 3, 4, 4, 1.2);
        return dynamic_cast<BombConfirmDialog*>(DialogManager::CurrentDialog());
    }
    // The board fills with a game of `score_` points on it (the opening has been played).
    BombConfirmDialog* FillTheBoardWithScore(int score_) {
        grid().session.score = score_;
        return FillTheBoard();
    }
    // A restart resumes the saved full board ("Welcome back"); the offer comes back, or the
    // game-over dialog when it has nothing left to offer.
    BombConfirmDialog* ResumeTheFullBoard() {
        tw.Restart();
        GameManager::Place(tw.world()).loadSavedGame = true;
        tw.LoadScene("Normal");
        AdsManager::instance();
        // Long enough for the new run's video to have loaded too: its load time is drawn from the
        // advert layer's one generator, so it depends on how many loads ran before in the process.
        tw.RunSeconds(std::max<double>(BaseGrid::GAME_OVER_WAIT + 0.5, engine::AdsSdk::kMaxLoadSeconds + 0.1));
        return dynamic_cast<BombConfirmDialog*>(DialogManager::CurrentDialog());
    }
    engine::GameObject* Part(const std::string& path) {
        BaseDialog* d = DialogManager::CurrentDialog();
        return d ? d->gameObject().Find("Panel/Content/" + path) : nullptr;
    }
    void Press(const std::string& path) {
        engine::GameObject* o = Part(path);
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
    for (const Row& r : {Row{"nothing", {}, Type::WatchAds}, Row{"199 coins", {.coins = 199}, Type::WatchAds},
                         Row{"200 coins", {.coins = 200}, Type::UseBomb}, Row{"one TNT", {.tnt = 1}, Type::UseBomb},
                         Row{"one bomb", {.bomb = 1}, Type::UseBomb}, Row{"one hammer", {.hammer = 1}, Type::UseBomb},
                         Row{"undo only", {.coins = 150, .undo = 3}, Type::WatchAds}}) {
        Give(r.stock);
        EXPECT_EQ(BombConfirmDialog::AnalyzeType(DataManager::instance().OrNull()), r.type) << r.name;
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

// The last chance is still the game: however the run ends while the offer is open, the next start
// resumes the full board with its offer, and its best is settled only when the game really ends.
TEST_F(BombOfferTest, EndingTheRunAtTheOfferKeepsTheGameAndTheNextStartOffersItAgain) {
    struct Row {
        const char* name;
        bool quit;  // the app closes (window, SIGTERM) rather than being killed
    };
    for (const Row& r : {Row{"killed", false}, Row{"quit", true}}) {
        SCOPED_TRACE(r.name);
        tw.LoadScene("Normal");
        Give({.hammer = 1});
        data().playerData->normalBestScore = 10;
        data().SavePlayerData();
        tw.RunSeconds(kOpening);
        ASSERT_NE(FillTheBoardWithScore(300), nullptr);
        const std::string full = grid().session.SavedText();
        EXPECT_EQ(prefs().GetString("SAVE_NORMAL"), full);
        if (r.quit) tw.world().Quit();
        tw.Restart();

        // Home finds a saved game and "Welcome back" resumes it.
        EXPECT_EQ(prefs().GetString("SAVE_NORMAL"), full);
        GameManager::Place(tw.world()).loadSavedGame = true;
        tw.LoadScene("Normal");
        AdsManager::instance();
        tw.RunSeconds(BaseGrid::GAME_OVER_WAIT + 0.5);
        auto* offer = dynamic_cast<BombConfirmDialog*>(DialogManager::CurrentDialog());
        ASSERT_NE(offer, nullptr) << "the offer is back with the board";
        EXPECT_EQ(offer->type(), Type::UseBomb);
        EXPECT_EQ(grid().point(), 300);
        EXPECT_EQ(data().playerData->normalBestScore, 10) << "not over yet";

        Press("Buttons/EndBtn");
        tw.RunSeconds(0.5);
        ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::GameOver);
        EXPECT_EQ(data().playerData->normalBestScore, 300) << "the game-over dialog settles the best";
        EXPECT_EQ(prefs().GetString("SAVE_NORMAL"), "");
        EXPECT_FALSE(prefs().HasKey("FREE_BOMBS_NORMAL"));
    }
}

// Two free bombs a game, resumed or not: the count is kept with the saved game.
TEST_F(BombOfferTest, AResumedGameHasOnlyTheFreeBombsItHadLeft) {
    Give({.coins = 10});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        BombConfirmDialog* offer = round == 0 ? FillTheBoard() : ResumeTheFullBoard();
        ASSERT_NE(offer, nullptr);
        ASSERT_EQ(offer->type(), Type::WatchAds);
        Press("Buttons/OkBtn");
        tw.RunSeconds(5.2);
        ASSERT_TRUE(testsupport::TapAdvertClose(tw));
        tw.RunSeconds(0.4);
        EXPECT_EQ(prefs().GetInt("FREE_BOMBS_NORMAL", -1), 1 - round) << "kept the moment it is granted";
        // Killed while the bomb flies: the bomb is in stock, the game is the full board.
        tw.Restart();
        LocalPlayerData local(prefs());
        ASSERT_EQ(local.usedBomb(), -1) << "one bomb more than the record";
        ASSERT_FALSE(prefs().GetString("SAVE_NORMAL").empty());
        // The bomb goes elsewhere (say, a game on another mode); the saved full board waits.
        local.usedBomb(0);
    }
    BombConfirmDialog* third = ResumeTheFullBoard();
    EXPECT_EQ(third, nullptr) << "no free bomb left for this game";
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::GameOver);
}

// Taking the item offer and then leaving for Home from the pause menu keeps the full board: the
// next start brings the offer back.
TEST_F(BombOfferTest, HomeFromThePauseMenuAtTheLastChanceKeepsTheGame) {
    Give({.hammer = 1});
    ASSERT_NE(FillTheBoardWithScore(250), nullptr);
    Press("Buttons/OkBtn");
    tw.RunSeconds(0.5);
    ASSERT_EQ(GameManager::instance()->state(), GameState::Playing);
    prefs().SetString("SAVE_NORMAL", "");  // whatever the last turn wrote, Home must keep the game itself
    BackKeyHandler::Install(tw.world());
    tw.PressKey(engine::Key::Escape);
    tw.RunSeconds(0.4);
    ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog);
    Press("HomeBtn");
    tw.RunSeconds(2.2);  // the advert between screens can be closed after two seconds
    EXPECT_TRUE(testsupport::TapAdvertClose(tw));
    tw.RunSeconds(1.5);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Home");
    const SavedGameRead kept = ReadSavedGame(prefs().GetString("SAVE_NORMAL"), GameMode::Normal);
    ASSERT_TRUE(kept.game) << kept.error;
    EXPECT_EQ(kept.game->score, 250);
    BombConfirmDialog* offer = ResumeTheFullBoard();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->type(), Type::UseBomb);
}

// Back on the offer is not a way to lose the last chance: it asks, and only the explicit answer
// ends the game.
TEST_F(BombOfferTest, BackOrTheCloseButtonAsksBeforeTheGameEnds) {
    struct Row {
        const char* name;
        bool key;  // Escape (Android back), else the window's close button
    };
    BackKeyHandler::Install(tw.world());
    for (const Row& r : {Row{"Escape", true}, Row{"close button", false}}) {
        SCOPED_TRACE(r.name);
        tw.LoadScene("Normal");
        BackKeyHandler::Install(tw.world());
        Give({.hammer = 1});
        tw.RunSeconds(kOpening);
        BombConfirmDialog* offer = FillTheBoardWithScore(120);
        ASSERT_NE(offer, nullptr);
        auto ask = [&] {
            if (r.key)
                tw.PressKey(engine::Key::Escape);
            else
                tw.TapScreen(testsupport::ScreenCentre(offer->gameObject().Find("Panel/CloseBtn")));
            tw.RunSeconds(0.4);
        };
        ask();
        ASSERT_TRUE(PopupManager::isHavePopup());
        EXPECT_EQ(PopupManager::CurrentPopup()->popupID, PopupIndex::GameLossPopup);
        EXPECT_EQ(DialogManager::CurrentDialog(), offer);
        // Back on the question keeps playing: the offer stays, the game stays saved.
        tw.PressKey(engine::Key::Escape);
        tw.RunSeconds(0.5);
        EXPECT_FALSE(PopupManager::isHavePopup());
        EXPECT_EQ(DialogManager::CurrentDialog(), offer);
        EXPECT_FALSE(prefs().GetString("SAVE_NORMAL").empty());
        // Asked again, "END GAME" ends it.
        ask();
        ASSERT_TRUE(PopupManager::isHavePopup());
        engine::GameObject* end = PopupManager::CurrentPopup()->gameObject().Find("Panel/LoseBtn");
        ASSERT_NE(end, nullptr);
        tw.TapScreen(testsupport::ScreenCentre(end));
        tw.RunSeconds(1.0);
        EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::GameOver);
        EXPECT_EQ(prefs().GetString("SAVE_NORMAL"), "");
    }
}

}  // namespace
}  // namespace marblix::testing
