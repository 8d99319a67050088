/*
 * Checks point queries on 2D colliders, both on a single collider and through Physics2D, which
 * returns the topmost hit or null. Each test builds a small World, places objects by their
 * transforms and probes points just inside and just outside the expected outline. The last one
 * changes which colliders take part and asks again after each change.
 */
#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "platform/physics/collider2d.hpp"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Vec2;
using engine::World;

TEST(Physics2D, ABoxIsHitInsideItsOffsetSizeUnderItsObjectsPlaceAndScale) {
    World w;
    GameObject* obj = w.CreateObject("box");
    obj->transform().localPosition = {10, 10, 0};
    obj->transform().localScale = {2, 2, 1};
    auto* box = obj->AddComponent<BoxCollider2D>();
    box->size = {2, 1};
    box->offset = {1, 0};  // local x 0..2, y -0.5..0.5; in the world x 10..14, y 9..11
    struct Case {
        Vec2 at;
        bool hit;
    };
    // The corners (10, 9) and (14, 11) count as hits, so the edges belong to the box. The point
    // (8, 10) would be hit if the offset were ignored, as the box would then span x 8 to 12.
    for (const Case& c : {Case{{12, 10}, true}, Case{{10, 9}, true}, Case{{14, 11}, true}, Case{{9.9f, 10}, false},
                          Case{{14.1f, 10}, false}, Case{{12, 11.1f}, false}, Case{{8, 10}, false}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.at.x << ", " << c.at.y);
        EXPECT_EQ(box->OverlapPoint(c.at), c.hit);
        EXPECT_EQ(Physics2D::OverlapPoint(c.at), c.hit ? box : nullptr);
    }
}

TEST(Physics2D, ATurnedBoxIsHitWhereItLiesNotWhereItWouldUnturned) {
    World w;
    GameObject* obj = w.CreateObject("bar");
    obj->transform().localRotation = 90;
    auto* box = obj->AddComponent<BoxCollider2D>();
    // Turned by 90 degrees it spans x -0.5 to 0.5 and y -2 to 2, so 1.9 is inside upwards and
    // outside sideways.
    box->size = {4, 1};  // a long bar standing up after the turn
    EXPECT_TRUE(box->OverlapPoint({0, 1.9f}));
    EXPECT_FALSE(box->OverlapPoint({1.9f, 0}));
}

TEST(Physics2D, ACircleIsHitWithinItsRadiusScaledWithItsObject) {
    World w;
    GameObject* obj = w.CreateObject("ball");
    obj->transform().localPosition = {-5, 0, 0};
    obj->transform().localScale = {2, 2, 1};
    auto* circle = obj->AddComponent<CircleCollider2D>();
    circle->radius = 1.5f;  // 3 in the world
    EXPECT_TRUE(circle->OverlapPoint({-5, 0}));
    EXPECT_TRUE(circle->OverlapPoint({-2.1f, 0}));
    // The two diagonal points tell a circle from its bounding square: (2.2, 2.2) from the centre
    // lies inside the square of half-width 3 but outside the circle.
    EXPECT_TRUE(circle->OverlapPoint({-5 + 2.0f, -2.0f}));  // 2.83 from the centre
    EXPECT_FALSE(circle->OverlapPoint({-5 + 2.2f, 2.2f}));  // 3.11
    EXPECT_FALSE(circle->OverlapPoint({-1.9f, 0}));
}

TEST(Physics2D, TheLaterColliderWinsAndSwitchedOffOrGoneOnesAreNotHit) {
    World w;
    GameObject* under = w.CreateObject("under");
    under->tag = "Below";
    auto* below = under->AddComponent<BoxCollider2D>();
    GameObject* over = w.CreateObject("over");
    over->tag = "Tiles";
    GameObject* overChild = w.CreateObject("child", over);
    auto* above = overChild->AddComponent<CircleCollider2D>();

    // Both colliders cover the origin, and the one made later is returned.
    ASSERT_EQ(Physics2D::OverlapPoint({0, 0}), above);
    EXPECT_EQ(above->tag(), "Untagged");  // a collider carries its own object's tag, not its parent's
    overChild->tag = "Tiles";
    EXPECT_EQ(above->tag(), "Tiles");

    above->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), below);
    above->SetEnabled(true);
    // Switching off the parent is enough: the collider sits on the child, whose own state is
    // untouched.
    over->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), below);
    // Switched on again first, so that the next miss is due to Destroy alone.
    over->SetActive(true);
    // Destroying the parent takes the child's collider along, and the query must reflect it at
    // once, with no update in between.
    w.Destroy(over);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), below);
    // Removes just the collider this time; its object stays in the world.
    w.Destroy(below);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}
