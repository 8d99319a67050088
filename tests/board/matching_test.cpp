// Lines vanishing: cells, effects, points and coins.
#include <set>

#include "board_fixture.hpp"
#include "presentation/score_board.hpp"
#include "data/data_manager.hpp"
#include "platform/render/text_mesh.hpp"
#include "presentation/coin.hpp"
#include "presentation/floating_score.hpp"

namespace marblix::testing {
namespace {

using MatchingTest = BoardTest;

// Full balls of one colour in row y, with both ends included: from 0 to 3 gives four balls.
std::vector<Ball> Row(int y, int from, int to, ItemColor c) {
    std::vector<Ball> out;
    for (int x = from; x <= to; ++x) out.push_back({x, y, c});
    return out;
}

TEST_F(MatchingTest, FourInARowPlusTheMovedFifthVanishAndScoreTwo) {
    std::vector<Ball> balls = Row(0, 0, 3, ItemColor::Blue);
    // Three cells above the gap at (4, 0), in a free column, so the move completes the line of
    // five.
    balls.push_back({4, 3, ItemColor::Blue});
    balls.push_back({8, 8, ItemColor::Green, ItemState::Half});
    Layout(balls);
    Tap(4, 3);
    Tap(4, 0);
    // The route is three cells long, so this allows one cell's time and a little more. It stops
    // after the ball has landed but before the vanish effect is over, the moment the next checks
    // are about.
    tw.RunSeconds(4 * BaseGrid::MOVE_SECONDS_PER_CELL + 0.05);

    for (int x = 0; x <= 4; ++x) {
        EXPECT_EQ(tile(x, 0).item(), nullptr) << "cell " << x << " is free at once";
        EXPECT_TRUE(mirror(x, 0).IsEmpty());
    }
    // Five balls of the line plus the Half one at (8, 8). The cells have already let go of the
    // five, but their objects live on until the effect ends.
    EXPECT_EQ(CountObjects("BaseItem"), 6) << "the vanishing balls are still on show";
    EXPECT_EQ(CountObjects("BlackHole"), 5);
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Idle) << "the player may go on at once";
    // A move that makes a line leaves nothing to undo.
    EXPECT_TRUE(grid().session.history.empty());
    EXPECT_EQ(BaseGrid::Live()->point(), 2) << "the points belong to the game at once";
    EXPECT_EQ(GUIManager_Main::instance()->SB->ShownScore(), 0) << "the wheels show them after the effect";
    EXPECT_EQ(CountObjects("FloatingScore"), 0);

