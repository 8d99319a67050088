// A new player's first session, the rough edges found by playing it: keys under dialogs, the pause
// menu at the wrong moment, Escape on the resume question, refusals that say why, and a best score
// that lasts.
#include <cmath>
#include <string>

#include "board/base_grid.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "board/board_clear.hpp"
#include "board/grid_manager.hpp"
#include "presentation/gui_manager_main.hpp"
#include "board/undo_refusal.hpp"
#include "data/data_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/hint_banner.hpp"
#include "presentation/refusal_feedback.hpp"
#include "presentation/setting_board.hpp"
#include "platform/render/camera.hpp"
#include "board/undo_button_look.hpp"
#include "screens/back_key_handler.hpp"
#include "screens/screens_fixture.hpp"

namespace marblix::screentest {
namespace {

class FirstSessionTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        AdsManager::isInitialized = false;
        BackKeyHandler::Install(tw.world());  // as the game does at start-up
    }
    static BaseGrid& grid() { return *GridManager::instance()->GetGrid(); }
    static BaseTile& tile(int x, int y) { return *BaseGrid::GetTile({x, y}); }
    static DataManager& data() { return *DataManager::instance(); }
    void TapCell(int x, int y) { tw.TapWorld(tile(x, y).transform().position()); }
    void PressFrontCard() { Tap(&group().buttons[group().centerIndex]->gameObject()); }

    // A plain game (tutorial done) whose opening has been dealt.
    void PlayNormal() {
        TutorialDone();
        OpenPlay("Normal");
        tw.RunSeconds(2.0);
        ASSERT_EQ(GameManager::instance()->state(), GameState::Playing);
    }
    // Two balls, the first free to move right: one move leaves one undo record.
    void MakeOneMove() {
        ClearBoard(tw);
        PutBall(0, 0, ItemColor::Red);
        PutBall(8, 8, ItemColor::Blue);
        tw.Step();
        TapCell(0, 0);
        TapCell(1, 0);
        tw.RunSeconds(1.5);
        ASSERT_EQ(grid().session.history.size(), 1u);
    }
    HintBanner* Hint() { return tw.world().FindObjectOfType<HintBanner>(true); }
    std::string HintText() { return Hint() ? Hint()->shownText() : "<no hint line>"; }
    engine::GameObject* HudPart(const std::string& path) {
        return tw.world().FindObjectOfType<GUIManager_Main>()->gameObject().Find(path);
    }
    bool WrongSoundPlaying() { return AudioManager::instance()->wrongMove->isPlaying(); }
};

// --- Input only where it belongs -------------------------------------------------------------

TEST_F(FirstSessionTest, UndoKeysDoNothingUnderThePauseMenuOrTheGameOverDialog) {
    PlayNormal();
    MakeOneMove();
    const int undos = data().GetUndoCount(), coins = data().GetCoin();

    auto pressEveryUndoKey = [&] {
        tw.PressKey(engine::Key::U);
        tw.PressChord(engine::Key::LeftCtrl, engine::Key::Z);
        tw.PressPad(engine::PadButton::Y);
        tw.RunSeconds(0.5);
    };
    tw.PressKey(engine::Key::Escape);
    tw.RunSeconds(0.5);
    ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog);
    pressEveryUndoKey();
    EXPECT_EQ(grid().session.history.size(), 1u) << "under the pause menu";
    EXPECT_EQ(data().GetUndoCount(), undos);

    Tap(DialogPart("ResumeBtn"));
    tw.RunSeconds(0.5);
    ASSERT_FALSE(DialogManager::isHaveDialog());
    grid().HoldPlay();  // the board has ended the game
    DialogManager::instance()->Show(DialogIndex::GameOver);
    tw.RunSeconds(0.5);
    pressEveryUndoKey();
    EXPECT_EQ(grid().session.history.size(), 1u) << "under the game-over dialog";
    EXPECT_EQ(data().GetUndoCount(), undos);
    EXPECT_EQ(data().GetCoin(), coins);
}

