// The free bomb after a rewarded video: the player holds it the moment the video ends; it flies
// onto the bomb button and the board takes input again.
#include "ui/game_manager.hpp"
#include "content/templates/board_templates.hpp"
#include "hud_fixture.hpp"
#include "presentation/resources_manager.hpp"

namespace marblix::hudtest {
namespace {

// Follows one rewarded bomb from the call to GiveBombAsReward until its flight ends. SetUp
// registers the board templates and fills a ResourcesManager before the HUD is built. The tests
// then advance game time and look the flying effect up by name, since a null Effect() is how they
// see that the flight is over. Stock is read from the data manager and labels from the button's
// children.
class FreeBombTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        RegisterBoardTemplates();
        FillResources(*tw.world().CreateObject("ResourcesManager")->AddComponent<ResourcesManager>());
        Build();
    }
    engine::GameObject* Effect() { return tw.world().FindByName("GiveBombEffect"); }
    engine::GameObject* BombButton() { return Part("BottomBar/BombBtn"); }
};

TEST_F(FreeBombTest, IsInTheStockAtOnceThenFliesOntoTheBombButtonAndPlayResumes) {
    ASSERT_EQ(data().GetBombCount(), 0);
    bool landed = false;
    hud->GiveBombAsReward([&] { landed = true; });
    EXPECT_EQ(hud->rewardCount, 1);
    EXPECT_EQ(data().GetBombCount(), 1) << "given before the flight";
    // The record counts bombs used, not bombs held, so a gift lowers it: 0 - 1 = -1 while the
    // stock reads 1.
    EXPECT_EQ(local().usedBomb(), -1);
    ASSERT_NE(Effect(), nullptr);
    EXPECT_NEAR(Effect()->transform().position().x, 0.0f, 1e-4);

    // At 1.9 s the effect still exists and the callback has not run; by 3.1 s in all it is gone
    // and the callback has. Both checks depend on these two moments lying either side of the
    // landing.
    tw.RunSeconds(1.9);
    ASSERT_NE(Effect(), nullptr);
    const engine::Vec3 at = engine::Camera::main()->WorldToScreenPoint(Effect()->transform().position());
    const engine::Rect button = BombButton()->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_TRUE(button.Contains({at.x, at.y})) << "over the bomb button after its flight";
    EXPECT_FALSE(landed);

    tw.RunSeconds(1.2);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_EQ(data().GetBombCount(), 1);
    // Unchanged since the start of the flight: landing must not grant the bomb a second time.
    EXPECT_EQ(local().usedBomb(), -1);
    EXPECT_TRUE(Part("BottomBar/BombBtn/Count")->activeSelf());
    EXPECT_FALSE(Part("BottomBar/BombBtn/Price")->activeSelf());
    EXPECT_TRUE(landed) << "the board may let play resume";
}

TEST_F(FreeBombTest, IsKeptWhenThePlayerLeavesDuringTheFlight) {
    hud->GiveBombAsReward();
    tw.RunSeconds(0.5);
    // At 0.5 s the flight is still under way, so the count read after the restart can only come
    // from what was stored at the grant.
    engine::Destroy(&hud->gameObject());  // the scene goes (Home, or the game is closed)
    tw.Step(2);
    tw.Restart();
    EXPECT_EQ(data().GetBombCount(), 1);
}

TEST_F(FreeBombTest, TwoRewardsUseUpTheAllowance) {
    hud->GiveBombAsReward();
    // Longer than a whole flight, so the second reward starts after the first has landed. The
    // allowance goes 2, 1, 0.
    tw.RunSeconds(3.5);
    hud->GiveBombAsReward();
    tw.RunSeconds(3.5);
    EXPECT_EQ(hud->rewardCount, 0);
    EXPECT_EQ(data().GetBombCount(), 2);
    EXPECT_EQ(Part("BottomBar/BombBtn/Count")->GetComponent<engine::Text>()->text, "2");
}

}  // namespace
}  // namespace marblix::hudtest
