// The HUD in the Normal play scene, with the board it serves.
#include <optional>

#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "ui/game_manager.hpp"
#include "board/grid_manager.hpp"
#include "hud_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "presentation/score_board.hpp"

namespace marblix::hudtest {
namespace {

class HudInPlayTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        prefs().SetInt("TUTORIAL", 0);
        tw.LoadScene("Normal");
        tw.RunSeconds(2.0);  // the opening
        hud = GUIManager_Main::instance().OrNull();
    }
    struct Move {
        TileLocation from, to;
    };
    // A Full ball with a free neighbour.
    static std::optional<Move> OneStepMove() {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                BaseItem* b = BaseGrid::GetTile({x, y})->item();
                if (!b || b->state() != ItemState::Full) continue;
                for (TileLocation n :
                     {TileLocation{x + 1, y}, TileLocation{x - 1, y}, TileLocation{x, y + 1}, TileLocation{x, y - 1}})
                    if (BaseTile* t = BaseGrid::GetTile(n); t && !t->item()) return Move{{x, y}, n};
            }
        return std::nullopt;
    }
};

TEST_F(HudInPlayTest, TheTrayShowsTheBoardsAnnouncedColours) {
    ASSERT_EQ(GameManager::instance()->state(), GameState::Playing);
    EXPECT_EQ(hud->shownColors(), GridManager::instance()->GetGrid()->nextColors());
    EXPECT_EQ(hud->SB->ShownScore(), 0);
}

TEST_F(HudInPlayTest, TheUndoButtonTakesTheLastMoveBackAndShowsThePriceWhenNoneIsLeft) {
    const std::optional<Move> move = OneStepMove();
    ASSERT_TRUE(move);
    // Kept from before the move, so the later checks recognise this very ball and not just any
    // ball on the tile.
    BaseItem* ball = BaseGrid::GetTile(move->from)->item();
    // The first touch picks the ball up and the second names its destination. The wait lets the
    // move finish before the undo.
    BaseGrid::GetTile(move->from)->OnTouch();
    BaseGrid::GetTile(move->to)->OnTouch();
    tw.RunSeconds(1.5);
    ASSERT_EQ(BaseGrid::GetTile(move->to)->item(), ball);

    Tap(Part("BottomBar/UndoBtn"));
    tw.RunSeconds(1.0);
    EXPECT_EQ(BaseGrid::GetTile(move->from)->item(), ball) << "back where it started";
    // A fresh player holds one undo; using it leaves 0, and the label changes over to the price.
    EXPECT_EQ(data().GetUndoCount(), 0);
    EXPECT_FALSE(Part("BottomBar/UndoBtn/Count")->activeSelf());
    EXPECT_TRUE(Part("BottomBar/UndoBtn/Price")->activeSelf());
}

TEST_F(HudInPlayTest, TheSettingsButtonOpensThePauseMenuWhilePlayingAndNotOnceTheBoardIsFull) {
    ASSERT_EQ(GameManager::instance()->state(), GameState::Playing);
    Tap(Part("TopBar/SettingBtn"));
    // The click sound shows whether the tap was accepted: it plays here and stays silent when the
    // button refuses.
    EXPECT_TRUE(AudioManager::instance()->buttonClick->isPlaying());
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog);
    // The menu has to be fully gone before the second tap, or the last check could find the dialog
    // the first tap opened.
    DialogManager::Hide();
    tw.RunSeconds(1.0);
    ASSERT_FALSE(DialogManager::isHaveDialog());
    engine::Time::SetTimeScale(1);  // the pause menu stops game time while it is up

    // The last turn filled the board: the board holds play while the offer is on its way.
    GridManager::instance()->GetGrid()->GameOver();
    tw.RunSeconds(1.0);  // the button's own sound has died away
    Tap(Part("TopBar/SettingBtn"));
    EXPECT_FALSE(AudioManager::instance()->buttonClick->isPlaying());
    EXPECT_NE(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog);
}

TEST_F(HudInPlayTest, TheBoardSitsAboveTheBannerRoom) {
    const float h = GUIManager_Main::BannerRoom(tw.world().screenDpi, tw.world().screenWidth, tw.world().screenHeight);
    EXPECT_FLOAT_EQ(GridManager::instance()->GetGrid()->transform().position().y, h / 200);
    EXPECT_FLOAT_EQ(hud->bottomTransform->anchoredPosition.y, h + 200);
}

TEST_F(HudInPlayTest, AResumedGameShowsItsScoreOnTheWheelsAtOnce) {
    GridManager::instance()->GetGrid()->session.score = 1234;
    GridManager::instance()->GetGrid()->SaveCurrentGame();
    GameManager::instance()->loadSavedGame = true;
    const engine::Handle<GUIManager_Main> before(hud);
    tw.LoadScene("Normal");
    tw.Step(2);
    auto resumed = GUIManager_Main::instance();
    // A new HUD (it may well live at the old one's address).
    ASSERT_EQ(before.Get(), nullptr);
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(GridManager::instance()->GetGrid()->point(), 1234);
    EXPECT_EQ(resumed->SB->ShownScore(), 1234);
    EXPECT_FALSE(resumed->SB->scoreView->IsRolling());
    EXPECT_EQ(GameManager::instance()->state(), GameState::Playing)
        << "the old board's going does not hold the resumed board's play";
    GameManager::instance()->loadSavedGame = false;
}

}  // namespace
}  // namespace marblix::hudtest
