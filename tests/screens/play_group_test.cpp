// The mode carousel as the player turns it: dragging, the arrow controls and keys, settling.
#include <array>

#include "platform/core/game_object.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "screens/play_btn.hpp"
#include "screens/play_group.hpp"
#include "screens_fixture.hpp"

namespace marblix::screentest {
namespace {

// Opens Home for each test and offers the checks that hold whenever the carousel is at rest.
class CarouselTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        OpenHome();
    }
    void Settle() { tw.RunSeconds(1.0); }
    // Only the front card can be pressed, and every card sits on its slot.
    void ExpectSettled() {
        PlayGroup& g = group();
        // Slots lie 265 apart around the front: 265 and 530 to either side, and one parked card at
        // 3 * 265 = 795 on the right.
        EXPECT_FLOAT_EQ(g.ItemX(g.centerIndex), 0);
        EXPECT_FLOAT_EQ(g.ItemX(g.leftIndex), -265);
        EXPECT_FLOAT_EQ(g.ItemX(g.rightIndex), 265);
        EXPECT_FLOAT_EQ(g.ItemX(g.subLeft), -530);
        EXPECT_FLOAT_EQ(g.ItemX(g.subRight), 530);
        EXPECT_FLOAT_EQ(g.ItemX(g.subIndex), 795);
        for (int i = 0; i < PlayGroup::ITEM_COUNT; ++i)
            EXPECT_EQ(g.BodyButton(i)->interactable, i == g.centerIndex) << "card " << i;
    }
};

// One drag by dx and the card expected at the front afterwards, named by the slot it held before
// the drag.
struct DragCase {
    int dx;
    const char* front;  // which card ends at the front: "same", "left" (turned right), "right" (turned left)
};

class CarouselDragEnd : public CarouselTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(CarouselDragEnd, TurnsOneSlotOnlyPastTheThreshold) {
    const DragCase c = GetParam();
    // Turning reassigns these indices, so the old ones are kept to tell which card has come
    // forward.
    const int oldCenter = group().centerIndex, oldLeft = group().leftIndex, oldRight = group().rightIndex;
    const engine::Vec2 from = CardCentre(oldCenter);

    // The finger stays down after this call, which allows the position to be checked before the
    // release decides about turning.
    PressAndMove(from, c.dx);
    ASSERT_FLOAT_EQ(group().ItemX(oldCenter), static_cast<float>(c.dx));  // the card followed the finger
    Release({from.x + static_cast<float>(c.dx), from.y});
    Settle();

    const std::string front = c.front;
    // A drag to the right brings the former left card forward, so 171 expects oldLeft and -171
    // expects oldRight.
    const int expected = front == "same" ? oldCenter : front == "left" ? oldLeft : oldRight;
    EXPECT_EQ(group().centerIndex, expected);
    ExpectSettled();
}

// The threshold itself does not turn: 170 springs back and 171 turns, alike in both directions.
// Each distance stays below 265, so it is the release that turns the slots.
INSTANTIATE_TEST_SUITE_P(Thresholds, CarouselDragEnd,
                         ::testing::Values(DragCase{170, "same"}, DragCase{-170, "same"}, DragCase{171, "left"},
                                           DragCase{-171, "right"}, DragCase{60, "same"}));

// Past 265 the slots turn while the finger is still down.
TEST_F(CarouselTest, TheFrontCardShowsItsPressedPictureWhileAFingerIsOnIt) {
    PlayGroup& g = group();
    // The pressed and normal pictures belong to PlayBtn, so the general button has to be cast
    // first.
    auto* card = dynamic_cast<PlayBtn*>(g.BodyButton(g.centerIndex));
    ASSERT_NE(card, nullptr);
    auto* image = card->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(card->pressed, nullptr);  // nobody pressed yet: not made
    tw.PressAt(CardCentre(g.centerIndex));
    tw.Step();
    ASSERT_NE(card->pressed, nullptr);
    EXPECT_EQ(image->sprite, card->pressed);
    EXPECT_EQ(card->pressed->name, card->normal->name + "_pressed");
    tw.ReleaseAt(CardCentre(g.centerIndex));
    EXPECT_EQ(image->sprite, card->normal);
}

TEST_F(CarouselTest, ParkedCardReentersOnTheLeftAtTheNewFrontMinus530) {
    PlayGroup& g = group();
    const int oldCenter = g.centerIndex, oldLeft = g.leftIndex, oldParked = g.subIndex, oldSubRight = g.subRight;
    const engine::Vec2 from = CardCentre(oldCenter);

    PressAndMove(from, 300, 100);  // the last step crosses 265
    EXPECT_EQ(g.centerIndex, oldLeft);
    EXPECT_FLOAT_EQ(g.ItemX(g.centerIndex), 35);  // -265 + 300
    EXPECT_EQ(g.subLeft, oldParked);
    // During the drag the re-entering card is placed relative to the new front, 35 - 530 = -495,
    // which keeps the spacing even.
    EXPECT_FLOAT_EQ(g.ItemX(oldParked), 35 - 530);
    EXPECT_EQ(g.subIndex, oldSubRight);
    // The newly parked card goes to the fixed 795, without the drag offset of 35.
    EXPECT_FLOAT_EQ(g.ItemX(oldSubRight), 795);
    // The release is judged by the new front card's offset of 35, not by the full 300, otherwise
    // the carousel would turn a second time.
    Release({from.x + 300, from.y});
    Settle();
    EXPECT_EQ(g.centerIndex, oldLeft);  // 35 is within the threshold: it settles there
    ExpectSettled();
}

TEST_F(CarouselTest, ControlsAndArrowKeysBringTheCardTheyPointAtForward) {
    PlayGroup& g = group();
    const int left = g.leftIndex;
    Tap(tw.world().FindByName("HomeCanvas")->Find("Carousel/LeftBtn"));
    Settle();
    EXPECT_EQ(g.centerIndex, left);
    ExpectSettled();

    // Read only now, because the first turn has given the right slot to another card.
    const int right = g.rightIndex;
    tw.PressKey(engine::Key::Right);
    Settle();
    EXPECT_EQ(g.centerIndex, right);
    ExpectSettled();
}

TEST_F(CarouselTest, EverySlotHasAHeightOnTheEllipse) {
    PlayGroup& g = group();
    // The half-width has to reach the parked slot, so that every resting place has a point on the
    // ellipse.
    ASSERT_GE(g.eclipseA, PlayGroup::PARKED_X);
    // An ellipse height usually comes from a square root, which is not a number once x lies
    // outside the half-width. The 1100 goes beyond the parked slot to try that range.
    for (float x : {0.0f, 265.0f, -265.0f, 530.0f, -530.0f, 795.0f, -795.0f, 1100.0f}) {
        const float y = g.CalculateYFromX(x);
        EXPECT_TRUE(std::isfinite(y)) << x;
        EXPECT_GE(y, 0.0f) << x;
        EXPECT_LE(y, g.eclipseB) << x;
    }
    EXPECT_FLOAT_EQ(g.CalculateYFromX(0), 0);
    EXPECT_LT(g.CalculateYFromX(265), g.CalculateYFromX(530));
}

TEST_F(CarouselTest, SideCardsIgnorePresses) {
    PlayGroup& g = group();
    Tap(&g.buttons[g.rightIndex]->gameObject());
    // This is as long as the other tests give a started transition to finish, so a wrong start
    // would show as a changed scene.
    tw.RunSeconds(1.5);
    EXPECT_FALSE(g.playBtnClicked);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Home");
}

}  // namespace
}  // namespace marblix::screentest
