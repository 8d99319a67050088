// Home's notice of the daily reward: shown once when Home opens after the day's first game, with
// the coins and the streak; collected, it does not come back.
#include <string>

#include "data/stored_daily_reward.hpp"
#include "platform/widgets/text.hpp"
#include "screens/daily_reward_popup.hpp"
#include "screens/screens_fixture.hpp"

namespace marblix::screentest {
namespace {

class DailyRewardPopupTest : public ScreensTest {
protected:
    DailyRewardPopup* Shown() { return dynamic_cast<DailyRewardPopup*>(PopupManager::CurrentPopup()); }
};

TEST_F(DailyRewardPopupTest, HomeShowsTheRewardOnceWithItsCoinsAndStreak) {
    prefs().SetString(kDailyRewardNoticeKey, "75|3");
    OpenHome();
    tw.RunSeconds(0.6);
    DailyRewardPopup* popup = Shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->coinsLabel->text, "+75");
    EXPECT_EQ(popup->streakLabel->text, "3 days in a row. Come back tomorrow for more!");
    EXPECT_FALSE(prefs().HasKey(kDailyRewardNoticeKey)) << "seen once";
    Tap(PopupPart("CollectBtn"));
    tw.RunSeconds(0.8);
    EXPECT_FALSE(PopupManager::isHavePopup());

    tw.Restart();
    OpenHome();
    tw.RunSeconds(0.6);
    EXPECT_EQ(Shown(), nullptr) << "not again";
}

TEST_F(DailyRewardPopupTest, WithoutARewardHomeShowsNothing) {
    OpenHome();
    tw.RunSeconds(0.6);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(DailyRewardPopup::StreakText(1), "Your first game today. Come back tomorrow for more!");
}

}  // namespace
}  // namespace marblix::screentest
