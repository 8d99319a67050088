#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/content.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "support/test_world.hpp"

using testsupport::TestWorld;

namespace {

// A missing object and an object without a text both give "(none)", so a failed comparison prints
// a readable value and no null is followed.
std::string TextOf(engine::World& w, const char* name) {
    auto* o = w.FindByName(name);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "(none)";
}

// Quitting is not tried here: it ends the whole test process's frame loops.
TEST(NoticeScene, SaysWhyAndOffersToPlayOnOnlyWhereNothingKeptIsAtRisk) {
    // Each pass builds its own world, so a scene change in one cannot carry over into the next.
    for (bool canPlay : {false, true}) {
        SCOPED_TRACE(canPlay);
        TestWorld tw;
        marblix::RegisterContent();
        marblix::SetBootTarget("Cells");
        marblix::SetStartupNotice("CANNOT SAVE", "The data folder /x cannot be written.", canPlay);
        tw.LoadScene("Notice");
        tw.RunSeconds(0.5);
        EXPECT_EQ(TextOf(tw.world(), "Message"), "The data folder /x cannot be written.");
        EXPECT_NE(TextOf(tw.world(), "Countdown").find("Closes by itself in"), std::string::npos);
        EXPECT_NE(tw.world().FindByName("QuitBtn"), nullptr);
        EXPECT_EQ(tw.world().FindByName("PlayBtn") != nullptr, canPlay);

        tw.PressKey(engine::Key::Return);  // plays on only where offered
        // The scene change is looked for a few frames after the key press, not at once.
        tw.Step(3);
        EXPECT_EQ(marblix::StartupNoticeChosePlay(), canPlay);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), canPlay ? "Cells" : "Notice");
    }
}

TEST(NoticeScene, PlayAnywayButtonGoesOnToTheChosenScene) {
    TestWorld tw;
    marblix::RegisterContent();
    marblix::SetBootTarget("Cells");
    marblix::SetStartupNotice("CANNOT SAVE", "text", true);
    tw.LoadScene("Notice");
    tw.RunSeconds(0.5);
    tw.TapScreen(tw.WidgetCentre("PlayBtn"));
    tw.Step(3);
    EXPECT_TRUE(marblix::StartupNoticeChosePlay());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Cells");
}

// Left alone in a window, the loop sleeps until something asks for a frame: the countdown asks for
// the frame of each next second, so the notice counts down and closes without any input.
TEST(NoticeScene, UntouchedItStillAsksForTheFrameOfEachNextSecond) {
    TestWorld tw;
    marblix::RegisterContent();
    marblix::SetStartupNotice("ALREADY RUNNING", "Marblix is already running.", false);
    tw.LoadScene("Notice");
    for (double at : {0.5, 3.25, 10.0, 19.5}) {
        tw.RunSeconds(at - engine::Time::unscaledTimeAsDouble());
        const double next = tw.world().SecondsUntilNextFrame();
        EXPECT_GT(next, 0.0) << at;
        EXPECT_LE(next, 1.0) << at;
        EXPECT_EQ(TextOf(tw.world(), "Countdown"),
                  "Closes by itself in " + std::to_string(static_cast<int>(std::ceil(20.0 - at))) + " s")
            << at;
    }
}

}  // namespace
