// Saved games through the game: what a board writes, what a resumed board shows, what quitting
// keeps, and what happens to a stored text that is not a whole game.
#include <string>
#include <vector>

#include "board/arcade_timer.hpp"
#include "rules/saved_game.hpp"
#include "board/board_fixture.hpp"
#include "platform/store/preference_store.hpp"
#include "presentation/score_board.hpp"
#include "support/stored_keys.hpp"

namespace marblix::testing {
namespace {

// A board state worth keeping: Full and Half balls of several colours, Half ones in no particular order.
const std::vector<Ball> kKept{{0, 0, ItemColor::Green},  {1, 2, ItemColor::Yellow, ItemState::Half},
                              {8, 8, ItemColor::Purple}, {3, 0, ItemColor::Red, ItemState::Half},
                              {4, 4, ItemColor::Orange}, {7, 1, ItemColor::Blue, ItemState::Half}};

// Runs the save and resume tests once per mode, each with the preference key that SavedGameKey
// gives for that mode.
class SavedGameModesTest : public BoardTest, public ::testing::WithParamInterface<GameMode> {
protected:
    const char* SceneName() const override { return GetParam() == GameMode::Arcade ? "Arcade" : "Normal"; }
    std::string Key() const { return SavedGameKey(GetParam()); }

    // A new run of the game that resumes the saved game of the mode.
    void RestartResuming() {
        // The order matters: the restart comes first, then the resume flag is set on the new
        // world's GameManager, and only then is the scene loaded, which is when the flag is
        // needed.
        tw.Restart();
        GameManager::Place(tw.world()).loadSavedGame = true;
        tw.LoadScene(SceneName());
        tw.Step(2);
    }
    // Checks all 81 cells and not just the six kept ones, so a ball that turns up in a wrong place
    // is caught as well.
    void ExpectKeptBoard() {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const Ball* want = nullptr;
                // Scans the whole list and keeps a match once found. The pointer leads into kKept,
                // which outlives the check, and stays null for a cell that should be empty.
                for (const Ball& b : kKept) want = (b.x == x && b.y == y) ? &b : want;
                BaseItem* got = ball(x, y);
                if (!want) {
                    EXPECT_EQ(got, nullptr) << "cell " << x << "," << y << " should be empty";
                    continue;
                }
                // A missing ball ends the helper here, because the lines below dereference it.
                ASSERT_NE(got, nullptr) << "cell " << x << "," << y;
                EXPECT_EQ(got->color, want->color) << "cell " << x << "," << y;
                EXPECT_EQ(got->state(), want->size) << "cell " << x << "," << y;
            }
    }
};

TEST_P(SavedGameModesTest, ASavedGameResumesWithItsBallsScoreAndAnnouncedCells) {
    Layout(kKept);
    grid().session.score = 37;
    if (GetParam() == GameMode::Arcade) ArcadeTimer::instance()->currentTime(37.5f);
    grid().SaveCurrentGame();
    const std::string text = prefs().GetString(Key());
    // A cell is written as row:column:size:colour. |0:0:1:0 is the Full Green ball in the corner,
    // |0:1:-1:-1 an empty cell, and |0:3:0:2 the Half Red ball at x = 3, y = 0. Size 1 is Full, 0
    // is Half and -1 is none.
    EXPECT_EQ(text.rfind("|0:0:1:0|0:1:-1:-1|0:2:-1:-1|0:3:0:2|", 0), 0u) << text;
    // The Normal text ends with the last cell, Full Purple as 8:8:1:3, and the score. The Arcade
    // text adds the used time after the score.
    EXPECT_TRUE(text.ends_with(GetParam() == GameMode::Arcade ? "|37|37.5" : "|8:8:1:3|37")) << text;

    RestartResuming();
    ExpectKeptBoard();
    EXPECT_EQ(BaseGrid::Live()->point(), 37);
    EXPECT_EQ(GUIManager_Main::instance()->SB->ShownScore(), 37) << "the score wheels show the resumed score";
    std::vector<TileLocation> announced;
    for (const TileLocation& t : grid().smallList()) announced.push_back(t);
    // kKept lists the Half ball at (1, 2) first, yet it comes back last: the list is rebuilt from
    // the cells in row order, 0, 1, 2, and not from the order in which the balls were placed.
    EXPECT_EQ(announced, (std::vector<TileLocation>{{3, 0}, {7, 1}, {1, 2}})) << "row by row, from the bottom";
    EXPECT_EQ(GameManager::Place(tw.world()).state(), GameState::Playing);
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Idle);
    EXPECT_TRUE(grid().session.history.empty());
    ASSERT_EQ(grid().nextColors().size(), 3u);
    // The three comparisons cover each pair, so the announced colours must all differ after a
    // resume too.
    EXPECT_NE(grid().nextColors()[0], grid().nextColors()[1]);
    EXPECT_NE(grid().nextColors()[1], grid().nextColors()[2]);
    EXPECT_NE(grid().nextColors()[0], grid().nextColors()[2]);
    if (GetParam() == GameMode::Arcade) {
        // 120 - 37.5 = 82.5 s are left at loading. The frames stepped since then have used a
        // little, hence a range of 0.1 s below that value instead of equality.
        const float left = ArcadeTimer::instance()->remainingTime();
        EXPECT_LE(left, 82.5f);
        EXPECT_GT(left, 82.4f) << "37.5 s had gone: 82.5 s remain";
    }
}

