// The item demonstration: its timeline acts the rules out with display balls, loops, and its play
// button leaves for "Main".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/base_item.hpp"
#include "board/tutorial_items.hpp"
#include "content/content.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/world.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/floating_score.hpp"
#include "support/test_world.hpp"

namespace marblix::testing {
namespace {

// Loads the demonstration scene anew for each test and judges it by what is on show: the balls,
// the floating scores and the total. Tests name points on the timeline, and RunTo works out how
// much time is still to run.
class TutorialItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterContent();
        tw.LoadScene("Tutorial_Items");
        demo = tw.world().FindObjectOfType<Tutorial_Items>();
        // A fatal failure in SetUp skips the test body, so the tests can use demo without checking
        // it again.
        ASSERT_NE(demo, nullptr);
    }
    // Runs the timeline up to `t` seconds after the scene came in.
    void RunTo(double t) { tw.RunSeconds(t - elapsed_), elapsed_ = t; }
    // Hidden is not the opposite: with some balls on show and some not, both are false. An empty
    // list passes both, so the number of balls has to be checked separately.
    static bool Shown(const Tutorial_Items::Balls& balls) {
        for (const auto& b : balls)
            if (!b || !b->gameObject().activeSelf()) return false;
        return true;
    }
    // A ball that no longer exists counts as hidden, so it doesn't matter whether vanishing
    // destroys the balls or switches them off.
    static bool Hidden(const Tutorial_Items::Balls& balls) {
        for (const auto& b : balls)
            if (b && b->gameObject().activeSelf()) return false;
        return true;
    }
    // The coordinates are relative to the ball's parent. A failed ASSERT leaves only this helper,
    // and the calling test goes on.
    static void ExpectAt(const BaseItem* ball, float x, float y) {
        ASSERT_NE(ball, nullptr);
        EXPECT_NEAR(ball->transform().localPosition.x, x, 1e-4);
        EXPECT_NEAR(ball->transform().localPosition.y, y, 1e-4);
    }
    // The scale shows the stage of growth: 0 is not on show, 0.5 is Half and 1 is Full.
    float Size(std::size_t small) const { return demo->smallItems[small]->transform().localScale.x; }
    int Count(const std::string& name) { return tw.CountObjects(name); }

    // The texts of the floating scores on show.
    std::string FloatingScores() {
        // A space follows each text, so a lone score of 2 reads as "2 " and a second score would
        // show up in the comparison.
        std::string all;
        for (FloatingScore* fs : Scores())
            if (fs->text) all += fs->text->text + " ";
        return all;
    }
    std::vector<FloatingScore*> Scores() {
        // The same vector is handed to each root in turn, so the scores of the whole world gather
        // in it. Roots already destroyed are skipped, as they may still be listed.
        std::vector<FloatingScore*> found;
        for (const auto& r : tw.world().roots())
            if (!r->IsDestroyed()) r->GetComponentsInChildren(found);
        return found;
    }
    std::string Total() {
        engine::GameObject* value = tw.world().FindByName("Score");
        value = value ? value->Find("Value") : nullptr;
        auto* t = value ? value->GetComponent<engine::Text>() : nullptr;
        // If the total can't be found, this text matches no score, and the check fails with a
        // readable message instead of on a null pointer.
        return t ? t->text : "<no total>";
    }

    testsupport::TestWorld tw;
    // Belongs to the loaded scene, so it mustn't be used once the play button has led to another
    // one.
    Tutorial_Items* demo = nullptr;
    // Seconds run so far. RunTo(1.9) after RunTo(1.75) runs 0.15 s, so the times within a test
    // have to rise.
    double elapsed_ = 0;
};

