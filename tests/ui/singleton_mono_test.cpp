#include "ui/singleton_mono.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene_manager.hpp"
#include "support/test_world.hpp"

using testsupport::TestWorld;

namespace marblix {
namespace {

struct ProbeManager : SingletonMono<ProbeManager> {
    // Counted per instance, so it tells whether this one object was woken once.
    int awakeCalls = 0;
    void Awake() override { ++awakeCalls; }
};

struct Survivor : engine::Component {
    // Static, so it adds up over all instances and would show a second Keeper being woken. It
    // outlives a test and has to be reset before use.
    static inline int awakes = 0;
    void Awake() override {
        ++awakes;
        // Marked while waking, so the object is already protected before any load can remove it.
        engine::DontDestroyOnLoad(&gameObject());
    }
};

// The object is called "Placed", so the lookup has to find it by its component and not by the name
// Place would give it.
void BuildWithProbe(engine::World& w) { w.CreateObject("Placed")->AddComponent<ProbeManager>(); }
void BuildEmpty(engine::World& w) { w.CreateObject("Nothing"); }

}  // namespace

TEST(SingletonMono, ALookupWithoutOneAnswersNoneAndMakesNothing) {
    TestWorld tw;
    // Compared with the count before the lookup, so the test does not depend on which roots a new
    // world starts with.
    const std::size_t roots = tw.world().roots().size();
    EXPECT_EQ(ProbeManager::instance(), nullptr);
    EXPECT_FALSE(ProbeManager::IsInstanceValid());
    EXPECT_EQ(tw.world().roots().size(), roots);
    EXPECT_EQ(tw.world().FindByName("[@ProbeManager]"), nullptr);
}

TEST(SingletonMono, PlaceMakesANamedObjectOnceAndLookupsFindIt) {
    TestWorld tw;
    ProbeManager& p = ProbeManager::Place(tw.world());
    EXPECT_EQ(p.gameObject().name, "[@ProbeManager]");
    EXPECT_EQ(p.awakeCalls, 1);  // its creation callback ran at once
    EXPECT_EQ(ProbeManager::instance(), &p);
    EXPECT_TRUE(ProbeManager::IsInstanceValid());
    EXPECT_EQ(&ProbeManager::Place(tw.world()), &p) << "a second Place finds the live one";
    EXPECT_EQ(tw.CountObjects("[@ProbeManager]"), 1);
}

TEST(SingletonMono, ADestroyedInstanceCountsAsNone) {
    TestWorld tw;
    ProbeManager& p = ProbeManager::Place(tw.world());
    tw.world().Destroy(&p.gameObject());
    // The instance counts as gone as soon as Destroy is called, and still does after the next
    // step.
    EXPECT_EQ(ProbeManager::instance(), nullptr);
    tw.Step();
    EXPECT_EQ(ProbeManager::instance(), nullptr);
}

TEST(SingletonMono, FindsTheOnePlacedInTheSceneAndTheNewSceneOneAfterALoad) {
    TestWorld tw;
    engine::SceneManager::Register("ProbeA", BuildWithProbe);
    engine::SceneManager::Register("ProbeB", BuildWithProbe);
    tw.LoadScene("ProbeA");
    auto first = ProbeManager::instance();
    EXPECT_EQ(first->gameObject().name, "Placed");
    tw.LoadScene("ProbeB");
    EXPECT_FALSE(ProbeManager::IsInstanceValid());  // the stored one died with its scene
    auto second = ProbeManager::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject().name, "Placed");
    EXPECT_TRUE(ProbeManager::IsInstanceValid());
}

// The lookup's answer says it may be none: read after a check, kept as a handle that empties with
// the manager, and reaching through an empty one stops with the manager's name, never a null read.
TEST(SingletonMono, ALookupAnswersMaybeWhichIsCheckedBeforeUse) {
    TestWorld tw;
    const Maybe<ProbeManager> none = ProbeManager::instance();
    EXPECT_FALSE(none);
    EXPECT_EQ(none.OrNull(), nullptr);
    EXPECT_DEATH((void)none->awakeCalls, "ProbeManager used where there is none");
    ProbeManager& p = ProbeManager::Place(tw.world());
    const Maybe<ProbeManager> found = ProbeManager::instance();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->awakeCalls, 1);
    EXPECT_EQ(&*found, &p);
    const engine::Handle<ProbeManager> kept = ProbeManager::instance();
    EXPECT_EQ(kept.Get(), &p);
    tw.world().Destroy(&p.gameObject());
    tw.Step();
    EXPECT_EQ(kept.Get(), nullptr) << "a kept answer empties when its manager goes";
}

TEST(SceneLoad, PersistentObjectSurvivesLoadsOnceAndTheRestIsReplaced) {
    TestWorld tw;
    engine::SceneManager::Register("Empty", BuildEmpty);
    Survivor::awakes = 0;
    tw.world().CreateObject("Keeper")->AddComponent<Survivor>();
    tw.LoadScene("Empty");
    tw.LoadScene("Empty");
    int keepers = 0, nothings = 0;
    for (const auto& r : tw.world().roots()) {
        // Roots are counted here without a check for destroyed ones, so the first scene's
        // "Nothing" must really have left the list.
        keepers += r->name == "Keeper";
        nothings += r->name == "Nothing";
    }
    EXPECT_EQ(keepers, 1);
    EXPECT_EQ(nothings, 1);
    EXPECT_EQ(Survivor::awakes, 1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Empty");
}

}  // namespace marblix
