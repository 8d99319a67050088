/*
 * Registers small scenes whose builders create a single root, then loads them into bare worlds.
 * LoadScene only queues a known name, and the swap happens when the next frame starts, so each
 * test calls Frame before it looks at the roots. During the swap old roots are destroyed unless
 * marked to stay. The queue and the active name are reached through SceneManager rather than a
 * world, so they must not leak from one world into the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/scene_manager.hpp"
#include "platform/core/world.hpp"
#include "platform/sys/log.hpp"
#include "support/lifecycle_probe.hpp"

using engine::GameObject;
using engine::SceneManager;
using engine::World;
using testsupport::CallLog;
using testsupport::Count;
using testsupport::Frame;
using testsupport::LifecycleProbe;

namespace {
// Scenes of their own, so the game's scenes are untouched. Each builds one root named after it.
void RegisterTestScenes() {
    // The builder runs later, at the load, so it keeps its own copy of the name.
    for (const char* name : {"SceneTest.One", "SceneTest.Two"})
        SceneManager::Register(name, [n = std::string(name)](World& w) { w.CreateObject(n); });
    SceneManager::Alias("SceneTest.Second", "SceneTest.Two");
}
}  // namespace

TEST(SceneManager, ALoadTakesEffectAtTheStartOfTheNextFrame) {
    RegisterTestScenes();
    World w;
    ASSERT_TRUE(SceneManager::LoadScene("SceneTest.One"));
    EXPECT_TRUE(SceneManager::HasPending());
    EXPECT_TRUE(w.roots().empty());  // the rest of this frame runs on the old scene
    Frame(w);
    EXPECT_FALSE(SceneManager::HasPending());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneTest.One");
    ASSERT_EQ(w.roots().size(), 1u);
    EXPECT_EQ(w.roots()[0]->name, "SceneTest.One");
}

TEST(SceneManager, AnUnknownNameIsRefusedWithALogLineAndNothingChanges) {
    RegisterTestScenes();
    World w;
    ASSERT_TRUE(SceneManager::LoadScene("SceneTest.One"));
    Frame(w);
    // A refused name returns false and queues nothing, so the frame below leaves the first scene
    // and its root in place.
    EXPECT_FALSE(SceneManager::LoadScene("SceneTest.Missing"));
    EXPECT_TRUE(engine::Log::Contains("Unknown scene ---> SceneTest.Missing"));
    EXPECT_FALSE(SceneManager::Exists("SceneTest.Missing"));
    Frame(w);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneTest.One");
    EXPECT_EQ(w.roots().size(), 1u);
}

TEST(SceneManager, AnAliasLoadsItsTarget) {
    RegisterTestScenes();
    World w;
    EXPECT_TRUE(SceneManager::Exists("SceneTest.Second"));
    ASSERT_TRUE(SceneManager::LoadScene("SceneTest.Second"));
    Frame(w);
    ASSERT_EQ(w.roots().size(), 1u);
    // The root carries the target's name because the alias leads to the target's builder.
    EXPECT_EQ(w.roots()[0]->name, "SceneTest.Two");
}

TEST(SceneManager, ALoadDestroysTheOldSceneButKeepsWholeHierarchiesMarkedToStay) {
    RegisterTestScenes();
    World w;
    CallLog log;
    GameObject* old = w.CreateObject("old");
    // The probes write object name and callback into the log, for example old:OnDestroy, which the
    // counts below look for.
    old->AddComponent<LifecycleProbe>(log);
    GameObject* keeper = w.CreateObject("keeper");
    GameObject* keptChild = w.CreateObject("keptChild", keeper);
    keptChild->AddComponent<LifecycleProbe>(log);
    w.DontDestroyOnLoad(keptChild);  // marking a child keeps its root and all below it
    Frame(w);
    // Drops what the first frame logged, so the counts below cover only the frame that swaps the
    // scenes.
    log.clear();

    ASSERT_TRUE(SceneManager::LoadScene("SceneTest.One"));
    Frame(w);
    EXPECT_EQ(Count(log, "old:OnDestroy"), 1);
    EXPECT_EQ(Count(log, "keptChild:OnDestroy"), 0);
    EXPECT_EQ(Count(log, "keptChild:Update"), 1);  // it goes on in the new scene's first frame
    ASSERT_EQ(w.roots().size(), 2u);
    // The old root was created first, but with it gone the keeper moves to the front. The new
    // scene's root is built after that and comes second.
    EXPECT_EQ(w.roots()[0]->name, "keeper");
    EXPECT_TRUE(w.roots()[0]->persistent());
    EXPECT_EQ(w.roots()[1]->name, "SceneTest.One");

    // A second load shows that the mark to stay is not used up by the first one.
    ASSERT_TRUE(SceneManager::LoadScene("SceneTest.Two"));
    Frame(w);
    ASSERT_EQ(w.roots().size(), 2u);  // the first scene's root went, the kept one stays again
    EXPECT_EQ(w.roots()[1]->name, "SceneTest.Two");
}

TEST(SceneManager, ANewWorldForgetsALoadQueuedForTheOldOne) {
    RegisterTestScenes();
    {
        // The inner scope ends this world while its load is still queued, before a frame could
        // carry it out.
        World w;
        ASSERT_TRUE(SceneManager::LoadScene("SceneTest.One"));
    }
    World fresh;
    EXPECT_FALSE(SceneManager::HasPending());
    Frame(fresh);
    EXPECT_TRUE(fresh.roots().empty());
    // No scene has been loaded into the new world, so there is no active name, whatever an earlier
    // world had loaded.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
}
