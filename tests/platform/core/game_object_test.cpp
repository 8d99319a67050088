/*
 * Builds small object trees in a bare World and checks lookups by path, name and component type,
 * active state, reparenting, sibling order and life tokens. No test here runs a frame, so each
 * expectation covers what must hold right after the call, before destroyed objects are swept away.
 * Lookups walk the tree in sibling order, which is why the order of creation decides which match
 * comes first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.hpp"

using engine::GameObject;
using engine::World;

namespace {
struct Marker : engine::Component {
    int id = 0;
    explicit Marker(int id_ = 0) : id(id_) {}
};
// Not added to an object in these tests, so a lookup for it must come back null even where a
// Marker exists.
struct Other : engine::Component {};

// Lists names in child order, so one comparison checks both who the children are and how they are
// ordered.
std::vector<std::string> ChildNames(const GameObject* o) {
    std::vector<std::string> out;
    for (const auto& c : o->children()) out.push_back(c->name);
    return out;
}
}  // namespace

TEST(GameObject, FindFollowsAPathOfNamesAndSkipsDestroyedChildren) {
    World w;
    GameObject* root = w.CreateObject("root");
    GameObject* a = w.CreateObject("a", root);
    GameObject* b = w.CreateObject("b", a);
    GameObject* c = w.CreateObject("c", b);
    EXPECT_EQ(root->Find("a/b/c"), c);
    EXPECT_EQ(root->Find("a/b"), b);
    // The first step matches, but a path that breaks off partway gives null, not the last object
    // reached.
    EXPECT_EQ(root->Find("a/x"), nullptr);
    EXPECT_EQ(root->Find("b"), nullptr);  // not a direct child
    EXPECT_EQ(&root->transform().Find("a/b")->gameObject(), b);

    // Two siblings may share a name. The twin comes second, so it can answer only if the lookup
    // passes over the destroyed first one.
    GameObject* twin = w.CreateObject("a", root);
    w.Destroy(a);
    EXPECT_EQ(root->Find("a"), twin);  // the destroyed one no longer answers, even before the sweep
}

TEST(GameObject, ComponentLookupsSkipDestroyedComponentsAndInactiveObjectsUnlessAsked) {
    World w;
    GameObject* root = w.CreateObject("root");
    GameObject* hidden = w.CreateObject("hidden", root);
    // The hidden Marker comes first in tree order, so a search that includes inactive objects must
    // return it, and a plain search must step past it.
    auto* inHidden = hidden->AddComponent<Marker>(1);
    GameObject* shown = w.CreateObject("shown", root);
    auto* inShown = shown->AddComponent<Marker>(2);
    hidden->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Marker>(), inShown);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), inHidden);
    // GetComponent looks at the object itself only. Both Markers sit on children, so the root has
    // none.
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(shown->GetComponent<Other>(), nullptr);

    std::vector<Marker*> all;
    root->GetComponentsInChildren(all, true);
    EXPECT_EQ(all, (std::vector<Marker*>{inHidden, inShown}));
    // Emptied so that the next comparison sees only what the second call adds.
    all.clear();
    root->GetComponentsInChildren(all);
    EXPECT_EQ(all, (std::vector<Marker*>{inShown}));

    // This leaves only the Marker on the inactive object, so the plain search finds nothing while
    // the one including inactive objects still succeeds.
    w.Destroy(inShown);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(w.FindObjectOfType<Marker>(true), inHidden);
}

TEST(GameObject, ActiveInHierarchyNeedsEveryAncestorOn) {
    World w;
    GameObject* a = w.CreateObject("a");
    GameObject* b = w.CreateObject("b", a);
    GameObject* c = w.CreateObject("c", b);
    b->SetActive(false);
    // The object's own flag was not touched. Only the combined state changes when an ancestor is
    // switched off.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(w.FindByName("c"), nullptr);  // by name only among the active
    b->SetActive(true);
    EXPECT_EQ(w.FindByName("c"), c);
}

TEST(GameObject, SetParentKeepsTheWorldPlaceOrTheLocalOneAsAsked) {
    World w;
    GameObject* holder = w.CreateObject("holder");
    holder->transform().localPosition = {10, 20, 0};
    // The scale of 2 makes local and world distances differ, so keeping the wrong one of the two
    // would show.
    holder->transform().localScale = {2, 2, 1};
    GameObject* kept = w.CreateObject("kept");
    kept->transform().localPosition = {14, 20, 0};
    GameObject* moved = w.CreateObject("moved");
    moved->transform().localPosition = {1, 1, 0};

    kept->SetParent(holder);
    EXPECT_EQ(kept->parent(), holder);
    EXPECT_NEAR(kept->transform().position().x, 14, 1e-4);
    EXPECT_NEAR(kept->transform().localPosition.x, 2, 1e-4);  // 4 world units under a scale of 2
    // To keep a world scale of 1 under a parent scaled by 2, the local scale has to become 0.5.
    EXPECT_NEAR(kept->transform().lossyScale().x, 1, 1e-4);

    moved->SetParent(holder, false);
    // With false the local (1, 1) stays and is read in the holder's space: 10 + 1 * 2 = 12 and 20
    // + 1 * 2 = 22.
    EXPECT_NEAR(moved->transform().position().x, 12, 1e-4);
    EXPECT_NEAR(moved->transform().position().y, 22, 1e-4);

    kept->SetParent(nullptr);  // back to a root, still where it was
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_NEAR(kept->transform().position().x, 14, 1e-4);
    // The holder and the kept object are roots. The moved one left the root list when it got a
    // parent.
    EXPECT_EQ(w.roots().size(), 2u);
    EXPECT_EQ(ChildNames(holder), (std::vector<std::string>{"moved"}));
}

TEST(GameObject, SiblingOrderCanBeChangedAndClamped) {
    World w;
    GameObject* p = w.CreateObject("p");
    for (const char* n : {"a", "b", "c"}) w.CreateObject(n, p);
    GameObject* a = p->GetChild(0);
    // An index past the end is clamped to the last place, here 2 of three children.
    a->SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(a->SiblingIndex(), 2);
    p->GetChild(2)->transform().SetAsFirstSibling();
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"a", "b", "c"}));
    p->GetChild(0)->transform().SetAsLastSibling();
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"b", "c", "a"}));
    // An index outside the children, too large or negative, gives null.
    EXPECT_EQ(p->GetChild(3), nullptr);
    EXPECT_EQ(p->GetChild(-1), nullptr);
    EXPECT_EQ(p->childCount(), 3);
}

TEST(GameObject, DestroyingAnObjectEndsItsLifeTokenAndItsComponentsTokens) {
    World w;
    GameObject* obj = w.CreateObject("obj");
    auto* m = obj->AddComponent<Marker>();
    // The tokens are taken before the destroy, because they are how a holder learns of it later
    // without touching the object itself.
    engine::LifeRef objLife = obj->Life(), compLife = m->Life();
    w.Destroy(obj);
    EXPECT_FALSE(objLife->alive);
    EXPECT_FALSE(compLife->alive);
    // The component can still be read here because no frame has run to remove it. It is only
    // marked as destroyed.
    EXPECT_TRUE(m->IsDestroyed());
}

// The world keeps its answer between structural changes; each kind of change must be seen at once.
TEST(GameObject, FindObjectOfTypeFollowsEveryChangeOfTheWorld) {
    World w;
    GameObject* first = w.CreateObject("first");
    auto* a = first->AddComponent<Marker>(1);
    GameObject* second = w.CreateObject("second");
    auto* b = second->AddComponent<Marker>(2);
    // This first search fills the kept answer, so the searches below would return a stale one if a
    // change failed to reset it.
    ASSERT_EQ(w.FindObjectOfType<Marker>(), a);

    first->SetActive(false);
    EXPECT_EQ(w.FindObjectOfType<Marker>(), b) << "deactivated";
    EXPECT_EQ(w.FindObjectOfType<Marker>(true), a) << "inactive ones, when asked";
    first->SetActive(true);
    EXPECT_EQ(w.FindObjectOfType<Marker>(), a) << "activated";
    a->SetEnabled(false);
    EXPECT_EQ(w.FindObjectOfType<Marker>(), a) << "a disabled one is still there";
    a->SetEnabled(true);
    // Roots have a sibling order too. Moving the second object to index 0 puts its Marker ahead of
    // the first one's.
    second->SetSiblingIndex(0);
    EXPECT_EQ(w.FindObjectOfType<Marker>(), b) << "reordered";
    // An object's own components come before those of its children, so the new parent's Marker is
    // first again.
    second->SetParent(first);
    EXPECT_EQ(w.FindObjectOfType<Marker>(), a) << "moved under another";
    w.Destroy(a);
    EXPECT_EQ(w.FindObjectOfType<Marker>(), b) << "component destroyed";
    // The object now sits under the first one. Destroying it takes its Marker along, and the first
    // one's was destroyed above, so none is left.
    w.Destroy(second);
    EXPECT_EQ(w.FindObjectOfType<Marker>(), nullptr) << "object destroyed";
    auto* c = w.CreateObject("third")->AddComponent<Marker>(3);
    EXPECT_EQ(w.FindObjectOfType<Marker>(), c) << "added";
    EXPECT_EQ(w.FindObjectOfType<Other>(), nullptr);
}
