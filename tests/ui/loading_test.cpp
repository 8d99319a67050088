/*
 * Steps a label through one full second of its cycle: no dots, one, three, and none again.
 */
#include "ui/loading.hpp"

#include <gtest/gtest.h>

#include "platform/widgets/text.hpp"
#include "support/test_world.hpp"

TEST(Loading, CyclesItsDotsEveryQuarterSecond) {
    testsupport::TestWorld tw;
    engine::GameObject* o = tw.world().CreateObject("Busy");
    auto* text = o->AddComponent<engine::Text>();
    o->AddComponent<marblix::Loading>();
    tw.Step();
    EXPECT_EQ(text->text, "LOADING");
    tw.RunSeconds(0.25);
    EXPECT_EQ(text->text, "LOADING.");
    // Two quarter seconds at once, passing over the text with two dots.
    tw.RunSeconds(0.5);
    EXPECT_EQ(text->text, "LOADING...");
    tw.RunSeconds(0.25);
    EXPECT_EQ(text->text, "LOADING");
}