TEST_P(SavedGameModesTest, QuittingDuringAGameKeepsItForTheNextRun) {
    Layout(kKept);
    grid().session.score = 12;
    tw.world().Quit();
    EXPECT_TRUE(engine::Log::Contains("Save game on quit ---> " + Key()));
    // Parsing the stored text with the game's own reader proves that it is a whole game for this
    // mode; the text is printed if it is not.
    ASSERT_TRUE(ReadSavedGame(prefs().GetString(Key()), GetParam())) << prefs().GetString(Key());

    RestartResuming();
    ExpectKeptBoard();
    EXPECT_EQ(BaseGrid::Live()->point(), 12);
}

TEST_P(SavedGameModesTest, QuittingDuringTheOpeningKeepsNothing) {
    // Half a second is still within the opening, before the state turns to Playing, so there is no
    // game to keep yet.
    tw.RunSeconds(0.5);
    tw.world().Quit();
    EXPECT_EQ(prefs().GetString(Key()), "");
}

INSTANTIATE_TEST_SUITE_P(Modes, SavedGameModesTest, ::testing::Values(GameMode::Normal, GameMode::Arcade),
                         [](const auto& info_) { return std::string(ToString(info_.param)); });

// ---------------------------------------------------------------------------------------------
// Texts planted in the store

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // Changes only the first occurrence. The EXPECT reports a pattern that is not in the text,
    // which would otherwise leave the preset undamaged without notice; the text then comes back
    // unchanged.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

const std::string kPreset{kTutorialPreset};

// One stored text with the mode whose slot it is put in. The name becomes the suffix of the test's
// name, so it must be unique within its list and hold only letters, digits or underscores.
struct Planted {
    const char* name;
    GameMode mode;
    std::string text;
};

class PlantedTextTest : public BoardTest, public ::testing::WithParamInterface<Planted> {
protected:
    const char* SceneName() const override { return GetParam().mode == GameMode::Arcade ? "Arcade" : "Normal"; }
    // Text and resume flag must be in place before the base SetUp starts the game. The log is
    // cleared in between, so that the tests see only the messages of this start.
    void SetUp() override {
        prefs().SetString(SavedGameKey(GetParam().mode), GetParam().text);
        GameManager::Place(tw.world()).loadSavedGame = true;
        engine::Log::ClearCaptured();
        BoardTest::SetUp();
    }
};

// A subclass of its own lets the damaged texts and the whole ones have separate parameter lists
// over the same SetUp.
class DamagedTextTest : public PlantedTextTest {};

