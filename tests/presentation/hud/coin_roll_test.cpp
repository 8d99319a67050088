// The coin counter rolls to a new balance in steps of a tenth of the difference, every 0.1 s of
// game time, and may overshoot by one step before it settles.
#include <vector>

#include "hud_fixture.hpp"

namespace marblix::hudtest {
namespace {

class CoinRollTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        WithoutService();
    }
    // Every value the counter shows, in order, until it has been at rest for a while.
    std::vector<int> RollValues(double maxSeconds = 4.0) {
        std::vector<int> seen;
        int last = hud->curCoin;
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60); ++frame) {
            tw.Step();
            if (hud->curCoin != last) {
                last = hud->curCoin;
                seen.push_back(last);
                EXPECT_EQ(ShownCoins(), std::to_string(last));
            }
        }
        return seen;
    }
};

TEST_F(CoinRollTest, StartShowsTheBalanceAtRest) {
    data();
    record().gold = 340;
    Build();
    EXPECT_EQ(ShownCoins(), "340");
    EXPECT_EQ(hud->curCoin, 340);
    EXPECT_EQ(hud->isChanged, 0);
}

TEST_F(CoinRollTest, RaisedBalanceRollsUpByATenthAndSettlesAfterTheOvershoot) {
    data();
    record().gold = 100;
    Build();
    record().gold = 152;
    hud->RefreshCountingUI();
    EXPECT_EQ(hud->speed, 5);
    EXPECT_EQ(hud->isChanged, 1);
    const std::vector<int> expected{105, 110, 115, 120, 125, 130, 135, 140, 145, 150, 155, 152};
    EXPECT_EQ(RollValues(), expected);
    EXPECT_EQ(hud->isChanged, 0);
    EXPECT_EQ(ShownCoins(), "152");
}

TEST_F(CoinRollTest, ASmallGapRollsOneCoinAtATime) {
    data();
    record().gold = 97;
    Build();
    record().gold = 100;
    hud->RefreshCountingUI();
    EXPECT_EQ(hud->speed, 0);
    EXPECT_EQ(RollValues(), (std::vector<int>{98, 99, 100}));
    EXPECT_EQ(hud->isChanged, 0);
}

TEST_F(CoinRollTest, SpendingTwoHundredRollsDownByTwentyForTenSteps) {
    data();
    record().gold = 1000;
    Build();
    local().usedGold(local().usedGold() + 200);  // a hammer bought on the spot
    hud->RefreshCountingUI();
    EXPECT_EQ(hud->isChanged, -1);
    EXPECT_EQ(hud->speed, 20);
    EXPECT_EQ(RollValues(), (std::vector<int>{980, 960, 940, 920, 900, 880, 860, 840, 820, 800}));
    EXPECT_EQ(hud->isChanged, 0);
    EXPECT_EQ(ShownCoins(), "800");
}

TEST_F(CoinRollTest, StepsComeEveryTenthOfASecond) {
    data();
    record().gold = 0;
    Build();
    record().gold = 1000;
    hud->RefreshCountingUI();  // speed 100: ten steps and the settling one
    tw.RunSeconds(0.55);
    const int early = hud->curCoin;
    EXPECT_GE(early, 400);
    EXPECT_LE(early, 600);
    tw.RunSeconds(1.0);
    EXPECT_EQ(hud->curCoin, 1000);
    EXPECT_EQ(hud->isChanged, 0);
}

TEST_F(CoinRollTest, TheRollStandsStillWhileGameTimeIsStopped) {
    data();
    record().gold = 0;
    Build();
    tw.RunSeconds(0.3);
    record().gold = 500;
    hud->RefreshCountingUI();
    engine::Time::SetTimeScale(0);
    tw.RunSeconds(0.05);
    const int frozen = hud->curCoin;
    tw.RunSeconds(2.0);
    EXPECT_EQ(hud->curCoin, frozen);
    EXPECT_LT(frozen, 500);
    engine::Time::SetTimeScale(1);
    tw.RunSeconds(1.5);
    EXPECT_EQ(hud->curCoin, 500);
}

TEST_F(CoinRollTest, SettingTheCoinAboveTheBalanceRollsOnlyToTheBalance) {
    data();
    record().gold = 50;
    Build();
    local().usedGold(local().usedGold() - 2);  // a coin credited as it took off
    hud->coin(hud->coin() + 2);                // and landed
    EXPECT_EQ(hud->isChanged, 1);
    EXPECT_EQ(hud->speed, 0);  // (54 - 50) / 10
    EXPECT_EQ(RollValues(), (std::vector<int>{51, 52}));
    EXPECT_EQ(ShownCoins(), "52");
}

}  // namespace
}  // namespace marblix::hudtest