TEST_F(FirstSessionTest, ThePauseMenuNeverOpensDuringTheOpeningDeal) {
    TutorialDone();
    OpenPlay("Normal");
    // The opening balls are still being dealt.
    ASSERT_NE(GameManager::instance()->state(), GameState::Playing);
    Tap(HudPart("TopBar/SettingBtn"));
    tw.PressKey(engine::Key::Escape);
    EXPECT_FALSE(DialogManager::isHaveDialog());
    tw.RunSeconds(2.0);
    EXPECT_EQ(GameManager::instance()->state(), GameState::Playing);
    Tap(HudPart("TopBar/SettingBtn"));
    tw.RunSeconds(0.3);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog);
}

TEST_F(FirstSessionTest, EscapeOnTheWelcomeBackQuestionStaysHomeAndKeepsTheSavedGame) {
    TutorialDone();
    // A saved game worth 777 points.
    PlayNormal();
    MakeOneMove();
    BaseGrid::Live()->session.score = 777;
    grid().SaveCurrentGame();
    const std::string saved = prefs().GetString("SAVE_NORMAL");
    ASSERT_FALSE(saved.empty());

    OpenHome();
    PressFrontCard();
    tw.RunSeconds(0.5);
    ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::LoadGameDialog);
    tw.PressKey(engine::Key::Escape);
    tw.RunSeconds(1.5);
    EXPECT_FALSE(DialogManager::isHaveDialog());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Home");
    EXPECT_EQ(prefs().GetString("SAVE_NORMAL"), saved);

    // The carousel is the player's again: the same card asks again.
    PressFrontCard();
    tw.RunSeconds(0.5);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::LoadGameDialog);
}

// --- Feedback for every refusal ---------------------------------------------------------------

TEST_F(FirstSessionTest, ABallWithNoRouteShakesAndSaysNoWayThrough) {
    PlayNormal();
    ClearBoard(tw);
    // The red ball in the corner is walled in by three blue ones.
    PutBall(0, 0, ItemColor::Red);
    PutBall(1, 0, ItemColor::Blue);
    PutBall(0, 1, ItemColor::Blue);
    PutBall(1, 1, ItemColor::Blue);
    tw.Step();
    engine::GameObject* picture = tile(0, 0).item()->gameObject().Find("Ball/Texture");
    TapCell(0, 0);
    TapCell(5, 5);
    EXPECT_EQ(HintText(), std::string(kNoRouteHint));
    EXPECT_TRUE(WrongSoundPlaying());
    tw.Step(3);
    EXPECT_GT(std::abs(picture->transform().localPosition.x), 0.01f) << "shaking";
    EXPECT_NE(tile(0, 0).item(), nullptr) << "the ball stays where it is";
    tw.RunSeconds(0.6);
    EXPECT_NEAR(picture->transform().localPosition.x, 0.0f, 1e-5) << "settled at its place";
    tw.RunSeconds(HintBanner::kShowSeconds + HintBanner::kFadeSeconds);
    EXPECT_EQ(HintText(), "") << "the hint goes by itself";
    // Play goes on: the ball can be chosen again.
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Idle);
}

TEST_F(FirstSessionTest, TheUndoButtonLooksOffWhenItCannotUndoAndATapSaysWhy) {
    PlayNormal();
    ClearBoard(tw);
    tw.Step();
    engine::GameObject* undo = HudPart("BottomBar/UndoBtn");
    auto dimmed = [&] { return undo->GetComponent<UndoButtonLook>()->dimmed(); };

    // Nothing moved yet.
    EXPECT_TRUE(dimmed());
    Tap(undo);
    EXPECT_EQ(HintText(), std::string(kNothingToUndoHint));
    EXPECT_TRUE(WrongSoundPlaying());

    // After a move the button is live, and a tap takes the move back.
    MakeOneMove();
    EXPECT_FALSE(dimmed());
    const int undos = data().GetUndoCount();
    Tap(undo);
    tw.RunSeconds(1.0);
    EXPECT_EQ(data().GetUndoCount(), undos - 1);
    EXPECT_NE(tile(0, 0).item(), nullptr);

    // No Undo item and too few coins: the shop's message with the way there.
    MakeOneMove();
    data().localData.usedBack(data().playerData->backCount);
    data().localData.usedGold(data().playerData->gold - 99);
    tw.Step();
    EXPECT_TRUE(dimmed());
    Tap(undo);
    EXPECT_EQ(HintText(), std::string(kNotEnoughCoinHint));
    EXPECT_EQ(grid().session.history.size(), 1u);
    EXPECT_EQ(data().GetCoin(), 99) << "nothing charged";
    engine::GameObject* shop = Hint()->gameObject().Find("ActionBtn");
    ASSERT_TRUE(shop && shop->activeInHierarchy());
    Tap(shop);
    tw.RunSeconds(0.5);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::ShopDialog);
    EXPECT_EQ(HintText(), "");
}