TEST_P(DamagedTextTest, StartsANewGameAndSaysWhy) {
    tw.RunSeconds(kOpening);
    EXPECT_EQ(CountBalls(ItemState::Half), 3) << "the ordinary opening, nothing of the damaged text";
    EXPECT_EQ(CountBalls(ItemState::Full), 3);
    EXPECT_EQ(BaseGrid::Live()->point(), 0);
    EXPECT_EQ(GameManager::Place(tw.world()).state(), GameState::Playing);
    bool logged = false;
    for (const engine::LogLine& line : engine::Log::Captured())
        logged |= line.level == engine::LogLevel::Error && line.text.starts_with("Load saved game ---> ");
    EXPECT_TRUE(logged);
    // The text is kept aside, once, under a dated key, and no longer offered as a game to resume.
    const std::string key = SavedGameKey(GetParam().mode);
    const auto kept = testsupport::StoredTextsStartingWith(tw.dataFolder(), key + ".damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.begin()->second, GetParam().text);
    EXPECT_EQ(prefs().GetString(key), "");
    // The next start offers nothing and copies nothing again.
    tw.Restart();
    GameManager::Place(tw.world()).loadSavedGame = true;
    tw.LoadScene(SceneName());
    tw.RunSeconds(kOpening);
    EXPECT_EQ(testsupport::StoredTextsStartingWith(tw.dataFolder(), key + ".damaged-").size(), 1u);
}

// The preset ends with its score, so one more part turns it into an Arcade text with 12.5 s used.
const std::string kArcadePreset = kPreset + "|12.5";

// Each entry breaks one rule: the number of parts for the mode, rows and columns 0 to 8, sizes -1
// to 1, colours up to 5, numeric parts, a score not below 0, and a time that is finite and not
// negative. The score's pattern includes the last cell, so that Replace hits the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedTextTest,
    ::testing::Values(Planted{"NotAGame", GameMode::Normal, "hello"},
                      Planted{"TooFewParts", GameMode::Normal, "|0:0:1:5|0"},
                      Planted{"ArcadeTextInTheNormalSlot", GameMode::Normal, kArcadePreset},
                      Planted{"NormalTextInTheArcadeSlot", GameMode::Arcade, kPreset},
                      Planted{"ColumnOffTheBoard", GameMode::Normal, Replace(kPreset, "|0:8:1:2", "|0:9:1:2")},
                      Planted{"RowOffTheBoard", GameMode::Normal, Replace(kPreset, "|8:8:1:1", "|9:8:1:1")},
                      Planted{"SizeTwo", GameMode::Normal, Replace(kPreset, "|0:0:1:5", "|0:0:2:5")},
                      Planted{"ColourSix", GameMode::Normal, Replace(kPreset, "|0:5:1:1", "|0:5:1:6")},
                      Planted{"NotANumber", GameMode::Normal, Replace(kPreset, "|0:0:1:5", "|0:0:1:x")},
                      Planted{"NegativeScore", GameMode::Normal, Replace(kPreset, "|8:8:1:1|0", "|8:8:1:1|-5")},
                      Planted{"TimeNotANumber", GameMode::Arcade, kPreset + "|soon"},
                      Planted{"TimeNotFinite", GameMode::Arcade, kPreset + "|inf"},
                      Planted{"TimeNaN", GameMode::Arcade, kPreset + "|nan"},
                      Planted{"TimeNegative", GameMode::Arcade, kPreset + "|-3"}),
    [](const auto& info_) { return std::string(info_.param.name); });

class WholeTextTest : public PlantedTextTest {};

// The Arcade text has one part more; the score is the part before the time, never a cell or the time.
TEST_P(WholeTextTest, ReadsScoreAndTimeFromTheirOwnParts) {
    tw.Step(2);
    EXPECT_EQ(BaseGrid::Live()->point(), 123);
    ASSERT_NE(ball(8, 8), nullptr) << "the last cell is a cell, not the score";
    EXPECT_EQ(ball(8, 8)->color, ItemColor::Blue);
    EXPECT_EQ(CountBalls(ItemState::Full) + CountBalls(ItemState::Half), 22) << "the preset's balls";
    if (GetParam().mode == GameMode::Arcade) {
        // The clock starts at the stored 45.25 s and has run for the two frames stepped, so it
        // lies slightly above that value.
        EXPECT_GE(ArcadeTimer::instance()->currentTime(), 45.25f);
        EXPECT_LT(ArcadeTimer::instance()->currentTime(), 45.35f);
    }
    // DamagedTextTest expects this same prefix on a failed load, so its absence shows that the
    // text was accepted.
    EXPECT_FALSE(engine::Log::Contains("Load saved game ---> "));
}

// The score 123 and the time 45.25 differ from each other and from the last cell's numbers, so a
// reader that is off by one part gives a visibly wrong result.
INSTANTIATE_TEST_SUITE_P(
    Texts, WholeTextTest,
    ::testing::Values(Planted{"Normal", GameMode::Normal, Replace(kPreset, "|8:8:1:1|0", "|8:8:1:1|123")},
                      Planted{"Arcade", GameMode::Arcade, Replace(kPreset, "|8:8:1:1|0", "|8:8:1:1|123|45.25")}),
    [](const auto& info_) { return std::string(info_.param.name); });

}  // namespace
}  // namespace marblix::testing
