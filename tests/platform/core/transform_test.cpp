/*
 * Checks how local position, rotation and scale combine down a chain of parents, and how world
 * places are turned back into local ones. A point is scaled, then turned, then shifted at each
 * level, from the child up to the root. The inverse and SetPosition undo this in the opposite
 * order. Parent and child access through a transform must agree with the object that owns it.
 */
#include <gtest/gtest.h>

#include "platform/core/world.hpp"

using engine::GameObject;
using engine::Vec3;
using engine::World;

namespace {
// Compares each axis with a small tolerance, because turning a point through sine and cosine
// leaves rounding errors.
void ExpectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}
}  // namespace

TEST(Transform, ChildPlacesComposeScaleRotationAndOffsetOfEveryAncestor) {
    World w;
    GameObject* grand = w.CreateObject("grand");
    grand->transform().localPosition = {10, 0, 1};
    grand->transform().localRotation = 90;  // counter-clockwise
    grand->transform().localScale = {2, 2, 1};
    GameObject* parent = w.CreateObject("parent", grand);
    parent->transform().localPosition = {1, 0, 2};
    GameObject* child = w.CreateObject("child", parent);
    child->transform().localPosition = {0, 1, 0};
    child->transform().localScale = {3, 1, 1};

    // (1, 0) under a quarter turn and a scale of 2 is (0, 2); then (0, 1) turns to (-1, 0), scaled (-2, 0).
    ExpectNear(parent->transform().position(), {10, 2, 3});
    ExpectNear(child->transform().position(), {8, 2, 3});
    // Scales multiply along the chain: 2 * 1 * 3 = 6 on x and 2 * 1 * 1 = 2 on y.
    ExpectNear(child->transform().lossyScale(), {6, 2, 1});
    // One unit on x grows to 3 by the child and to 6 by the grandparent, and the quarter turn
    // sends it up: 2 + 6 = 8 on y.
    ExpectNear(child->transform().TransformPoint({1, 0, 0}), {8, 8, 3});  // child x (scaled 3) points up
}

TEST(Transform, InverseTransformPointUndoesTransformPoint) {
    World w;
    GameObject* p = w.CreateObject("p");
    p->transform().localPosition = {-3, 7, 0};
    p->transform().localRotation = 30;
    // The uneven scale, with a turn on both levels, makes the order of undoing matter. Equal
    // factors would hide a mistake there.
    p->transform().localScale = {1.5f, 0.5f, 1};
    GameObject* c = w.CreateObject("c", p);
    c->transform().localRotation = -75;
    c->transform().localPosition = {2, 2, 0};
    for (Vec3 v : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{-4, 9, 0}})
        ExpectNear(c->transform().InverseTransformPoint(c->transform().TransformPoint(v)), v);
}

TEST(Transform, SetPositionPlacesInTheWorldWhateverTheParent) {
    World w;
    GameObject* p = w.CreateObject("p");
    p->transform().localPosition = {5, 5, 0};
    p->transform().localRotation = 180;
    p->transform().localScale = {2, 2, 1};
    GameObject* c = w.CreateObject("c", p);
    c->transform().SetPosition({1, 3, 0});
    ExpectNear(c->transform().position(), {1, 3, 0});
    ExpectNear(c->transform().localPosition, {2, 1, 0});  // (-4, -2) from the parent, turned and halved

    GameObject* root = w.CreateObject("root");
    // Without a parent there is nothing to convert, so the local place equals the world place on
    // all three axes.
    root->transform().SetPosition({4, 4, 4});
    ExpectNear(root->transform().localPosition, {4, 4, 4});
}

TEST(Transform, ParentChildrenAndReparentingGoThroughTheOwner) {
    World w;
    GameObject* a = w.CreateObject("a");
    GameObject* b = w.CreateObject("b");
    b->transform().localPosition = {3, 0, 0};
    EXPECT_EQ(a->transform().parent(), nullptr);
    // With false the local position is left as it is, here (3, 0, 0).
    b->transform().SetParent(&a->transform(), false);
    EXPECT_EQ(b->transform().parent(), &a->transform());
    EXPECT_EQ(a->transform().childCount(), 1);
    // Compares addresses: the transform handed out must be the child's own, not a copy.
    EXPECT_EQ(a->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetChild(1), nullptr);
    ExpectNear(b->transform().localPosition, {3, 0, 0});
}
