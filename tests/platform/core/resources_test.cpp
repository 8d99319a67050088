/*
 * Registers an SVG and a builder function, loads the builder as a template by path, and makes
 * instances from it. The instances share one cached picture, which has to stay as long as one of
 * them shows it and go once none does. Failed loads are checked as well: they log the path and
 * return null.
 */
#include "platform/core/resources.hpp"

#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/svg_library.hpp"
#include "platform/sys/log.hpp"
#include "support/test_world.hpp"

using testsupport::TestWorld;

namespace {
constexpr const char* kDot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle cx="4" cy="4" r="4"/></svg>)";

// Builds the tree for one instance under the given parent. The sprite on the root is what ties an
// instance to the cached picture.
engine::GameObject* BuildProbe(engine::World& w, engine::GameObject* parent) {
    auto* root = w.CreateObject("Probe", parent);
    w.CreateObject("Child", root);
    auto* sr = root->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SvgLibrary::WorldSprite("test_dot", 0.5f, 0.5f, 100);
    return root;
}
}  // namespace

TEST(Resources, LoadInstantiateAndReleaseUnusedPictures) {
    TestWorld tw;
    engine::SvgLibrary::Register("test_dot", kDot);
    engine::Resources::Register("Prefabs/Test/Probe", BuildProbe);

    const engine::Template* t = engine::Resources::Load("Prefabs/Test/Probe");
    ASSERT_NE(t, nullptr);
    auto* a = engine::Resources::Instantiate(t, engine::Vec3(1, 2, 0));
    auto* b = engine::Resources::Instantiate(t);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, a);  // each instance is a fresh tree
    EXPECT_NE(a->Find("Child"), nullptr);
    EXPECT_EQ(a->transform().position(), engine::Vec3(1, 2, 0));
    EXPECT_EQ(engine::SvgLibrary::CachedCount(), 1u);  // both share one rasterised picture

    tw.world().Destroy(a);
    // Destroy only marks the object. The frame removes it together with its sprite, so that the
    // unload can tell which pictures are still in use.
    tw.Step();
    engine::Resources::UnloadUnusedAssets();
    EXPECT_EQ(engine::SvgLibrary::CachedCount(), 1u) << "b still shows it";
    tw.world().Destroy(b);
    tw.Step();
    engine::Resources::UnloadUnusedAssets();
    EXPECT_EQ(engine::SvgLibrary::CachedCount(), 0u);
    // The unload has dropped the loaded template too, so t must not be used from here on.
    EXPECT_EQ(engine::Resources::LoadedCount(), 0u);
}

TEST(Resources, UnknownPathLogsAndGivesNothing) {
    TestWorld tw;
    EXPECT_EQ(engine::Resources::Load("Prefabs/Nope"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Prefabs/Nope"));
    // A null template gives a null instance, so the result of a failed load can be passed straight
    // on.
    EXPECT_EQ(engine::Resources::Instantiate(nullptr), nullptr);
}
