#include <gtest/gtest.h>

#include "content/content.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/particle_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/test_world.hpp"

using testsupport::TestWorld;

namespace {
engine::Vec2 CentreOf(engine::World& w, const char* name) {
    auto* o = w.FindByName(name);
    EXPECT_NE(o, nullptr) << name;
    engine::Rect r = o->GetComponent<engine::RectTransform>()->ScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}
}  // namespace

TEST(GalleryScene, PlayBurstsSparklesAndCloseAnimatesOutAndBackIn) {
    TestWorld tw;
    marblix::RegisterContent();
    tw.LoadScene("Gallery");
    tw.RunSeconds(0.5);
    auto* dialog = tw.world().FindByName("RankingDialog");
    ASSERT_NE(dialog, nullptr);
    auto* group = dialog->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    tw.TapScreen(CentreOf(tw.world(), "PlayBtn"));
    EXPECT_GT(tw.world().FindByName("PlayBurst")->GetComponent<engine::ParticleSystem>()->particleCount(), 0);

    tw.TapScreen(CentreOf(tw.world(), "CloseBtn"));
    auto* anim = dialog->GetComponent<engine::Animator>();
    EXPECT_EQ(anim->currentStateName(), "Close");
    tw.RunSeconds(0.3);
    EXPECT_LT(group->alpha, 0.05f);
    tw.RunSeconds(1.0);
    EXPECT_EQ(anim->currentStateName(), "Open");
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}
