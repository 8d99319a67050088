/*
 * Loads, duplicates and discards worlds to check that persistent objects and shared managers exist
 * once per world. The scene builder asks for everything again on every load, so the second load is
 * what tests the guards against duplicates. Results are counted over the live roots of the world,
 * and a manager that belongs to its scene is expected to be replaced, not kept.
 */
#include "ui/global_data.hpp"

#include <gtest/gtest.h>

#include "ui/game_manager.hpp"
#include "data/data_manager.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/sys/log.hpp"
#include "support/test_world.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/transition_view.hpp"
#include "ui_probes.hpp"

using testsupport::TestWorld;
using uitest::CountLive;

namespace marblix {
namespace {

struct KeptProbe : engine::Component {};

// A scene that places a persistent object of its own and reaches the shared managers.
void BuildHomeLike(engine::World& w) {
    // Place gives null when an object of this name is already kept, so Keeper is built on the
    // first load only. Without the check the second load would use a null parent.
    if (engine::GameObject* kept = GlobalData::Place(w, "SceneGlobals"))
        w.CreateObject("Keeper", kept)->AddComponent<KeptProbe>();
    w.CreateObject("Screen");
    DataManager::Place(w);
    TransitionView::Place(w);
    GameManager::Place(w);
    DialogManager::Place(w);
}

int RootsNamed(engine::World& w, const std::string& name) {
    int n = 0;
    // A destroyed root can still be in the list, so it is skipped; the condition adds 0 or 1.
    for (const auto& r : w.roots()) n += !r->IsDestroyed() && r->name == name;
    return n;
}

}  // namespace

TEST(GlobalData, PersistentObjectsExistOnceAfterTwoLoadsOfAScene) {
    TestWorld tw;
    engine::SceneManager::Register("HomeLike", BuildHomeLike);
    tw.LoadScene("HomeLike");
    // A handle, not a plain pointer, because it is tested after its target has been destroyed and
    // then reads as false.
    engine::Handle<DialogManager> firstDialogs(DialogManager::instance());
    // Cleared between the loads so that the message counted below can only come from the second
    // one.
    engine::Log::ClearCaptured();
    tw.LoadScene("HomeLike");

    EXPECT_EQ(RootsNamed(tw.world(), "SceneGlobals"), 1);
    EXPECT_EQ(CountLive<KeptProbe>(tw.world()), 1);
    EXPECT_EQ(engine::Log::Count("Object [SceneGlobals] exists. Destroy new one"), 1);
    EXPECT_EQ(CountLive<DataManager>(tw.world()), 1);
    EXPECT_EQ(CountLive<TransitionView>(tw.world()), 1);
    EXPECT_EQ(CountLive<GameManager>(tw.world()), 1);
    EXPECT_EQ(RootsNamed(tw.world(), kGlobalRootName), 1);
    // The scene's own managers are the new scene's.
    EXPECT_EQ(CountLive<DialogManager>(tw.world()), 1);
    EXPECT_FALSE(firstDialogs);  // went with the first scene
    EXPECT_EQ(RootsNamed(tw.world(), "Screen"), 1);
}

TEST(GlobalData, AManagerMadeTwiceKeepsTheFirst) {
    TestWorld tw;
    DataManager* first = &DataManager::Place(tw.world());
    first->playerData->gold = 42;
    engine::GameObject* extra = tw.world().CreateObject("ExtraData");
    extra->AddComponent<DataManager>();
    // The whole extra object goes, not just its component, and it is already marked destroyed when
    // AddComponent returns.
    EXPECT_TRUE(extra->IsDestroyed());
    tw.Step();
    EXPECT_EQ(CountLive<DataManager>(tw.world()), 1);
    EXPECT_EQ(DataManager::instance(), first);
}

TEST(GlobalData, ANewWorldStartsWithoutTheOldWorldsObjects) {
    {
        // The inner block ends the first world before the second is created, so anything still
        // kept afterwards would have leaked across worlds.
        TestWorld tw;
        GlobalRoot();
    }
    TestWorld tw;
    EXPECT_FALSE(GlobalData::IsKept(kGlobalRootName));
    EXPECT_NE(GlobalRoot(), nullptr);
}

}  // namespace marblix