    // Once the effect is over the five objects are gone, leaving the Half ball, and the floating
    // score appears.
    tw.RunSeconds(BaseGrid::VANISH_WAIT);
    EXPECT_EQ(CountObjects("BaseItem"), 1);
    EXPECT_EQ(BaseGrid::Live()->point(), 2);
    EXPECT_EQ(CountObjects("FloatingScore"), 1);
    EXPECT_EQ(ball(8, 8)->state(), ItemState::Half) << "nothing grows after a line";
    EXPECT_EQ(CountBalls(ItemState::Half), 1) << "and nothing new is announced";
}

TEST_F(MatchingTest, AHalfBallEndsALine) {
    std::vector<Ball> balls = Row(0, 0, 3, ItemColor::Blue);
    balls.push_back({4, 0, ItemColor::Blue, ItemState::Half});
    balls.push_back({3, 3, ItemColor::Blue});
    Layout(balls);
    Move(3, 3, 3, 0);
    EXPECT_NE(ball(0, 0), nullptr) << "four Full balls and a Half one make no line";
    EXPECT_EQ(BaseGrid::Live()->point(), 0);
}

TEST_F(MatchingTest, CrossingLinesMakeOneGroupScoredAtTheMovedBall) {
    std::vector<Ball> balls = Row(4, 0, 3, ItemColor::Red);
    // Row and column both lack just (4, 4), where the moved ball lands. Each line then has five
    // cells and they share that one: 5 + 5 - 1 = 9.
    for (int y = 0; y <= 3; ++y) balls.push_back({4, y, ItemColor::Red});
    balls.push_back({8, 8, ItemColor::Red});
    Layout(balls);
    Tap(8, 8);
    Tap(4, 4);
    tw.RunSeconds(2.5);
    EXPECT_EQ(BaseGrid::Live()->point(), 15) << "nine cells score 15";
    // One floating score shows that the two lines were counted as a single group and not one after
    // the other.
    EXPECT_EQ(CountObjects("FloatingScore"), 1);
}

TEST_F(MatchingTest, ALineOfSixScoresFourAtItsCentre) {
    // These five already form a line, but they stay, because Layout writes them to the session
    // without playing a turn. The ball moved to (5, 2) makes it six.
    std::vector<Ball> balls = Row(2, 0, 4, ItemColor::Yellow);
    balls.push_back({5, 6, ItemColor::Yellow});
    Layout(balls);
    Tap(5, 6);
    Tap(5, 2);
    tw.RunSeconds(1.0 + BaseGrid::VANISH_WAIT);
    EXPECT_EQ(BaseGrid::Live()->point(), 4);
    engine::GameObject* fs = tw.world().FindByName("FloatingScore");
    ASSERT_NE(fs, nullptr);
    float centre = 0;
    // The mean x of cells 0 to 5, which lies halfway between cells 2 and 3 and so differs from the
    // x of the moved ball at cell 5.
    for (int x = 0; x <= 5; ++x) centre += tile(x, 2).transform().position().x / 6;
    EXPECT_NEAR(fs->transform().position().x, centre, 1e-4);
    EXPECT_EQ(fs->Find("FloatingText")->GetComponent<engine::TextMesh>()->text, "4");
}

TEST_F(MatchingTest, ALineThroughTwoGrownBallsScoresOnce) {
    std::vector<Ball> balls = Row(6, 0, 2, ItemColor::Orange);
    // The two Half balls complete the row only when they grow: three Full balls and two grown ones
    // make five.
    balls.push_back({3, 6, ItemColor::Orange, ItemState::Half});
    balls.push_back({4, 6, ItemColor::Orange, ItemState::Half});
    balls.push_back({0, 0, ItemColor::Green});
    Layout(balls);
    // A green move that makes no line, so the turn goes on and the Half balls grow.
    Move(0, 0, 1, 0, 0.3);
    tw.RunSeconds(BaseGrid::MATCH_WAIT + BaseGrid::VANISH_WAIT + 0.1);
    // Counting the line once for each grown ball would give 4.
    EXPECT_EQ(BaseGrid::Live()->point(), 2) << "one line of five, found from both grown balls";
    for (int x = 0; x <= 4; ++x) EXPECT_EQ(ball(x, 6), nullptr);
    EXPECT_EQ(CountObjects("FloatingScore"), 1);
}

// The number of coins varies, so the game is replayed up to six times, until both two and three
// have been seen. Each attempt checks whichever number it got.
TEST_F(MatchingTest, ALineOfSevenLeavesTwoOrThreeCoinsOnDifferentCells) {
    std::set<int> counts;
    for (int attempt = 0; attempt < 6 && counts.size() < 2; ++attempt) {
        // A new scene gives a new session, so collectedGold counts this attempt alone. The
        // player's balance carries over, which is why it is read before the move.
        tw.LoadScene("Normal");
        std::vector<Ball> balls = Row(1, 0, 5, ItemColor::Purple);
        // Six balls lie in row 1 already; this one drops four cells to (6, 1) and makes it seven.
        balls.push_back({6, 5, ItemColor::Purple});
        Layout(balls);
        const int balanceBefore = DataManager::instance()->GetCoin();
        Tap(6, 5);
        Tap(6, 1);
        tw.RunSeconds(0.3 + BaseGrid::VANISH_WAIT);

        std::vector<Coin*> coins;
        std::set<float> xs;
        for (const auto& r : tw.world().roots())
            if (!r->IsDestroyed() && r->name == "RotatingCoin") {
                coins.push_back(r->GetComponent<Coin>());
                xs.insert(r->transform().position().x);
                EXPECT_FLOAT_EQ(r->transform().position().z, -10);
            }
        ASSERT_TRUE(coins.size() == 2 || coins.size() == 3) << coins.size();
        // The line is horizontal, so different x values are enough to prove different cells.
        EXPECT_EQ(xs.size(), coins.size()) << "never two coins on one cell";
        std::multiset<float> waits;
        for (Coin* c : coins) waits.insert(c->waitTime);
        // Coins leave a quarter of a second apart, starting at 0.5. The multiset compares the
        // waits whatever order the coins are found in.
        std::multiset<float> expected{0.5f, 0.75f};
        if (coins.size() == 3) expected.insert(1.0f);
        EXPECT_EQ(waits, expected);
        counts.insert(static_cast<int>(coins.size()));

        tw.RunSeconds(1.1);  // every coin has taken off
        // Each coin is worth 2, so three coins add 6 to the session and to the balance. Both are
        // credited by take-off, before the coins have landed.
        EXPECT_EQ(BaseGrid::Live()->session.collectedGold, 2 * static_cast<int>(coins.size()));
        EXPECT_EQ(DataManager::instance()->GetCoin(), balanceBefore + 2 * static_cast<int>(coins.size()));
        tw.RunSeconds(3.0);
        EXPECT_EQ(CountObjects("RotatingCoin"), 0) << "coins land and go";
    }
}

}  // namespace
}  // namespace marblix::testing
