// The daily board as a player meets it: the DAILY card on Home deals the UTC day's board whatever
// the run's seed or data folder, keeps it in a save slot of its own, and tells the day's best
// and the time to the next board.
#include <string>

#include "board/base_grid.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "data/daily_best.hpp"
#include "rules/daily_deal.hpp"
#include "rules/replay.hpp"
#include "rules/saved_game.hpp"
#include "screens/daily_card_info.hpp"
#include "screens/screens_fixture.hpp"
#include "support/recorded_games.hpp"

namespace marblix::screentest {
namespace {

constexpr int kDay = 20457;  // 2026-01-04
constexpr std::int64_t kNoon = std::int64_t{kDay} * kSecondsPerDay + 12 * 3600;

// One player's device: its own data folder and run seed.
struct Device {
    explicit Device(std::uint64_t seed) : tw(720, 1280, seed) {}
    testsupport::TestWorld tw;
};

class DailyBoardPlayTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureContent(); }
    // Home on world_ with the clock at now_, the DAILY card brought to the front and pressed, the
    // play scene reached; answers the board's session.
    static const PlaySession* PlayDaily(testsupport::TestWorld& world_, std::int64_t now_) {
        engine::PreferenceStore::Shared().SetInt("TUTORIAL", 0);
        world_.LoadScene("Home");
        world_.Step(2);
        GameManager::instance()->utcClock = [now_] { return now_; };
        PlayGroup* group = world_.world().FindObjectOfType<PlayGroup>();
        if (!group) return nullptr;
        world_.PressKey(engine::Key::Left);  // the left card, DAILY, comes to the front
        world_.RunSeconds(1.0);
        EXPECT_EQ(group->FrontMode(), PlayGroup::kDailyCard);
        group->OnPlayBtn(group->FrontMode());
        for (int frame = 0; frame < 300 && engine::SceneManager::ActiveSceneName() != "Normal"; ++frame) world_.Step();
        world_.RunSeconds(2.5);  // the opening deal
        const BaseGrid* board = BaseGrid::Live();
        return board ? &board->session : nullptr;
    }
};

TEST_F(DailyBoardPlayTest, TheCardDealsTheDaysBoardOnEveryDevice) {
    PlaySession expected(DailySeed(kDay));
    expected.dailyDay = kDay;
    expected.NewGame();

    std::string firstReplay;
    for (std::uint64_t seed : {12345ull, 987654321ull}) {
        SCOPED_TRACE(seed);
        Device device(seed);
        const PlaySession* session = PlayDaily(device.tw, kNoon);
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(session->dailyDay, kDay);
        EXPECT_EQ(session->grid, expected.grid);
        EXPECT_EQ(session->nextColors, expected.nextColors);
        EXPECT_EQ(session->replay.Text(), "R1 D " + std::to_string(kDay));
        EXPECT_EQ(GameManager::instance()->mode, GameMode::Normal);
    }

    // A minute past midnight the card deals the next day's board.
    Device later(12345);
    const PlaySession* next = PlayDaily(later.tw, std::int64_t{kDay + 1} * kSecondsPerDay + 60);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->dailyDay, kDay + 1);
    EXPECT_NE(next->grid, expected.grid);
}

TEST_F(DailyBoardPlayTest, ADailyGameIsKeptInItsOwnSlotAndResumedAsThatDaysBoard) {
    Device device(12345);
    ASSERT_NE(PlayDaily(device.tw, kNoon), nullptr);
    engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    store.SetString("SAVE_NORMAL", "");
    BaseGrid& board = *BaseGrid::Live();
    // A move the rules take: the first Full ball to a free cell beside it.
    bool moved = false;
    for (int y = 0; y < 9 && !moved; ++y)
        for (int x = 0; x < 9 && !moved; ++x) {
            if (!board.session.grid.At({x, y}).IsFull()) continue;
            for (TileLocation to : {TileLocation{x + 1, y}, TileLocation{x - 1, y}, TileLocation{x, y + 1}})
                if (!moved && to.xCord >= 0 && to.xCord < 9 && to.yCord < 9 && board.session.grid.At(to).IsEmpty()) {
                    device.tw.TapWorld(BaseGrid::GetTile({x, y})->transform().position());
                    device.tw.TapWorld(BaseGrid::GetTile(to)->transform().position());
                    moved = true;
                }
        }
    ASSERT_TRUE(moved);
    device.tw.RunSeconds(2.5);
    ASSERT_EQ(board.session.replay.Text().rfind("R1 D 20457 m", 0), 0u) << board.session.replay.Text();
    EXPECT_EQ(store.GetString("SAVE_NORMAL"), "");  // the Normal slot is not the daily one
    EXPECT_EQ(store.GetString(SavedGameKey(GameMode::Normal, true)), board.session.SavedText());
    EXPECT_EQ(store.GetString(ReplayKey(GameMode::Normal, true)), board.session.replay.Text());
    const std::string saved = board.session.SavedText();

    // The next day the saved game resumes as the board it was dealt, its replay going on.
    GameManager::instance()->utcClock = [] { return kNoon + kSecondsPerDay; };
    GameManager::instance()->dailyDay = kDay + 1;
    GameManager::instance()->loadSavedGame = true;
    device.tw.LoadScene("Normal");
    device.tw.RunSeconds(1.0);
    const PlaySession& resumed = BaseGrid::Live()->session;
    EXPECT_EQ(resumed.dailyDay, kDay);
    EXPECT_EQ(resumed.SavedText(), saved);
    EXPECT_TRUE(resumed.replay.Recording());
    EXPECT_EQ(resumed.replay.Text().rfind("R1 D 20457 m", 0), 0u);
}

TEST(DailyCardInfo, CountsDownToTheNextUtcMidnight) {
    const std::int64_t midnight = std::int64_t{kDay} * kSecondsPerDay;
    const struct {
        std::int64_t now;
        const char* text;
    } cases[] = {{midnight, "NEXT BOARD 24:00:00"},
                 {midnight + 1, "NEXT BOARD 23:59:59"},
                 {kNoon + 3600 + 61, "NEXT BOARD 10:58:59"},
                 {midnight + kSecondsPerDay - 1, "NEXT BOARD 00:00:01"}};
    for (const auto& c : cases) EXPECT_EQ(DailyCardInfo::CountdownText(c.now), c.text) << c.now;
    EXPECT_EQ(DailyCardInfo::BestText(0), "SAME BOARD FOR ALL");
    EXPECT_EQ(DailyCardInfo::BestText(0, 3), "SAME BOARD FOR ALL");
    EXPECT_EQ(DailyCardInfo::BestText(1230), "TODAY'S BEST 1,230");
    EXPECT_EQ(DailyCardInfo::BestText(1230, 4), "TODAY'S BEST 1,230  #4");
}

TEST(DailyBest, IsTheKeptGameOfTheDayAsTheRulesReplayIt) {
    testsupport::TestWorld tw;
    engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    const testing_support::RecordedGame game = testing_support::PlayDailyGame(kDay);
    ASSERT_GT(game.score, 0);
    store.SetString(BestReplayKey(GameMode::Normal, true), game.replay);
    EXPECT_EQ(DailyBestOf(store, kDay), game.score);
    EXPECT_EQ(DailyBestOf(store, kDay + 1), 0);  // a new day starts from nothing
    // A kept text that is not a legal game is no best.
    store.SetString(BestReplayKey(GameMode::Normal, true), game.replay + " m0000");
    EXPECT_EQ(DailyBestOf(store, kDay), 0);
}

}  // namespace
}  // namespace marblix::screentest
