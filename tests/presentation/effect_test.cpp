/*
 * Checks how long short-lived effect objects last and what they do to the particles or text they
 * carry. Each test builds its object by hand in an empty world, lets frames or seconds pass, and
 * watches the object through a Handle, which turns false once the object is destroyed, where a
 * plain pointer would dangle.
 */
#include "presentation/effect.hpp"

#include <gtest/gtest.h>

#include "platform/anim/particle_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/text_mesh.hpp"
#include "presentation/effect_destruction.hpp"
#include "presentation/floating_score.hpp"
#include "support/test_world.hpp"

namespace marblix {
namespace {

using testsupport::TestWorld;

// The lifetime is counted in frames here: still there after 95, gone by 105.
TEST(Effect, LivesAHundredFramesForADestroyTimeOfOne) {
    TestWorld tw;
    engine::GameObject* obj = tw.world().CreateObject("Fx");
    obj->AddComponent<engine::ParticleSystem>();
    obj->AddComponent<Effect>()->destroyTime = 1;
    engine::Handle<engine::GameObject> h(obj);
    tw.Step(95);
    EXPECT_TRUE(h);
    tw.Step(10);
    EXPECT_FALSE(h);
}

TEST(Effect, ParticlesFollowTheObjectsScale) {
    TestWorld tw;
    engine::GameObject* obj = tw.world().CreateObject("Fx");
    obj->transform().localScale = {0.5f, 0.5f, 0.5f};
    auto* ps = obj->AddComponent<engine::ParticleSystem>();
    ps->rateOverTime = 60;
    ps->randomSeed = 7;
    auto* fx = obj->AddComponent<Effect>();
    fx->destroyTime = 5;
    // The object's scale of 0.5 halves this to a start speed of 1, just as it brings the
    // particles' start size to 0.5.
    fx->m_StartSpeed = 2;
    tw.Step(10);
    // Without a particle the loop below would check nothing and pass.
    ASSERT_GT(ps->particleCount(), 0);
    for (const engine::Particle& p : ps->particles()) EXPECT_FLOAT_EQ(p.startSize, 0.5f);
    EXPECT_FLOAT_EQ(ps->startSpeed.min, 1.0f);
    EXPECT_EQ(ps->sortingLayerName(), "ItemsEffect");
    EXPECT_EQ(ps->sortingOrder, 10);
}

TEST(EffectDestruction, DestroysItsObjectAfterItsTime) {
    TestWorld tw;
    engine::GameObject* obj = tw.world().CreateObject("Strike");
    // This time is in seconds: the object is there at 0.45 and gone by 0.55.
    obj->AddComponent<EffectDestruction>()->time = 0.5f;
    engine::Handle<engine::GameObject> h(obj);
    tw.RunSeconds(0.45);
    EXPECT_TRUE(h);
    tw.RunSeconds(0.1);
    EXPECT_FALSE(h);
}

TEST(FloatingScore, ShowsThePointsInTheBallsColourAndFadesInItsLastThird) {
    TestWorld tw;
    engine::GameObject* root = tw.world().CreateObject("FloatingScore");
    auto* text = tw.world().CreateObject("FloatingText", root)->AddComponent<engine::TextMesh>();
    auto* fs = root->AddComponent<FloatingScore>();
    // Set before Initialize, which writes the points, colour and sorting order into it.
    fs->text = text;
    fs->Initialize(15, ItemColor::Purple);
    EXPECT_EQ(text->text, "15");
    // Compared on the 0 to 255 scale; half a step of tolerance absorbs the rounding of the float
    // channels.
    EXPECT_NEAR(text->color.r * 255, 196, 0.5);
    EXPECT_NEAR(text->color.g * 255, 67, 0.5);
    EXPECT_NEAR(text->color.b * 255, 237, 0.5);
    EXPECT_EQ(text->sortingOrder, 11);
    engine::Handle<engine::GameObject> h(root);
    tw.RunSeconds(0.95);
    EXPECT_FLOAT_EQ(text->color.a, 1.0f) << "no fading before 1 s";
    EXPECT_GT(root->transform().position().y, 0.3f) << "it rises";
    // Now at 1.15 s, inside the fade; the next wait ends at 1.65 s, after the flight.
    tw.RunSeconds(0.2);
    EXPECT_LT(text->color.a, 1.0f);
    tw.RunSeconds(0.5);
    EXPECT_FALSE(h) << "gone at the end of its flight";
}

}  // namespace
}  // namespace marblix
