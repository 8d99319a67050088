// Balances the service moves while the play screen is up (a reconciliation's confirmation) show on
// the HUD without any other event.
#include "hud_fixture.hpp"

namespace marblix::hudtest {
namespace {

class HudReconciledTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        WithoutService();
    }
};

TEST_F(HudReconciledTest, ASavedRecordWithNewBalancesShowsOnTheHud) {
    data();
    record().gold = 100;
    record().bombCount = 0;
    Build();
    ASSERT_EQ(ShownCoins(), "100");
    record().gold = 160;  // the service's balance, taken by a reconciliation, which saves the record
    record().bombCount = 2;
    data().SavePlayerData();
    tw.RunSeconds(2.0);
    EXPECT_EQ(ShownCoins(), "160");
    ASSERT_TRUE(hud->bombCount);
    EXPECT_EQ(hud->bombCount->text, "2");
}

}  // namespace
}  // namespace marblix::hudtest
