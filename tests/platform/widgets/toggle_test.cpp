/*
 * Runs three toggles in one ToggleGroup through real taps and checks which is on, whose graphic
 * shows and what the listeners hear. SetUp builds the tabs and passes one frame; the tests then
 * act through Tap and read the shared event list, which records index and new state in the order
 * of the calls. Tests that compare events clear the list first, so nothing reported during the
 * setup counts.
 */
#include "platform/widgets/toggle.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/widgets/image.hpp"
#include "platform/widgets/toggle_group.hpp"
#include "widget_fixture.hpp"

namespace engine {
namespace {

class ToggleGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* canvas = tw.MakeCanvas("Canvas");
        group = canvas->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // Tabs are 180 wide at a spacing of 200, so they never overlap and a tap meets one at
            // most.
            auto* bg = tw.Add<Image>(canvas, "Tab" + std::to_string(i), {100.0f + 200.0f * static_cast<float>(i), 100},
                                     {180, 80});
            auto* lit = tw.Add<Image>(&bg->gameObject(), "Lit", {0, 0}, {180, 80});
            auto* t = bg->gameObject().AddComponent<Toggle>();
            t->graphic = lit;
            t->SetGroup(group);
            t->onValueChanged.AddListener([this, i](bool on) { events.emplace_back(i, on); });
            toggles.push_back(t);
        }
        tw.Step();
    }
    // The middle of tab i: 100 + 90 across and 100 + 40 up, so tab 2 is tapped at (590, 140).
    void Tap(int i) { tw.TapScreen({190.0f + 200.0f * static_cast<float>(i), 140}); }

    widgettest::WidgetWorld tw;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::pair<int, bool>> events;
};

TEST_F(ToggleGroupTest, StartsWithTheFirstOnAndItsGraphicShown) {
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_TRUE(toggles[0]->graphic->enabled());
    EXPECT_FALSE(toggles[2]->graphic->enabled());
}

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOldOneOffFirst) {
    events.clear();
    Tap(2);
    // The order is part of the check: a listener hears the old toggle go off before the new one
    // comes on.
    std::vector<std::pair<int, bool>> want{{0, false}, {2, true}};
    EXPECT_EQ(events, want);
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);
    EXPECT_TRUE(toggles[2]->graphic->enabled());
    EXPECT_FALSE(toggles[0]->graphic->enabled());
}

TEST_F(ToggleGroupTest, TheLastOneOnCannotBeSwitchedOffUnlessAllowed) {
    events.clear();
    Tap(0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(toggles[0]->isOn());

    // Setting the flag on the live group is enough: the same tap that was just refused now
    // switches the toggle off.
    group->allowSwitchOff = true;
    Tap(0);
    std::vector<std::pair<int, bool>> want{{0, false}};
    EXPECT_EQ(events, want);
    EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
}  // namespace engine
