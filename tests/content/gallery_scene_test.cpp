/*
 * Opens the gallery in a stepped world, taps two of its buttons at their screen positions and
 * reads the outcome from the components behind them. Content must be registered before the scene
 * can be loaded by name, and the half second of run time lets the dialog reach full opacity before
 * the first tap. Closing is followed through the animator's state and the canvas group's alpha
 * together.
 */
#include <gtest/gtest.h>

#include "content/content.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/anim/particle_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "presentation/audio_manager.hpp"
#include "support/test_world.hpp"

using testsupport::TestWorld;

TEST(GalleryScene, PlayBurstsSparklesAndCloseAnimatesOutAndBackIn) {
    TestWorld tw;
    marblix::RegisterContent();
    tw.LoadScene("Gallery");
    tw.RunSeconds(0.5);
    auto* dialog = tw.world().FindByName("RankingDialog");
    ASSERT_NE(dialog, nullptr);
    auto* group = dialog->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    tw.TapScreen(tw.WidgetCentre("PlayBtn"));
    ASSERT_NE(marblix::AudioManager::instance(), nullptr) << "the scene places its sound";
    EXPECT_TRUE(marblix::AudioManager::instance()->buttonClick->isPlaying());
    EXPECT_GT(tw.world().FindByName("PlayBurst")->GetComponent<engine::ParticleSystem>()->particleCount(), 0);

    tw.TapScreen(tw.WidgetCentre("CloseBtn"));
    auto* anim = dialog->GetComponent<engine::Animator>();
    EXPECT_EQ(anim->currentStateName(), "Close");
    // The fade is sampled near its low point, so a bound is used and not an exact zero. The
    // further second covers the way back to Open.
    tw.RunSeconds(0.3);
    EXPECT_LT(group->alpha, 0.05f);
    tw.RunSeconds(1.0);
    EXPECT_EQ(anim->currentStateName(), "Open");
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}
