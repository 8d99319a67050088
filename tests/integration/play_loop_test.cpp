// A newcomer's whole first session, driven through the screens as a player would: Home, the
// guided first game, pause, back Home with the game kept, resume, a full board, the game-over
// dialog with its coin doubling, replay, and an Arcade game played out to its time-out.
#include <string>
#include <utility>

#include "board/arcade_timer.hpp"
#include "board/base_grid.hpp"
#include "board/board_clear.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "board/grid_manager.hpp"
#include "presentation/gui_manager_main.hpp"
#include "rules/saved_game.hpp"
#include "data/data_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/widgets/text.hpp"
#include "screens/game_over_dialog.hpp"
#include "screens/screens_fixture.hpp"

namespace marblix::screentest {
namespace {

class PlayLoopTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        AdsManager::isInitialized = false;  // a fresh run of the game: the rewarded video gets requested
    }
    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
    static BaseGrid& grid() { return *GridManager::instance()->GetGrid(); }
    static BaseTile& tile(int x, int y) { return *BaseGrid::GetTile({x, y}); }
    static BaseItem* ball(int x, int y) { return tile(x, y).item(); }
    static int coins() { return DataManager::instance()->GetCoin(); }
    static SavedGame Board() {
        return SavedGame::FromMirrorGrid(BaseGrid::Live()->session.grid, BaseGrid::Live()->point());
    }

    void TapCell(int x, int y) { tw.TapWorld(tile(x, y).transform().position()); }
    void MoveBall(int fx, int fy, int tx, int ty) {
        TapCell(fx, fy);
        TapCell(tx, ty);
        tw.RunSeconds(2.5);  // the route, a vanish or the growth, and the coins' flight
    }
    void PressFrontCard() { Tap(&group().buttons[group().centerIndex]->gameObject()); }
    // Through the fade into the next scene, past the advert that follows it.
    void Arrive(const std::string& scene) {
        for (int frame = 0; frame < 300 && Scene() != scene; ++frame) tw.Step();
        ASSERT_EQ(Scene(), scene);
        CloseAdvertIfShown();
        tw.RunSeconds(0.6);  // the fade has uncovered the screen
    }
    // Through the leaving button's advert, then the fade into the next scene.
    void LeaveBy(const std::string& button, const std::string& scene) {
        Tap(DialogPart(button));
        CloseAdvertIfShown();
        Arrive(scene);
    }
    // A bot move: some Full ball to a free cell next to it. False when none can move that way.
    bool MoveAnyBall() {
        static constexpr std::pair<int, int> kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                BaseItem* b = ball(x, y);
                if (!b || b->state() != ItemState::Full) continue;
                for (auto [dx, dy] : kSides) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx > 8 || ny > 8) continue;
                    BaseItem* n = ball(nx, ny);
                    if (n && n->state() == ItemState::Full) continue;
                    MoveBall(x, y, nx, ny);
                    return true;
                }
            }
        return false;
    }
    // Fast-forward a long game: every cell holds a Full ball, no five alike in a line, except
    // that the ball at (4, 5) can drop into the one free cell (4, 4) and complete row 4, six of
    // colour 0 from column 0 to 5.
    void LayOutCrowdedBoard() {
        ClearBoard(tw);
        BaseGrid& grid = *BaseGrid::Live();
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                if (x == 4 && y == 4) continue;
                const bool line = (y == 4 && x <= 5) || (x == 4 && y == 5);
                grid.session.grid.Set({x, y}, ItemState::Full, static_cast<ItemColor>(line ? 0 : (x + 2 * y) % 6));
            }
        grid.ShowSession();
        tw.RunSeconds(0.8);
    }
    bool BannerShown() { return tw.world().FindByName("AdBanner") != nullptr; }
    GameOverDialog* GameOver() { return dynamic_cast<GameOverDialog*>(DialogManager::CurrentDialog()); }
};

