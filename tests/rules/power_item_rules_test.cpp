// The power items' rules on plain values: prices, the usable rule, the charge and the target cells.
#include <gtest/gtest.h>

#include <vector>

#include "cell_vector.hpp"
#include "rules/power_item_rules.hpp"

namespace marblix {
namespace {

using ruletest::Cells;

TEST(PowerItemRules, PriceTable) {
    struct Row {
        PowerItemID id;
        int full, shop;
        const char* name;
    };
    for (const Row& r : {Row{PowerItemID::Undo, 100, 80, "Undo"}, Row{PowerItemID::Hammer, 200, 160, "Hammer"},
                         Row{PowerItemID::Bomb, 1500, 1200, "Bomb"}, Row{PowerItemID::TNT, 3000, 2400, "TNT"}}) {
        EXPECT_EQ(FullPrice(r.id), r.full) << r.name;
        EXPECT_EQ(ShopPrice(r.id), r.shop) << r.name;
        EXPECT_EQ(ItemName(r.id), r.name);
    }
    EXPECT_EQ(ShopPrice(PowerItemID::None), 0);
    EXPECT_FALSE(IsPowerItem(static_cast<PowerItemID>(4)));
}

TEST(PowerItemRules, UsableWithStockOrTheFullPriceInCoins) {
    struct Row {
        PowerItemID id;
        int stock, coins;
        bool usable;
    };
    for (const Row& r : {Row{PowerItemID::Hammer, 0, 199, false}, Row{PowerItemID::Hammer, 0, 200, true},
                         Row{PowerItemID::Hammer, 1, 0, true}, Row{PowerItemID::TNT, 0, 2999, false},
                         Row{PowerItemID::TNT, 0, 3000, true}, Row{PowerItemID::Bomb, -1, 1499, false},
                         Row{PowerItemID::Undo, 0, 100, true}, Row{PowerItemID::None, 5, 5000, false}})
        EXPECT_EQ(CanUseItem(r.id, r.stock, r.coins), r.usable)
            << ItemName(r.id) << " stock " << r.stock << " coins " << r.coins;
}

TEST(PowerItemRules, ChargeTakesStockFirstElseTheFullPrice) {
    EXPECT_EQ(ChargeFor(PowerItemID::Hammer, 0).coins, 200);
    EXPECT_EQ(ChargeFor(PowerItemID::Hammer, 0).items, 0);
    EXPECT_EQ(ChargeFor(PowerItemID::Bomb, 2).coins, 0);
    EXPECT_EQ(ChargeFor(PowerItemID::Bomb, 2).items, 1);
    EXPECT_EQ(ChargeFor(PowerItemID::TNT, -3).coins, 3000);  // a stock below zero holds none
}

TEST(PowerItemRules, BombSquareCentreFirstThenRowsFromTheBottom) {
    EXPECT_EQ(Cells(BombTargets({4, 4})),
              (std::vector<TileLocation>{{4, 4}, {3, 3}, {4, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}}));
    EXPECT_EQ(Cells(BombTargets({0, 0})), (std::vector<TileLocation>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(Cells(BombTargets({8, 8})), (std::vector<TileLocation>{{8, 8}, {7, 7}, {8, 7}, {7, 8}}));
    EXPECT_EQ(BombTargets({0, 5}).size(), 6u);  // left edge
    EXPECT_EQ(BombTargets({5, 8}).size(), 6u);  // top edge
    EXPECT_TRUE(BombTargets({9, 0}).empty());
}

TEST(PowerItemRules, BombStrikesOnlyBallsColumnByColumn) {
    MirrorGrid board;
    board.Set({5, 5}, ItemState::Half, ItemColor::Red);
    board.Set({3, 3}, ItemState::Full, ItemColor::Blue);
    board.Set({4, 5}, ItemState::Full, ItemColor::Green);
    board.Set({6, 6}, ItemState::Full, ItemColor::Green);  // outside the square
    EXPECT_EQ(Cells(BombStrikes(board, {4, 4})), (std::vector<TileLocation>{{3, 3}, {4, 5}, {5, 5}}));
    EXPECT_TRUE(AnyBall(board, BombTargets({4, 4})));
    EXPECT_FALSE(AnyBall(board, BombTargets({0, 8})));
}

TEST(PowerItemRules, HammerStrikesOnlyAFullBall) {
    MirrorGrid board;
    board.Set({2, 2}, ItemState::Half, ItemColor::Red);
    board.Set({3, 3}, ItemState::Full, ItemColor::Red);
    EXPECT_FALSE(HammerStrike(board, HammerTargets({2, 2})).has_value());
    EXPECT_FALSE(HammerStrike(board, HammerTargets({4, 4})).has_value());
    EXPECT_EQ(HammerStrike(board, HammerTargets({3, 3})), TileLocation(3, 3));
}

TEST(PowerItemRules, TNTTakesTheColourOfEitherSizeTargetFirst) {
    MirrorGrid board;
    board.Set({1, 0}, ItemState::Full, ItemColor::Red);
    board.Set({7, 3}, ItemState::Half, ItemColor::Red);
    board.Set({2, 6}, ItemState::Full, ItemColor::Red);
    board.Set({4, 4}, ItemState::Full, ItemColor::Blue);
    board.Set({0, 8}, ItemState::Half, ItemColor::Blue);
    EXPECT_EQ(Cells(TNTTargets(board, {7, 3})), (std::vector<TileLocation>{{7, 3}, {1, 0}, {2, 6}}));
    EXPECT_EQ(Cells(TNTTargets(board, {0, 8})), (std::vector<TileLocation>{{0, 8}, {4, 4}}));
    EXPECT_TRUE(TNTTargets(board, {5, 5}).empty());  // an empty cell has no colour
}

}  // namespace
}  // namespace marblix
