/*
 * Runs a ParticleSystem through frames, Emit and Simulate, and checks how many particles live, how
 * they are drawn and whether a seed reproduces them. The fixture switches off continuous emission,
 * so particles come only from what a test asks for. Counts depend on both the emission cycle and
 * the particle lifetime, which is why tests adjust the two separately.
 */
#include "platform/anim/particle_system.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/headless/null_renderer.hpp"
#include "platform/render/draw_item.hpp"
#include "platform/sys/random.hpp"
#include "support/test_world.hpp"

namespace engine {
namespace {

using testsupport::TestWorld;

// Sets up a single 0.1 s cycle with no rate and particles that live 0.5 s. The world owns the
// object and the component; the pointers only borrow them.
class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        obj = tw.world().CreateObject("Effect");
        ps = obj->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        ps->looping = false;
        ps->duration = 0.1f;
        ps->startLifetime = 0.5f;
        ps->startSpeed = {1, 3};
        ps->startSize = 0.4f;
    }
    TestWorld tw;
    GameObject* obj;
    ParticleSystem* ps;
};

TEST_F(ParticleSystemTest, BurstEmitsItsCountWhenPlaying) {
    ps->bursts = {{0, 30}};
    EXPECT_EQ(ps->particleCount(), 0);
    tw.Step();  // plays on start, the burst is due at once
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 30);
    // A burst happens once per cycle and the system does not loop, so more frames add nothing.
    tw.Step(3);
    EXPECT_EQ(ps->particleCount(), 30);
}

// One cycle of 1 s at 30 per second gives 30. Running for 2 s shows that emission stops with the
// cycle, and the 5 s lifetime keeps any particle from dying before the count.
TEST_F(ParticleSystemTest, RateEmitsOverTheCycle) {
    ps->duration = 1;
    ps->rateOverTime = 30;
    ps->startLifetime = 5;
    tw.Step();
    tw.RunSeconds(2);
    EXPECT_EQ(ps->particleCount(), 30);
    EXPECT_FALSE(ps->isEmitting());
}

// The limit holds for both ways of emitting: 50 requested gives 20, and a later Emit finds no
// room.
TEST_F(ParticleSystemTest, MaximumCountCapsBurstsAndEmit) {
    ps->maxParticles = 20;
    ps->bursts = {{0, 50}};
    tw.Step();
    EXPECT_EQ(ps->particleCount(), 20);
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ps->bursts = {{0, 12}};
    tw.Step();
    tw.Step(22);  // about 0.38 s old
    EXPECT_EQ(ps->particleCount(), 12);
    // Emission ended after 0.1 s, but the system counts as playing while particles are alive.
    EXPECT_TRUE(ps->isPlaying());
    tw.Step(10);  // about 0.55 s old
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, DrawsColourAndSizeOverLifetime) {
    // Keeps the system from starting by itself, so the one particle from Emit is the only one to
    // draw.
    ps->playOnAwake = false;
    ps->startLifetime = 1;
    ps->startSpeed = 0;
    ps->startSize = 2;
    ps->colorOverLifetime = {{0, Color::White()}, {1, Color(1, 0, 0, 0)}};
    ps->sizeOverLifetime = {{0, 1}, {1, 0}};
    ps->Emit(1);
    // A quarter of the 1 s lifetime, so both gradients are read at 0.25: green and alpha fall from
    // 1 to 0.75.
    ps->Simulate(0.25f);

    NullRenderer renderer(720, 1280);
    DrawList list;
    DrawContext ctx{list, nullptr, renderer, 720, 1280};  // no camera: a world unit is a pixel
    ps->CollectDraw(ctx);
    ASSERT_EQ(list.items().size(), 1u);
    const DrawItem& item = list.items()[0];
    EXPECT_NEAR(item.color.g, 0.75f, 1e-5f);
    EXPECT_NEAR(item.color.a, 0.75f, 1e-5f);
    EXPECT_NEAR(item.corners[1].x - item.corners[0].x, 1.5f, 1e-4f);  // 2 x (1 - 0.25)
}

TEST_F(ParticleSystemTest, SetParticlesRoundTrip) {
    ps->bursts = {{0, 8}};
    tw.Step();
    // Starts empty, so GetParticles has to grow it to hold all 8.
    std::vector<Particle> buffer;
    const int n = ps->GetParticles(buffer);
    ASSERT_EQ(n, 8);
    for (int i = 0; i < n; ++i) {
        buffer[i].startSize = 0.5f;
        buffer[i].position = {static_cast<float>(i), 0, 0};
    }
    // Passing 5 of the 8 replaces the live set, so the count drops to 5 instead of growing.
    ps->SetParticles(buffer, 5);
    std::vector<Particle> back(16);
    EXPECT_EQ(ps->GetParticles(back), 5);
    EXPECT_EQ(back.size(), 16u);  // never shrinks the caller's buffer
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(back[i].position, Vec3(static_cast<float>(i), 0, 0));
        EXPECT_FLOAT_EQ(ps->CurrentSize(back[i]), 0.5f);
        EXPECT_FLOAT_EQ(back[i].remainingLifetime, buffer[i].remainingLifetime);
    }
}

// Builds its own world from the seed and returns copies, as the system dies with the world. The
// ranges make speed, lifetime and rotation depend on random draws.
std::vector<Particle> RunWithSeed(std::uint64_t seed) {
    TestWorld tw(720, 1280, seed);
    auto* ps = tw.world().CreateObject("Effect")->AddComponent<ParticleSystem>();
    ps->rateOverTime = 40;
    ps->bursts = {{0, 10}};
    ps->startSpeed = {1, 4};
    ps->startLifetime = {1, 2};
    ps->startRotation = {0, 360};
    ps->coneAngle = 60;
    ps->radius = 0.5f;
    ps->gravity = {0, -2, 0};
    tw.Step(30);
    std::vector<Particle> out;
    ps->GetParticles(out);
    return out;
}

TEST(ParticleSystemDeterminism, SameSeedSameParticles) {
    const auto a = RunWithSeed(7);
    const auto b = RunWithSeed(7);
    const auto c = RunWithSeed(8);
    ASSERT_EQ(a.size(), b.size());
    // The burst alone gives 10, so more than 10 means the rate also emitted and is part of the
    // comparison.
    ASSERT_GT(a.size(), 10u);
    // If the sizes differ, this is already true and c[i] is never read below, which keeps the
    // index within c.
    bool cDiffers = c.size() != a.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Compared exactly, without tolerance, because equal seeds must repeat the same
        // arithmetic.
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].rotation, b[i].rotation);
        EXPECT_EQ(a[i].remainingLifetime, b[i].remainingLifetime);
        if (!cDiffers && !(a[i].position == c[i].position)) cDiffers = true;
    }
    EXPECT_TRUE(cDiffers);
}

}  // namespace
}  // namespace engine