TEST_F(PlayLoopTest, ANewcomerPlaysTheWholeLoop) {
    // Home, first run: Normal is at the front, nothing is saved.
    OpenHome();
    ASSERT_EQ(Scene(), "Home");
    ASSERT_EQ(group().FrontMode(), 0);

    // The first game is the guided one: no resume question, the preset board, the hand.
    PressFrontCard();
    EXPECT_FALSE(DialogManager::isHaveDialog());
    Arrive("Normal");
    ASSERT_TRUE(grid().isTutorial());
    EXPECT_TRUE(grid().hand);
    tw.PressKey(engine::Key::Escape);  // no pause menu during the guided game
    EXPECT_FALSE(DialogManager::isHaveDialog());

    const int coinsAtStart = coins();
    for (const auto& [from, to] :
         {std::pair{TileLocation{5, 0}, TileLocation{4, 4}}, std::pair{TileLocation{8, 5}, TileLocation{0, 4}},
          std::pair{TileLocation{0, 0}, TileLocation{6, 8}}})
        MoveBall(from.xCord, from.yCord, to.xCord, to.yCord);
    tw.RunSeconds(2.0);
    EXPECT_FALSE(grid().isTutorial());
    EXPECT_EQ(prefs().GetInt("TUTORIAL", 1), 0);
    EXPECT_EQ(BaseGrid::Live()->point(), 2 + 2 + 4);  // five, five and six in a line
    EXPECT_EQ(coins(), coinsAtStart + BaseGrid::Live()->session.collectedGold);
    // What comes next: the card of how to play, read to its end.
    tw.RunSeconds(1.0);
    ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::HowToPlayDialog);
    for (int page = 0; page < 3; ++page) Tap(DialogPart("NextBtn"));
    tw.RunSeconds(0.8);
    EXPECT_FALSE(DialogManager::isHaveDialog());

    // An ordinary move, then (much later) a crowded board; the pause menu stops the game.
    ASSERT_TRUE(MoveAnyBall());
    LayOutCrowdedBoard();
    tw.PressKey(engine::Key::Escape);
    tw.RunSeconds(0.5);
    ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(BannerShown());

    // Home keeps the game; the Home screen asks to resume it, and Continue brings it back.
    const SavedGame left = Board();
    LeaveBy("HomeBtn", "Home");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(BannerShown());
    const SavedGameRead saved = ReadSavedGame(prefs().GetString("SAVE_NORMAL"), GameMode::Normal);
    ASSERT_TRUE(saved.game) << saved.error;
    EXPECT_EQ(*saved.game, left);

    PressFrontCard();
    tw.RunSeconds(0.5);
    ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::LoadGameDialog);
    Tap(DialogPart("OkBtn"));
    Arrive("Normal");
    tw.RunSeconds(0.5);
    EXPECT_EQ(Board(), left);
    EXPECT_TRUE(BannerShown());

    // A line of six: points, and coins that fly to the balance.
    const int pointBefore = BaseGrid::Live()->point();
    const int coinsBefore = coins();
    BaseGrid::Live()->session.collectedGold = 0;
    MoveBall(4, 5, 4, 4);
    tw.RunSeconds(2.0);
    EXPECT_EQ(ball(0, 4), nullptr);
    EXPECT_EQ(BaseGrid::Live()->point(), pointBefore + 4);
    EXPECT_GE(BaseGrid::Live()->session.collectedGold, 2);
    EXPECT_EQ(coins(), coinsBefore + BaseGrid::Live()->session.collectedGold);

    // Play it out: the bot moves until the board is full; it turns down the bomb offer, and the
    // game-over dialog opens.
    for (int turn = 0; turn < 200 && !GameOver(); ++turn) {
        if (DialogManager::CurrentDialogIndex() == DialogIndex::BombConfirm) {
            Tap(DialogPart("EndBtn"));
            tw.RunSeconds(0.5);
            continue;
        }
        if (!MoveAnyBall()) tw.RunSeconds(1.0);
    }
    GameOverDialog* over = GameOver();
    ASSERT_NE(over, nullptr) << "no game over after 200 turns";
    EXPECT_EQ(prefs().GetString("SAVE_NORMAL"), "");
    EXPECT_EQ(over->scoreLabel->text, std::to_string(BaseGrid::Live()->point()));

    // Double the coins with the rewarded video, watched to the end.
    const int collected = BaseGrid::Live()->session.collectedGold;
    const int balance = coins();
    EXPECT_EQ(over->coinLabel->text, std::to_string(collected));
    ASSERT_TRUE(over->x2Label->activeSelf());
    Tap(over->x2Label.Get());
    tw.RunSeconds(5.2);
    ASSERT_TRUE(testsupport::TapAdvertClose(tw));
    tw.Step(2);
    EXPECT_EQ(over->coinLabel->text, std::to_string(2 * collected));
    EXPECT_EQ(coins(), balance + collected);
    EXPECT_FALSE(over->x2Label->activeSelf());

    // Replay: a fresh Normal game, neither guided nor resumed.
    LeaveBy("ReplayBtn", "Normal");
    tw.RunSeconds(2.0);
    EXPECT_FALSE(grid().isTutorial());
    EXPECT_EQ(BaseGrid::Live()->point(), 0);
    EXPECT_EQ(BaseGrid::Live()->session.collectedGold, 0);
    EXPECT_FALSE(DialogManager::isHaveDialog());

    // Home from the pause menu, then Arcade, which has no saved game: it starts at once.
    tw.PressKey(engine::Key::Escape);
    tw.RunSeconds(0.5);
    LeaveBy("HomeBtn", "Home");
    tw.PressKey(engine::Key::Right);
    tw.RunSeconds(1.0);
    ASSERT_EQ(group().FrontMode(), 1);
    PressFrontCard();
    EXPECT_FALSE(DialogManager::isHaveDialog());
    Arrive("Arcade");

    // Untouched, the countdown runs out and the game-over dialog opens.
    auto timer = ArcadeTimer::instance();
    ASSERT_NE(timer, nullptr);
    EXPECT_LT(timer->currentTime(), 1.0f) << "the clock ran on behind the advert";
    tw.RunSeconds(120.0 - timer->currentTime() - 1.0);
    EXPECT_EQ(GameOver(), nullptr);
    tw.RunSeconds(1.5);
    ASSERT_NE(GameOver(), nullptr);
    EXPECT_TRUE(timer->isGameOver());
    EXPECT_EQ(prefs().GetString("SAVE_ARCADE"), "");
    EXPECT_EQ(GameManager::instance()->mode, GameMode::Arcade);

    // And back Home.
    LeaveBy("BackBtn", "Home");
    EXPECT_FALSE(DialogManager::isHaveDialog());
}

