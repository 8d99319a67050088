// The card at the end of the guided game: the how-to-play pages over the board once its last
// scripted line has vanished, shown once and never again; closing it lets play go on.
#include "board/board_fixture.hpp"
#include "screens/how_to_play_dialog.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/how_to_play_params.hpp"

namespace marblix::testing {
namespace {

class RulesCardTest : public BoardTest {
protected:
    bool TutorialDone() const override { return false; }
    void SetUp() override {
        GameManager::Place(tw.world()).tutorialAvailable = true;
        BoardTest::SetUp();
    }
    // The three scripted moves, each waited out.
    void PlayTheGuidedGame() {
        tw.RunSeconds(kOpening);
        ASSERT_TRUE(grid().isTutorial());
        for (std::size_t i = 0; i < BaseGrid::TUTORIAL_CELLS.size(); i += 2) {
            const TileLocation from = BaseGrid::TUTORIAL_CELLS[i], to = BaseGrid::TUTORIAL_CELLS[i + 1];
            Move(from.xCord, from.yCord, to.xCord, to.yCord, i + 2 < BaseGrid::TUTORIAL_CELLS.size() ? 2.5 : 0.5);
        }
    }
    static HowToPlayDialog* Card() { return dynamic_cast<HowToPlayDialog*>(DialogManager::CurrentDialog()); }
};

TEST_F(RulesCardTest, TheLastScriptedLineIsFollowedOnceByTheCardAndClosingItLetsPlayGoOn) {
    PlayTheGuidedGame();
    EXPECT_FALSE(grid().isTutorial());
    EXPECT_EQ(Card(), nullptr) << "not while the last line is still vanishing";
    tw.RunSeconds(2.5);
    HowToPlayDialog* card = Card();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->opening, HowToPlayOpening::AfterGuidedGame);
    EXPECT_EQ(prefs().GetInt(kRulesCardShownKey), 1) << "kept as shown the moment it shows";
    for (int page = 0; page < 2; ++page) card->OnNextBtnClick();
    EXPECT_FALSE(card->demoBtn->activeSelf()) << "over the board the pages only close";
    card->OnNextBtnClick();  // GOT IT
    tw.RunSeconds(0.8);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr) << "no pause menu comes back: play goes on";
    EXPECT_EQ(GameManager::instance()->state(), GameState::Playing);

    // The guided game once more (a player who cleared the data but the card's key): no card.
    tw.Restart();
    prefs().DeleteKey("TUTORIAL");
    GameManager::Place(tw.world()).tutorialAvailable = true;
    tw.LoadScene("Normal");
    PlayTheGuidedGame();
    tw.RunSeconds(2.5);
    EXPECT_EQ(Card(), nullptr) << "shown once, never again";
}

}  // namespace
}  // namespace marblix::testing
