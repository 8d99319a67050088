// What the HUD shows of the player's stock: a count while an item is held, its price otherwise,
// the announced colours, and all of it again after the game is restarted.
#include "hud_fixture.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "platform/widgets/image.hpp"
#include "presentation/color_symbols.hpp"

namespace marblix::hudtest {
namespace {

// Checks what the labels of the bottom bar, the coin counter and the colour tray show for a given
// stock. The tests change the player's record or its local counters, then build or refresh the
// HUD, and read the widgets by their path. Each item button has a Count child and a Price child,
// of which one is active at a time, and the helpers put the path together from the button's name.
class HudCountersTest : public HudTest {
protected:
    bool CountShown(const char* button) { return Part(std::string("BottomBar/") + button + "/Count")->activeSelf(); }
    bool PriceShown(const char* button) { return Part(std::string("BottomBar/") + button + "/Price")->activeSelf(); }
    std::string Count(const char* button) {
        return Part(std::string("BottomBar/") + button + "/Count")->GetComponent<engine::Text>()->text;
    }
    std::string Price(const char* button) {
        return Part(std::string("BottomBar/") + button + "/Price/Value")->GetComponent<engine::Text>()->text;
    }
};

TEST_F(HudCountersTest, AFreshPlayerSeesOneUndoOneHammerAndThePricesOfTheRest) {
    Build();
    EXPECT_TRUE(CountShown("UndoBtn"));
    EXPECT_FALSE(PriceShown("UndoBtn"));
    EXPECT_EQ(Count("UndoBtn"), "1");
    EXPECT_TRUE(CountShown("HammerBtn"));
    EXPECT_EQ(Count("HammerBtn"), "1");
    for (const char* b : {"BombBtn", "TNTBtn"}) {
        EXPECT_FALSE(CountShown(b)) << b;
        EXPECT_TRUE(PriceShown(b)) << b;
    }
    // The undo and hammer prices are hidden at this point, but their text is already filled in and
    // can be read from the inactive objects.
    EXPECT_EQ(Price("UndoBtn"), "100");
    EXPECT_EQ(Price("HammerBtn"), "200");
    EXPECT_EQ(Price("BombBtn"), "1,500");
    EXPECT_EQ(Price("TNTBtn"), "3,000");
}

TEST_F(HudCountersTest, ALargeBalanceIsGroupedAndStaysBetweenTheCoinAndThePlus) {
    data();
    // Set before Build, so the counter starts on this balance at rest instead of rolling up to it.
    record().gold = 1234567;
    Build();
    EXPECT_EQ(ShownCoins(), "1,234,567");
    engine::GameObject* value = Part("TopBar/CoinBoard/Value");
    ASSERT_TRUE(value->GetComponent<engine::Text>()->bestFit) << "shrinks rather than overflows";
    const engine::Rect label = value->GetComponent<engine::RectTransform>()->ScreenRect();
    for (const char* beside : {"TopBar/CoinBoard/CoinHole", "TopBar/CoinBoard/PlusBtn"}) {
        const engine::Rect r = Part(beside)->GetComponent<engine::RectTransform>()->ScreenRect();
        // Passes when the label begins at or past the neighbour's right edge, or ends at or before
        // its left edge. Only the horizontal extent is compared.
        EXPECT_TRUE(label.x >= r.x + r.w || label.x + label.w <= r.x) << beside;
    }
}

TEST_F(HudCountersTest, TheLabelsFollowTheStockOnRefresh) {
    Build();
    // Local counters hold what was used, so adding takes from the stock and subtracting puts back.
    // A fresh player's one hammer becomes 1 - 1 = 0, which switches the label to the price.
    local().usedHammer(local().usedHammer() + 1);  // the only hammer used
    hud->RefreshCountingUI();
    EXPECT_FALSE(CountShown("HammerBtn"));
    EXPECT_TRUE(PriceShown("HammerBtn"));

    local().usedHammer(local().usedHammer() - 1);  // one back, bought or rewarded
    // The TNT button shows the stock kept under the coloured bomb counter: none held, less a use
    // of -3, gives 3.
    local().usedColoredBomb(local().usedColoredBomb() - 3);
    hud->RefreshCountingUI();
    EXPECT_TRUE(CountShown("HammerBtn"));
    EXPECT_FALSE(PriceShown("HammerBtn"));
    EXPECT_EQ(Count("HammerBtn"), "1");
    EXPECT_TRUE(CountShown("TNTBtn"));
    EXPECT_EQ(Count("TNTBtn"), "3");
}

TEST_F(HudCountersTest, ANegativeStockShowsThePrice) {
    Build();
    // One undo held and three more used gives 1 - 3 = -2. The label has to treat anything below
    // one as none held, rather than show "-2" as a count.
    local().usedBack(local().usedBack() + 3);
    hud->RefreshCountingUI();
    EXPECT_FALSE(CountShown("UndoBtn"));
    EXPECT_TRUE(PriceShown("UndoBtn"));
}

TEST_F(HudCountersTest, TheTrayShowsTheAnnouncedColoursInOrder) {
    Build();
    for (const auto& slot : hud->nextColors) EXPECT_FALSE(slot->enabled()) << "empty before the first draw";
    hud->RefreshNextColors({ItemColor::Red, ItemColor::Green, ItemColor::Orange});
    ASSERT_EQ(hud->nextColors.size(), 3u);
    ASSERT_EQ(hud->colors.size(), 6u);
    // The sprites are not stored in the order drawn: red is at index 2, green at 0 and orange at
    // 5. Reordering the colors list in the template would show the wrong ball here.
    EXPECT_EQ(hud->nextColors[0]->sprite, hud->colors[2]);
    EXPECT_EQ(hud->nextColors[1]->sprite, hud->colors[0]);
    EXPECT_EQ(hud->nextColors[2]->sprite, hud->colors[5]);
    for (const auto& slot : hud->nextColors) EXPECT_TRUE(slot->enabled());
    // The comparisons above would also hold if both sides were null, so one sprite is checked to
    // be really there.
    EXPECT_NE(hud->colors[2], nullptr);
}

TEST_F(HudCountersTest, TheTrayCarriesTheColourMarksWhenTheyAreOn) {
    SetColorSymbolsEnabled(true);
    Build();
    hud->RefreshNextColors({ItemColor::Purple, ItemColor::Blue, ItemColor::Yellow});
    engine::GameObject* mark = hud->nextColors[0]->gameObject().Find("Symbol");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());
    // Marks have their own sprite list, in which purple is at index 3.
    EXPECT_EQ(mark->GetComponent<engine::Image>()->sprite, hud->symbolSprites[3]);
    SetColorSymbolsEnabled(false);
    // The setting is applied when the tray is refreshed, so the same colours are sent again. The
    // mark object is kept and hidden, which is why the pointer found earlier is still used below.
    hud->RefreshNextColors({ItemColor::Purple, ItemColor::Blue, ItemColor::Yellow});
    EXPECT_FALSE(mark->activeSelf());
}

TEST_F(HudCountersTest, CountersSurviveARestartOfTheGame) {
    data();
    record().gold = 120;
    // Puts the 120 coins in the store. The two local changes further down have no explicit save in
    // this test, yet they have to come through the restart as well.
    data().SavePlayerData();
    Build();
    local().usedGold(local().usedGold() - 10);  // coins collected, not yet confirmed
    local().usedBomb(local().usedBomb() - 1);   // a free bomb
    hud->RefreshCountingUI();

    tw.Restart();
    Build();
    // The saved 120 and the 10 collected coins: a use of -10 adds to the balance, 120 + 10 = 130.
    EXPECT_EQ(ShownCoins(), "130");
    EXPECT_TRUE(CountShown("BombBtn"));
    EXPECT_EQ(Count("BombBtn"), "1");
    // The allowance of free bombs belongs to the HUD and begins in full with each new one.
    EXPECT_EQ(hud->rewardCount, GameConfig::REWARD_COUNT);
}

}  // namespace
}  // namespace marblix::hudtest