TEST_F(PlayLoopTest, ReplayFromThePauseMenuOfAResumedGameStartsAFreshGame) {
    TutorialDone();
    prefs().SetString("SAVE_NORMAL", std::string(kTutorialPreset.substr(0, kTutorialPreset.size() - 1)) + "77");
    OpenHome();
    PressFrontCard();
    tw.RunSeconds(0.5);
    ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::LoadGameDialog);
    Tap(DialogPart("OkBtn"));
    Arrive("Normal");
    ASSERT_EQ(BaseGrid::Live()->point(), 77);

    tw.PressKey(engine::Key::Escape);
    tw.RunSeconds(0.5);
    Tap(DialogPart("ReplayBtn"));
    tw.RunSeconds(0.4);
    ASSERT_EQ(PopupManager::CurrentPopup()->popupID, PopupIndex::GameLossPopup) << "asked first";
    Tap(PopupPart("LoseBtn"));
    tw.RunSeconds(0.5);  // the question goes first
    CloseAdvertIfShown();
    Arrive("Normal");
    tw.RunSeconds(2.0);
    EXPECT_EQ(BaseGrid::Live()->point(), 0);
    EXPECT_EQ(DataManager::instance()->playerData->normalBestScore, 77) << "the given-up game's points count";
    EXPECT_FALSE(GameManager::instance()->loadSavedGame);
    // A fresh opening, not the saved board; which stays for the Home screen to offer.
    const SavedGameRead saved = ReadSavedGame(prefs().GetString("SAVE_NORMAL"), GameMode::Normal);
    ASSERT_TRUE(saved.game) << saved.error;
    EXPECT_NE(Board().balls, saved.game->balls);
}

}  // namespace
}  // namespace marblix::screentest
