#include "rules/color_draw.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace marblix {
namespace {

TEST(ColorDraw, EveryRunOfSixDrawsGivesEachColourOnce) {
    for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
        Dice random(seed);
        ColorDraw draw;
        for (int run = 0; run < 4; ++run) {
            std::set<ItemColor> colours;
            for (int i = 0; i < 6; ++i) colours.insert(draw.GetNextColor(random));
            EXPECT_EQ(colours.size(), 6u) << "seed " << seed << ", draws " << run * 6 + 1 << "-" << run * 6 + 6;
        }
        EXPECT_EQ(draw.itemsCount, (std::array<int, 6>{4, 4, 4, 4, 4, 4}));
    }
}

TEST(ColorDraw, AlwaysPicksALeastDrawnColour) {
    Dice random(5);
    ColorDraw draw;
    draw.itemsCount = {3, 1, 2, 1, 5, 4};
    for (int i = 0; i < 20; ++i) {
        const auto before = draw.itemsCount;
        const int least = *std::min_element(before.begin(), before.end());
        const ItemColor c = draw.GetNextColor(random);
        ASSERT_NE(c, ItemColor::None);
        EXPECT_EQ(before[static_cast<std::size_t>(c)], least);
        EXPECT_EQ(draw.itemsCount[static_cast<std::size_t>(c)], least + 1);
    }
}

TEST(ColorDraw, SameSeedSameColours) {
    Dice a(77), b(77);
    ColorDraw da, db;
    for (int i = 0; i < 30; ++i) EXPECT_EQ(da.GetNextColor(a), db.GetNextColor(b));
}

}  // namespace
}  // namespace marblix
