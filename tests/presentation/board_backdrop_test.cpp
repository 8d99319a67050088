// The play background and the board's frame: one picture where both are drawn at their own pixel
// size, two pictures on other screen shapes and whenever the board is scaled against the background.
#include "presentation/board_backdrop.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/content_once.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/store/preference_store.hpp"
#include "support/test_world.hpp"

namespace marblix {
namespace {

struct BackdropScreen {
    int width, height;
    bool oneToOne;  // the design's shape: background and frame both drawn at their own size
};

// Loads the real scene at the screen size of the parameter and finds the two pictures whose
// sprites tell how the backdrop is drawn.
class BoardBackdropTest : public ::testing::TestWithParam<BackdropScreen> {
protected:
    // The world takes its size when it is constructed, so the parameter is read here and not in
    // SetUp.
    BoardBackdropTest() : tw(GetParam().width, GetParam().height) {}
    void SetUp() override {
        testsupport::RegisterContentOnce();
        // Written before the scene loads, so whatever reads it during the load finds 0.
        engine::PreferenceStore::Shared().SetInt("TUTORIAL", 0);
        tw.LoadScene("Normal");
        tw.Step(2);
        engine::GameObject* background = tw.world().FindByName("Background");
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use these
        // pointers without checking them again.
        ASSERT_NE(background, nullptr);
        backdrop = background->GetComponent<BoardBackdrop>();
        backgroundPicture = background->GetComponent<engine::SpriteRenderer>();
        engine::GameObject* frame = tw.world().FindByName("Frame");
        ASSERT_NE(frame, nullptr);
        framePicture = frame->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(backdrop && backgroundPicture && framePicture);
    }
    // Checks one of the two states: composed, with the frame inside the background's texture, or
    // split into two pictures.
    void ExpectOnePicture(bool one) {
        EXPECT_EQ(backdrop->composed(), one);
        ASSERT_TRUE(backgroundPicture->sprite && backgroundPicture->sprite->texture);
        const engine::Rect r = backgroundPicture->sprite->rect;
        // In both states the sprite covers its whole texture, so the background is never a cut-out
        // of a larger one.
        EXPECT_EQ(backgroundPicture->sprite->texture->size(), (engine::Vec2{r.w, r.h}));
        // The frame's sprite stays in place even when composed; only its texture is gone, which
        // leaves nothing to draw twice.
        ASSERT_TRUE(framePicture->sprite);
        // Drawn once, either inside the background or on its own.
        EXPECT_EQ(framePicture->sprite->texture == nullptr, one);
    }

    testsupport::TestWorld tw;
    BoardBackdrop* backdrop = nullptr;
    engine::SpriteRenderer* backgroundPicture = nullptr;
    engine::SpriteRenderer* framePicture = nullptr;
};

TEST_P(BoardBackdropTest, TheFrameIsPaintedIntoTheBackgroundOnlyWhereBothAreDrawnAtTheirOwnSize) {
    ExpectOnePicture(GetParam().oneToOne);
}

TEST_P(BoardBackdropTest, ABoardScaledAgainstTheBackgroundIsDrawnOnItsOwnUntilItIsBack) {
    engine::GameObject* grid = tw.world().FindByName("GameGrid");
    ASSERT_NE(grid, nullptr);
    // A copy, not a reference, so the exact starting scale can be put back; a scale that was
    // merely close might not count as own size again.
    const engine::Vec3 scale = grid->transform().localScale;
    grid->transform().localScale = scale * 0.9f;
    // The backdrop is given a frame to notice the new scale before it is checked.
    tw.Step();
    ExpectOnePicture(false);
    grid->transform().localScale = scale;
    tw.Step();
    ExpectOnePicture(GetParam().oneToOne);
}

// The first three screens are 9:16 like the design, at different sizes. 1080 x 2400 is taller
// (9:20) and 600 x 800 is wider (3:4), so these two stay split from the start.
INSTANTIATE_TEST_SUITE_P(Screens, BoardBackdropTest,
                         ::testing::Values(BackdropScreen{450, 800, true}, BackdropScreen{540, 960, true},
                                           BackdropScreen{720, 1280, true}, BackdropScreen{1080, 2400, false},
                                           BackdropScreen{600, 800, false}),
                         [](const auto& info_) {
                             return std::to_string(info_.param.width) + "x" + std::to_string(info_.param.height);
                         });

}  // namespace
}  // namespace marblix
