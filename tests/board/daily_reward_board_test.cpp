// The daily reward through the game: the first turn of a local day credits the day's coins in
// that turn's store write; later turns the same day, and a clock set back, credit nothing; the next
// day raises the streak, a missed one starts it again.
#include <string>

#include "board/board_fixture.hpp"
#include "data/data_manager.hpp"
#include "data/local_player_data.hpp"
#include "data/stored_daily_reward.hpp"
#include "platform/sdk/ads_test_support.hpp"
#include "platform/sys/local_day.hpp"

namespace marblix::testing {
namespace {

class DailyRewardBoardTest : public BoardTest {
protected:
    bool DailyRewardDue() const override { return true; }
    static int Coins() { return DataManager::instance()->GetCoin(); }
    // A move without a line: (0, 0) one cell on, then back next time.
    void AnyMove() {
        const bool there = ball(0, 0) != nullptr;
        if (there)
            Move(0, 0, 0, 1);
        else
            Move(0, 1, 0, 0);
    }
    void PlayOnDay(int shift_, int expectGain_) {
        testsupport::ScopedSetting day("clock.day_shift", std::to_string(shift_));
        prefs().DeleteKey(kDailyRewardNoticeKey);
        const int before = Coins();
        AnyMove();
        EXPECT_EQ(Coins() - before, expectGain_) << "day shift " << shift_;
        EXPECT_EQ(prefs().HasKey(kDailyRewardNoticeKey), expectGain_ > 0) << "day shift " << shift_;
    }
};

TEST_F(DailyRewardBoardTest, OncePerLocalDayWithAStreakAndNeverTwiceWhateverTheClock) {
    Layout({{0, 0, ItemColor::Green}, {8, 8, ItemColor::Blue}});
    PlayOnDay(0, 25);
    PlayOnDay(0, 0);  // a second turn the same day
    PlayOnDay(1, 50);
    PlayOnDay(-5, 0);  // the clock set back
    PlayOnDay(1, 0);   // and forward again to the day already paid
    PlayOnDay(2, 75);
    PlayOnDay(4, 25);  // a missed day: the streak starts again
    EXPECT_EQ(prefs().GetString(kDailyRewardKey), "1|" + std::to_string(engine::LocalCalendarDay() + 4) + "|1");
}

TEST_F(DailyRewardBoardTest, TheCreditIsInTheTurnsOwnWriteSoAKillKeepsBoth) {
    Layout({{0, 0, ItemColor::Green}});
    const std::int32_t usedBefore = LocalPlayerData(prefs()).usedGold();
    Tap(0, 0);
    Tap(0, 1);
    // Before anything is animated, the store holds the turn and the reward together.
    tw.Restart();
    EXPECT_EQ(LocalPlayerData(engine::PreferenceStore::Shared()).usedGold(), usedBefore - DailyReward::CoinsFor(1));
    EXPECT_NE(engine::PreferenceStore::Shared().GetString("SAVE_NORMAL"), "");
}

}  // namespace
}  // namespace marblix::testing