TEST_F(TutorialItemsTest, OpensWithTheBallsInPlaceAndTwoAnnounced) {
    ASSERT_EQ(demo->blues.size(), 5u);
    ASSERT_EQ(demo->chocoes.size(), 5u);
    ASSERT_EQ(demo->smallItems.size(), 4u);
    RunTo(0.9);  // the announced balls' punch has settled
    EXPECT_TRUE(Shown(demo->blues));
    EXPECT_TRUE(Shown(demo->chocoes));
    EXPECT_FLOAT_EQ(Size(0), 0.5f);
    EXPECT_FLOAT_EQ(Size(1), 0.5f);
    EXPECT_FLOAT_EQ(Size(2), 0.0f);
    EXPECT_FLOAT_EQ(Size(3), 0.0f);
    // This blue ball starts outside its row; it is the one the timeline later moves into the gap.
    ExpectAt(demo->blues[3].Get(), -3, -0.6f);
    ExpectAt(demo->chocoes[3].Get(), 3, -3);
}

TEST_F(TutorialItemsTest, TheTimelineTapsMovesGrowsAndClearsBothLines) {
    RunTo(1.75);
    EXPECT_EQ(Count("TapEffect"), 1) << "the first tap, on the blue ball";
    engine::GameObject* texture = demo->blues[3]->gameObject().Find("Ball/Texture");
    ASSERT_NE(texture, nullptr);
    RunTo(1.9);
    EXPECT_GT(texture->transform().localPosition.y, 0.01f) << "the selected ball hops";

    RunTo(4.3);
    // An exact comparison: the hop has to be set back to zero, not just fade to a small offset.
    EXPECT_EQ(texture->transform().localPosition.y, 0.0f) << "it rests while it travels";
    ExpectAt(demo->blues[3].Get(), -1.2f, -3);  // in the gap of the blue row

    RunTo(5.6);  // after the growth
    EXPECT_FLOAT_EQ(Size(0), 1.0f);
    EXPECT_FLOAT_EQ(Size(1), 1.0f);
    // The first two small balls have grown from 0.5 to 1, and these two are now the announced
    // ones.
    EXPECT_FLOAT_EQ(Size(2), 0.5f);
    EXPECT_FLOAT_EQ(Size(3), 0.5f);

    RunTo(7.2);
    EXPECT_TRUE(Hidden(demo->blues)) << "the blue line vanished";
    EXPECT_EQ(Count("FloatingScore"), 1);
    // The points the game gives for a line of five, on the ball and in the total.
    EXPECT_EQ(FloatingScores(), "2 ");
    EXPECT_EQ(Total(), "2");
    EXPECT_TRUE(Shown(demo->chocoes));

    RunTo(14.3);
    EXPECT_TRUE(Hidden(demo->chocoes)) << "the orange line vanished";
    // Two lines of five at 2 points each.
    EXPECT_EQ(Total(), "4");
    EXPECT_FLOAT_EQ(Size(2), 0.0f) << "the small ball the orange one landed on is gone";
    EXPECT_EQ(Count("TapEffect"), 0) << "tap ripples do not linger";

    RunTo(17.5);  // the timeline starts over
    EXPECT_TRUE(Shown(demo->blues));
    EXPECT_TRUE(Shown(demo->chocoes));
    // The same place as at the opening, so starting over resets positions as well as visibility.
    ExpectAt(demo->blues[3].Get(), -3, -0.6f);
}

TEST_F(TutorialItemsTest, ThePlayButtonLeavesForMain) {
    ASSERT_TRUE(engine::SceneManager::Exists(Tutorial_Items::kNextScene));
    engine::Animator* button = demo->playBtnController.Get();
    ASSERT_NE(button, nullptr);
    const engine::Rect r = button->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    // x and y are a corner of the rectangle, so half the width and height lead to its middle.
    const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    tw.TapScreen(centre);
    // The flag is set by the tap itself, while the scene is still there, so the button can be read
    // on the next line.
    EXPECT_TRUE(demo->played);
    EXPECT_TRUE(button->IsInState("Pressed"));
    // A second tap on the pressed button mustn't disturb the way out.
    tw.TapScreen(centre);
    tw.RunSeconds(1.5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Home") << "\"Main\" is the home screen";
    // The world is searched again, since demo would point into the scene that was left.
    EXPECT_EQ(tw.world().FindObjectOfType<Tutorial_Items>(), nullptr);
}

}  // namespace
}  // namespace marblix::testing