TEST_F(FirstSessionTest, AnItemWithoutStockOrCoinsSaysSoAndPointsToTheShop) {
    PlayNormal();
    data().localData.usedGold(data().playerData->gold - 1499);  // one coin short of a bomb
    tw.Step();
    Tap(HudPart("BottomBar/BombBtn"));
    EXPECT_EQ(HintText(), std::string(kNotEnoughCoinHint));
    EXPECT_TRUE(WrongSoundPlaying());
    EXPECT_EQ(data().GetCoin(), 1499);
    // The hammer is held: no refusal.
    tw.RunSeconds(HintBanner::kShowWithActionSeconds + HintBanner::kFadeSeconds + 0.1);
    ASSERT_EQ(HintText(), "");
    Tap(HudPart("BottomBar/HammerBtn"));
    EXPECT_EQ(HintText(), "");
}

TEST_F(FirstSessionTest, AHintNeverTakesATapMeantForTheBoard) {
    PlayNormal();
    ClearBoard(tw);
    PutBall(4, 8, ItemColor::Red);
    tw.Step();
    Refuse(kNoRouteHint);
    ASSERT_EQ(HintText(), std::string(kNoRouteHint));
    // The bottom row lies nearest the hint line.
    TapCell(4, 8);
    TapCell(3, 8);
    tw.RunSeconds(1.0);
    EXPECT_NE(tile(3, 8).item(), nullptr);
}

TEST_F(FirstSessionTest, TheOpenSoundBoardFoldsOnATapMeantForTheCellBeneathAndTheCellGetsIt) {
    PlayNormal();
    ClearBoard(tw);
    tile(8, 8).SpawnItem(false, ItemColor::Red);
    tw.Step();
    Tap(HudPart("SettingBoard/ToggleBtn"));
    tw.RunSeconds(0.5);
    auto* board = HudPart("SettingBoard")->GetComponent<SettingBoard>();
    ASSERT_TRUE(board->isShowed);
    // The top-right cell lies under the open board, between its two switches.
    const engine::Vec2 music = Centre(HudPart("SettingBoard/BG/MusicBtn"));
    const engine::Vec2 sound = Centre(HudPart("SettingBoard/BG/SoundBtn"));
    const engine::Vec3 cell = engine::Camera::main()->WorldToScreenPoint(tile(8, 8).transform().position());
    const engine::Vec2 between{cell.x, (music.y + sound.y) / 2};
    tw.TapScreen(between);
    EXPECT_FALSE(board->isShowed);
    EXPECT_EQ(grid().currentItem.Get(), tile(8, 8).item()) << "the ball under it was chosen";
}

// --- Best scores are kept ---------------------------------------------------------------------

TEST_F(FirstSessionTest, ANewBestIsOnHomeAlsoAfterARestart) {
    PlayNormal();
    data().playerData->normalBestScore = 3;
    BaseGrid::Live()->session.score = 4;
    BaseGrid::Live()->HoldPlay();  // the board has ended the game
    DialogManager::instance()->Show(DialogIndex::GameOver);
    tw.RunSeconds(0.5);
    EXPECT_EQ(data().playerData->normalBestScore, 4);

    tw.Restart();
    OpenHome();
    auto* best = tw.world().FindByName("Best");
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->GetComponent<engine::Text>()->text, "BEST  4");
}

}  // namespace
}  // namespace marblix::screentest
