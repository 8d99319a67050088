// The play screen on phones and tablets: the whole board is on screen, between the HUD's bars.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/base_grid.hpp"
#include "board/base_tile.hpp"
#include "support/content_once.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/test_world.hpp"

namespace marblix {
namespace {

struct Screen {
    int width, height;
};

// Measures the board through the main camera and the HUD bars through their rectangles, both in
// pixels with y upwards, so the two can be compared directly.
class CameraFitTest : public ::testing::TestWithParam<Screen> {
protected:
    CameraFitTest() : tw(GetParam().width, GetParam().height) {}
    void SetUp() override {
        testsupport::RegisterContentOnce();
        engine::PreferenceStore::Shared().SetInt("TUTORIAL", 0);
        tw.LoadScene("Normal");
        // A few frames pass, so the measurements are not taken from a scene that has only just
        // loaded.
        tw.Step(3);
    }
    // The cell's square on screen, in pointer pixels (origin bottom-left).
    static engine::Rect CellOnScreen(int x, int y) {
        engine::Camera* cam = engine::Camera::main();
        const engine::Vec3 c = cam->WorldToScreenPoint(BaseGrid::GetTile({x, y})->transform().position());
        // The distance to a neighbour in the same row gives the cell's width. Column 0 has none on
        // its left and uses column 1, hence the absolute value below. Centres 80 px apart give a
        // half of 40 and a square of 80.
        const engine::Vec3 n =
            cam->WorldToScreenPoint(BaseGrid::GetTile({x == 0 ? 1 : x - 1, y})->transform().position());
        const float half = std::abs(c.x - n.x) / 2;
        return {c.x - half, c.y - half, 2 * half, 2 * half};
    }
    // A bar that is not found gives an empty rectangle, which the height checks in the test turn
    // into a failure.
    engine::Rect Bar(const std::string& name) {
        engine::GameObject* bar = tw.world().FindByName(name);
        return bar ? bar->GetComponent<engine::RectTransform>()->ScreenRect() : engine::Rect{};
    }

    testsupport::TestWorld tw;
};

TEST_P(CameraFitTest, TheWholeBoardLiesOnScreenBetweenTheBars) {
    const Screen s = GetParam();
    const engine::Rect lowLeft = CellOnScreen(0, 0);
    // Opposite corners of the 9 x 9 board; the cells between them lie within the same limits.
    const engine::Rect topRight = CellOnScreen(8, 8);
    const engine::Rect top = Bar("TopBar");
    const engine::Rect bottom = Bar("BottomBar");
    // Without these checks a missing bottom bar would pass unseen, as its upper edge would count
    // as 0.
    ASSERT_GT(top.h, 0);
    ASSERT_GT(bottom.h, 0);
    EXPECT_GE(lowLeft.x, 0);
    EXPECT_LE(topRight.x + topRight.w, s.width);
    // With y upwards, the bottom bar's upper edge is y + h and the top bar's lower edge is plain
    // y.
    EXPECT_GE(lowLeft.y, bottom.y + bottom.h) << "the bottom row runs under the item bar";
    EXPECT_LE(topRight.y + topRight.h, top.y) << "the top row runs under the score bar";
}

// From the tall 1:2 phone to the wide 3:4 tablet, with 9:16 and 3:5 between.
INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTest,
                         ::testing::Values(Screen{720, 1280}, Screen{1080, 2160}, Screen{768, 1280},
                                           Screen{1536, 2048}),
                         [](const auto& info_) {
                             return std::to_string(info_.param.width) + "x" + std::to_string(info_.param.height);
                         });

}  // namespace
}  // namespace marblix
