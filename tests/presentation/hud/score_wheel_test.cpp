// The score wheels: one per decimal place, rolling forward and carrying into the next place at
// every passage from 9 to 0; appends during a roll merge into one roll.
#include <vector>

#include "hud_fixture.hpp"
#include "presentation/infinite_scoll_view.hpp"
#include "presentation/score_board.hpp"

namespace marblix::hudtest {
namespace {

class ScoreWheelTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Build();
        ones = hud->SB->scoreView.Get();
        ASSERT_NE(ones, nullptr);
    }
    std::vector<int> Digits() const {
        std::vector<int> d;
        for (InfiniteScollView* w = ones; w; w = w->biggerView.Get()) d.push_back(w->ShownDigit());
        return d;
    }
    InfiniteScollView* ones = nullptr;
};

TEST_F(ScoreWheelTest, SixWheelsStartAtZero) {
    EXPECT_EQ(Digits(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(hud->SB->ShownScore(), 0);
}

TEST_F(ScoreWheelTest, InitializeShowsAScoreAtOnceOnEveryPlace) {
    ones->Initialize(1234);
    EXPECT_EQ(Digits(), (std::vector<int>{4, 3, 2, 1, 0, 0}));
    EXPECT_FALSE(ones->IsRolling());
    // Later points roll on from there.
    ones->AppendScore(8);
    tw.RunSeconds(3.5);
    EXPECT_EQ(hud->SB->ShownScore(), 1242);
}

TEST_F(ScoreWheelTest, TwentyFivePointsRollInTwoSecondsAndCarryTwice) {
    ones->AppendScore(25);
    EXPECT_TRUE(ones->IsRolling());
    EXPECT_FLOAT_EQ(ones->SPEED, 2.0f / 25.0f);
    tw.RunSeconds(1.9);
    EXPECT_TRUE(ones->IsRolling());
    tw.RunSeconds(0.15);
    EXPECT_FALSE(ones->IsRolling());
    EXPECT_EQ(ones->ShownDigit(), 5);
    EXPECT_FLOAT_EQ(ones->lastPosY, 0.0f);
    EXPECT_FLOAT_EQ(ones->destinationY, 0.0f);
    tw.RunSeconds(2.0);  // the tens wheel finishes its own roll
    EXPECT_EQ(Digits(), (std::vector<int>{5, 2, 0, 0, 0, 0}));
}

struct RollLength {
    int points;
    float seconds;  // n s up to 2 steps, 2 s up to 40, 0.05 s a step beyond
};

class RollLengthTest : public ScoreWheelTest, public ::testing::WithParamInterface<RollLength> {};

TEST_P(RollLengthTest, LastsAsLongAsItsStepsAsk) {
    const RollLength c = GetParam();
    ones->AppendScore(c.points);
    tw.RunSeconds(c.seconds - 0.1);
    EXPECT_TRUE(ones->IsRolling());
    tw.RunSeconds(0.15);
    EXPECT_FALSE(ones->IsRolling());
    EXPECT_EQ(ones->ShownDigit(), c.points % 10);
}

INSTANTIATE_TEST_SUITE_P(Steps, RollLengthTest,
                         ::testing::Values(RollLength{1, 1.0f}, RollLength{2, 2.0f}, RollLength{9, 2.0f},
                                           RollLength{40, 2.0f}, RollLength{60, 3.0f}));

TEST_F(ScoreWheelTest, AnAppendDuringARollCarriesTheRestOver) {
    ones->AppendScore(30);
    while (ones->lastPosY < 12 * InfiniteScollView::HEIGHT) tw.Step();
    const float travelled = ones->lastPosY;
    ones->AppendScore(10);
    EXPECT_NEAR(ones->destinationY, 40 * InfiniteScollView::HEIGHT - travelled, 1e-3);
    EXPECT_FLOAT_EQ(ones->lastPosY, 0.0f);
    // 18 steps left plus 10: one roll of about 28 steps, again lasting 2 s.
    EXPECT_NEAR(ones->destinationY / InfiniteScollView::HEIGHT, 28.0f, 0.5f);
    tw.RunSeconds(1.9);
    EXPECT_TRUE(ones->IsRolling());
    tw.RunSeconds(0.15);
    EXPECT_FALSE(ones->IsRolling());
    tw.RunSeconds(3.0);
    EXPECT_EQ(hud->SB->ShownScore(), 40);
}

TEST_F(ScoreWheelTest, LongFramesStillCarryEveryPassage) {
    ones->AppendScore(35);
    // A slow device: frames of a third of a second, each passing several digits at once.
    for (int i = 0; i < 10; ++i) tw.world().Step(1.0f / 3.0f);
    tw.RunSeconds(4.0);
    EXPECT_EQ(hud->SB->ShownScore(), 35);
}

TEST_F(ScoreWheelTest, ScoresOfAGameAddUpOnTheWheels) {
    for (int points : {2, 4, 15, 9, 6, 15, 15, 2}) {
        hud->AppendScore(points);
        tw.RunSeconds(0.4);
    }
    tw.RunSeconds(5.0);
    EXPECT_EQ(hud->SB->ShownScore(), 68);
}

}  // namespace
}  // namespace marblix::hudtest
