// The ranking rows' rules: shortened names, medals and frames by rank, and the recycled rows.
#include "screens/ranking_rows.hpp"

#include <gtest/gtest.h>

namespace marblix {
namespace {

// A name of up to 13 characters comes back unchanged; a longer one keeps its first 10 and gains
// three dots, so the result is 13 again: "Fourteen chars" keeps "Fourteen c". The last case has 12
// characters but 15 bytes in UTF-8, so counting bytes would wrongly shorten it.
TEST(RankingItemName, ThirteenCharactersShowWholeFourteenAreShortened) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"Alex", "Alex"},
        {"Thirteen char", "Thirteen char"},
        {"Fourteen chars", "Fourteen c..."},
        {"Isabella Fernandes", "Isabella F..."},
        {"Zoë Ångström-Ørn", "Zoë Ångstr..."},  // characters, not bytes
        {"Zoë Ångström", "Zoë Ångström"},
    };
    for (const auto& c : cases) EXPECT_EQ(RankingItemName(c.name), c.shown) << c.name;
}

// Ranks 1 to 3 map to frames 0 to 2, rank minus one, and the ranks tried beyond them share frame
// 3.
TEST(RankMedal, TheFirstThreeGetMedalsAndFramesOfTheirOwn) {
    EXPECT_EQ(MedalForRank(1), RankMedal::Gold);
    EXPECT_EQ(MedalForRank(2), RankMedal::Silver);
    EXPECT_EQ(MedalForRank(3), RankMedal::Bronze);
    for (int rank : {4, 5, 9, 100}) {
        EXPECT_EQ(MedalForRank(rank), RankMedal::Normal) << rank;
        EXPECT_EQ(FrameIndexForRank(rank), 3) << rank;
    }
    EXPECT_EQ(FrameIndexForRank(1), 0);
    EXPECT_EQ(FrameIndexForRank(2), 1);
    EXPECT_EQ(FrameIndexForRank(3), 2);
}

// Scrolls to the end and back a row height at a time, checking the rows stay a contiguous run.
void ScrollThrough(RankingRowWindow& w, int entries) {
    float y = 0;
    // An ASSERT inside a lambda leaves only the lambda, so the scroll goes on after a broken run
    // and reports each bad position.
    auto contiguous = [&] {
        for (int i = 0; i < w.rows(); ++i) ASSERT_EQ(w.entryAt(i), w.count() + i) << "y " << y;
    };
    // Steps of 30 are a quarter of the 120 row height. For 20 entries the loop runs until y
    // reaches 2700, past the last row, and the way back starts from there.
    for (; y < 120.0f * static_cast<float>(entries + 2) + 60; y += 30) {
        // One call shifts by at most one row, so it is repeated until nothing is due.
        while (w.OnChanged(y)) {}
        contiguous();
    }
    if (entries > RankingRowWindow::DEFAULT_COUNT) {
        EXPECT_EQ(w.count(), entries - RankingRowWindow::DEFAULT_COUNT);
        EXPECT_EQ(w.entryAt(w.rows() - 1) + 1, entries);  // the last row shows the last rank
    }
    for (; y >= 0; y -= 30) {
        while (w.OnChanged(y)) {}
        contiguous();
    }
    EXPECT_EQ(w.count(), 0);
}

TEST(RankingRowWindow, AtMostEightRowsAreRecycledWhateverTheLength) {
    // The cap is entries minus 8 and goes negative for short lists: 5 entries give 5 rows and a
    // cap of -3.
    const struct { int entries, rows, cap; } cases[] = {{0, 0, -8}, {5, 5, -3}, {8, 8, 0}, {20, 8, 12}, {100, 8, 92}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        RankingRowWindow w;
        w.Fill(c.entries);
        EXPECT_EQ(w.rows(), c.rows);
        EXPECT_EQ(w.countCap(), c.cap);
        // Right after Fill the height covers the rows that exist, not all entries: 100 entries
        // still give 8 * 120 = 960.
        EXPECT_FLOAT_EQ(w.contentHeight(), 120.0f * static_cast<float>(c.rows));
        if (c.entries <= RankingRowWindow::DEFAULT_COUNT) {
            EXPECT_FALSE(w.OnChanged(10000));  // nothing to recycle
            EXPECT_EQ(w.count(), 0);
        }
        ScrollThrough(w, c.entries);
        EXPECT_EQ(w.rows(), c.rows);
    }
}

TEST(RankingRowWindow, ContentGrowsOneRowPerRowScrolled) {
    RankingRowWindow w;
    w.Fill(20);
    // At 181, just past 60 + 120, the first row is recycled: the eight rows now show entries 1 to
    // 8.
    EXPECT_TRUE(w.OnChanged(60 + 120 + 1));
    EXPECT_EQ(w.count(), 1);
    EXPECT_EQ(w.entryAt(0), 1);
    EXPECT_EQ(w.entryAt(7), 8);
    // Eight rows plus one scrolled past make nine heights, 1080.
    EXPECT_FLOAT_EQ(w.contentHeight(), 9 * 120.0f);
    EXPECT_FALSE(w.OnChanged(60 + 120 + 1));  // one row per step, none due now
    EXPECT_TRUE(w.OnChanged(0));
    EXPECT_EQ(w.count(), 0);
    EXPECT_FLOAT_EQ(w.contentHeight(), 8 * 120.0f);
}

}  // namespace
}  // namespace marblix
