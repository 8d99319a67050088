// Hammer, bomb and TNT as turns of the play session.
#include "rules/item_turns.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "cell_vector.hpp"

namespace marblix {
namespace {

using ruletest::Cells;

struct Game {
    PlaySession session{7};
    Game& Full(int x, int y, ItemColor c) {
        session.grid.Set({x, y}, ItemState::Full, c);
        return *this;
    }
    Game& Half(int x, int y, ItemColor c) {
        session.grid.Set({x, y}, ItemState::Half, c);
        session.smallList.push_back({x, y});
        return *this;
    }
    Game& WithHistory() {
        session.history.emplace_back();
        return *this;
    }
};

TEST(ItemTurns, AHammerSmashesOneFullBallAndForgetsTheHistory) {
    Game g;
    g.Full(3, 3, ItemColor::Red).Full(6, 6, ItemColor::Blue).Half(2, 2, ItemColor::Green).WithHistory();
    TurnResult r;
    UseHammer(g.session, {3, 3}, r);
    EXPECT_EQ(r.outcome, TurnOutcome::Used);
    EXPECT_EQ(r.item, PowerItemID::Hammer);
    EXPECT_EQ(Cells(r.removed), (std::vector<TileLocation>{{3, 3}}));
    EXPECT_TRUE(g.session.grid.At({3, 3}).IsEmpty());
    EXPECT_TRUE(g.session.history.empty()) << "nothing before the hammer can be undone";
    EXPECT_EQ(r.points, 0);
    EXPECT_EQ(r.coins, 0);
    EXPECT_FALSE(r.spawned.has_value());
}

TEST(ItemTurns, NoTargetIsRejectedAndChangesNothing) {
    Game g;
    g.Full(3, 3, ItemColor::Red).Half(2, 2, ItemColor::Green).WithHistory();
    struct Row {
        const char* what;
        PowerItemID item;
        TileLocation cell;
    };
    for (const Row& row :
         {Row{"hammer on a Half ball", PowerItemID::Hammer, {2, 2}},
          Row{"hammer on an empty cell", PowerItemID::Hammer, {7, 7}},
          Row{"bomb over an empty square", PowerItemID::Bomb, {7, 7}},
          Row{"TNT on an empty cell", PowerItemID::TNT, {5, 5}}, Row{"off the board", PowerItemID::Bomb, {9, 4}},
          Row{"undo is no board item", PowerItemID::Undo, {3, 3}}}) {
        const PlaySession before = g.session;
        TurnResult r;
        UseItem(g.session, row.item, row.cell, r);
        EXPECT_EQ(r.outcome, TurnOutcome::Rejected) << row.what;
        EXPECT_TRUE(g.session == before) << row.what;
    }
}

TEST(ItemTurns, ABombClearsItsSquareHalfBallsTooInLightBallOrder) {
    Game g;
    g.Full(0, 0, ItemColor::Red).Half(1, 0, ItemColor::Blue).Full(0, 1, ItemColor::Green).Full(2, 2, ItemColor::Red);
    TurnResult r;
    UseBomb(g.session, {0, 0}, r);  // a corner: four cells, three balls
    EXPECT_EQ(Cells(r.removed), (std::vector<TileLocation>{{0, 0}, {0, 1}, {1, 0}}));
    EXPECT_TRUE(g.session.smallList.empty()) << "the Half ball is no longer announced";
    EXPECT_TRUE(g.session.grid.At({2, 2}).IsFull());
}

TEST(ItemTurns, ABombOnAnEmptyCellWithOneHalfBallInItsSquareTakesIt) {
    Game g;
    g.Full(8, 8, ItemColor::Red).Half(5, 5, ItemColor::Blue);
    TurnResult r;
    UseBomb(g.session, {4, 4}, r);
    EXPECT_EQ(r.outcome, TurnOutcome::Used);
    EXPECT_EQ(Cells(r.removed), (std::vector<TileLocation>{{5, 5}}));
}

TEST(ItemTurns, TNTTakesEveryBallOfTheTargetsColourOverSeveralColours) {
    Game g;
    g.Full(1, 0, ItemColor::Red).Full(2, 6, ItemColor::Red).Half(7, 3, ItemColor::Red);
    g.Full(4, 4, ItemColor::Blue).Half(0, 8, ItemColor::Blue).Full(5, 5, ItemColor::Green);
    TurnResult r;
    UseTNT(g.session, {7, 3}, r);  // dropped on the Half red ball
    EXPECT_EQ(Cells(r.removed), (std::vector<TileLocation>{{7, 3}, {1, 0}, {2, 6}}));
    EXPECT_EQ(g.session.grid.Count(ItemState::Full), 2);
    TurnResult blue;
    UseTNT(g.session, {4, 4}, blue);
    EXPECT_EQ(Cells(blue.removed), (std::vector<TileLocation>{{4, 4}, {0, 8}}));
    EXPECT_TRUE(g.session.grid.At({5, 5}).IsFull());
}

TEST(ItemTurns, TakingTheLastFullBallPlacesANewOne) {
    Game g;
    g.Full(4, 4, ItemColor::Purple).Half(0, 0, ItemColor::Purple);
    TurnResult r;
    UseTNT(g.session, {4, 4}, r);
    ASSERT_TRUE(r.spawned.has_value());
    EXPECT_TRUE(g.session.grid.At(*r.spawned).IsFull());
    EXPECT_EQ(g.session.grid.Count(ItemState::Full), 1);
}

TEST(ItemTurns, AFullNormalBoardGoesOnWithAnItemButAnEndedArcadeGameDoesNot) {
    for (GameMode mode : {GameMode::Normal, GameMode::Arcade}) {
        PlaySession s(3, mode);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) s.grid.Set({x, y}, ItemState::Full, static_cast<ItemColor>((x + 2 * y) % 6));
        s.isGameOver = true;
        EXPECT_EQ(AwaitsItem(s), mode == GameMode::Normal);
        TurnResult r;
        UseHammer(s, {4, 4}, r);
        if (mode == GameMode::Normal) {
            EXPECT_EQ(r.outcome, TurnOutcome::Used);
            EXPECT_FALSE(s.isGameOver);
        } else {
            EXPECT_EQ(r.outcome, TurnOutcome::Rejected);
            EXPECT_TRUE(s.grid.At({4, 4}).IsFull());
        }
    }
}

TEST(ItemTurns, TheGuidedGameTakesNoItems) {
    Game g;
    g.Full(3, 3, ItemColor::Red);
    g.session.isTutorial = true;
    TurnResult r;
    UseHammer(g.session, {3, 3}, r);
    EXPECT_EQ(r.outcome, TurnOutcome::Rejected);
}

}  // namespace
}  // namespace marblix
