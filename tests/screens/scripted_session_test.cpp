// A scripted session on a screen that is not the design size: the script's design pixels reach the
// Home screen's widgets, its keys reach the game, and its time is the game's clock.
#include <cmath>
#include <string>

#include "platform/script/script_player.hpp"
#include "platform/widgets/canvas.hpp"
#include "screens_fixture.hpp"

namespace marblix::screentest {
namespace {

class ScriptedSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureContent();
        engine::Time::SetTimeScale(1);
        tw.LoadScene("Home");
        tw.Step(2);
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }

    // Where a widget's centre is in design pixels (720 x 1280, origin top-left) on this screen.
    engine::Vec2 DesignCentre(engine::GameObject* obj) {
        engine::Rect r = obj->GetComponent<engine::RectTransform>()->ScreenRect();
        float s = engine::Canvas::ScaleFor(kWidth, kHeight);
        return {360 + (r.x + r.w / 2 - kWidth / 2.0f) / s, 640 - (r.y + r.h / 2 - kHeight / 2.0f) / s};
    }
    int Play(const std::string& text) {
        engine::ScriptError err;
        auto script = engine::ParseInputScript(text, &err);
        EXPECT_TRUE(script) << err.line << ": " << err.message;
        engine::ScriptPlayer player(std::move(*script));
        return tw.PlayScript(player);
    }

    static constexpr int kWidth = 1080, kHeight = 2400;
    testsupport::TestWorld tw{kWidth, kHeight};
    testsupport::AdsSettingsReset ads;
};

TEST_F(ScriptedSessionTest, ATapInDesignPixelsStartsTheFrontMode) {
    PlayGroup& group = *tw.world().FindObjectOfType<PlayGroup>();
    engine::Vec2 card = DesignCentre(&group.buttons[group.centerIndex]->gameObject());
    const std::string tap = "tap " + std::to_string(std::lround(card.x)) + " " + std::to_string(std::lround(card.y));
    EXPECT_EQ(Play("wait 0.5\n" + tap + "\nwait 2\n"), 30 + 2 + 120);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Normal");
}

TEST_F(ScriptedSessionTest, KeysReachTheGameAndQuitStopsTheScript) {
    EXPECT_EQ(Play("key Escape\nwait 0.5\nquit\nkey Escape\n"), 2 + 30);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::QuitConfirm);
}

TEST_F(ScriptedSessionTest, WaitsRunOnTheGameClockWhilePaused) {
    engine::Time::SetTimeScale(0);  // a dialog that stops play does not stop the script
    EXPECT_EQ(Play("wait 1"), 60);
}

}  // namespace
}  // namespace marblix::screentest
