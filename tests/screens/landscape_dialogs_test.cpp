// In a window wider than the game (a desktop window in landscape, maximised, a phone on its side) the
// game stands in a 9:16 column, and its dialogs keep the proportions they have on a portrait screen of
// the column's size: the same share of the column's width and height.
#include <algorithm>
#include <string>

#include "platform/widgets/rect_transform.hpp"
#include "screens_fixture.hpp"

namespace marblix::screentest {
namespace {

struct WindowCase {
    const char* name;
    int width, height;
    DialogIndex dialog;
    const char* panel;  // the dialog's body, whose size on screen is compared
};

// The body's size on screen as shares of the game column's width and height, in a window of that size.
engine::Vec2 ShareOfColumn(int width, int height, DialogIndex dialog, const char* panel) {
    testsupport::TestWorld tw(width, height);
    engine::PreferenceStore::Shared().SetInt("TUTORIAL", 0);  // the pause menu belongs to a normal game
    tw.LoadScene("Normal");
    engine::EventSystem::Install(tw.world());
    AdsManager::Place(tw.world());
    tw.RunSeconds(2.0);
    DialogManager::instance()->Show(dialog);
    tw.RunSeconds(1.0);  // the opening animation has ended
    BaseDialog* open = DialogManager::CurrentDialog();
    if (!open) return {};
    engine::GameObject* body = open->gameObject().Find(panel);
    if (!body) return {};
    const engine::Rect r = body->GetComponent<engine::RectTransform>()->ScreenRect();
    const float column = std::min(static_cast<float>(width), static_cast<float>(height) * 720.0f / 1280.0f);
    return {r.w / column, r.h / static_cast<float>(height)};
}

class LandscapeDialogsTest : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override {
        EnsureContent();
        engine::Time::SetTimeScale(1);
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }
    testsupport::AdsSettingsReset ads;
};

TEST_P(LandscapeDialogsTest, KeepThePortraitProportionsOfTheGamesColumn) {
    const WindowCase c = GetParam();
    const engine::Vec2 portrait = ShareOfColumn(720, 1280, c.dialog, c.panel);
    ASSERT_GT(portrait.x, 0.3f) << "no dialog body on the design screen";
    engine::Time::SetTimeScale(1);  // the pause menu stopped game time
    const engine::Vec2 landscape = ShareOfColumn(c.width, c.height, c.dialog, c.panel);
    EXPECT_NEAR(landscape.x, portrait.x, 0.01f) << c.name;
    EXPECT_NEAR(landscape.y, portrait.y, 0.01f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LandscapeDialogsTest,
    ::testing::Values(WindowCase{"PauseMenu1280x720", 1280, 720, DialogIndex::SettingDialog, "Panel"},
                      WindowCase{"PauseMenu1920x1080", 1920, 1080, DialogIndex::SettingDialog, "Panel"},
                      WindowCase{"PauseMenuMaximised", 1920, 1017, DialogIndex::SettingDialog, "Panel"},
                      WindowCase{"Shop1280x720", 1280, 720, DialogIndex::ShopDialog, "Panel"},
                      WindowCase{"PauseMenuOnAPhoneOnItsSide", 2532, 1170, DialogIndex::SettingDialog, "Panel"}),
    [](const ::testing::TestParamInfo<WindowCase>& window) { return std::string(window.param.name); });

}  // namespace
}  // namespace marblix::screentest
