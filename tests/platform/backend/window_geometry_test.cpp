// The window's remembered place: its file, fitting it to the displays of today, and the real window
// opening where the last one closed.
#include "platform/backend/window_geometry.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/backend.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

TEST(WindowGeometry, TheFileReadsBackWhatWasWrittenAndNothingElse) {
    // A negative position and a set flag are used because both have to survive being written as
    // text.
    const WindowGeometry g{120, -40, 450, 800, true};
    EXPECT_EQ(ParseWindowGeometry(FormatWindowGeometry(g)), g);
    // In turn: nothing at all, missing keys, a flag that is neither 0 nor 1, a zero width, an
    // unknown key, a key given twice, a number with an exponent, a space after a number, and plain
    // garbage. Each must be refused as a whole, with no partly filled result.
    for (const char* bad :
         {"", "x=1\ny=2\nwidth=3\n", "x=1\ny=2\nwidth=3\nheight=4\nmaximized=2\n",
          "x=1\ny=2\nwidth=0\nheight=4\nmaximized=0\n", "x=1\ny=2\nwidth=3\nheight=4\nmaximized=0\nz=1\n",
          "x=1\nx=2\ny=2\nwidth=3\nheight=4\nmaximized=0\n", "x=1e9\ny=2\nwidth=3\nheight=4\nmaximized=0\n",
          "x=1 \ny=2\nwidth=3\nheight=4\nmaximized=0\n", "garbage"})
        EXPECT_FALSE(ParseWindowGeometry(bad)) << bad;
}

TEST(WindowGeometry, ARememberedPlaceIsFittedToTheDisplaysThereAreNow) {
    const std::vector<Rect> one{{0, 0, 1920, 1040}};
    // The second display begins at x = 1920, right where the first one ends.
    const std::vector<Rect> two{{0, 0, 1920, 1040}, {1920, 0, 1280, 1000}};
    struct Case {
        const char* name;
        WindowGeometry remembered;
        std::vector<Rect> displays;
        WindowGeometry expected;
    };
    // A window is moved just far enough to fit: with the second monitor gone, x becomes 1920 - 450
    // = 1470 and y stays. One that is too tall is cut from 1500 to 1040 and then has to start at y
    // = 0. Without any display there is nothing to fit to, so even x = -5000 is kept. The
    // maximized flag passes through unchanged.
    const Case cases[] = {
        {"on screen: unchanged", {100, 50, 450, 800, false}, one, {100, 50, 450, 800, false}},
        {"second monitor kept", {2000, 100, 450, 800, false}, two, {2000, 100, 450, 800, false}},
        {"second monitor gone", {2000, 100, 450, 800, false}, one, {1470, 100, 450, 800, false}},
        {"hanging off the top left", {-300, -200, 450, 800, true}, one, {0, 0, 450, 800, true}},
        {"taller than the screen", {10, 10, 600, 1500, false}, one, {10, 0, 600, 1040, false}},
        {"smaller than the minimum", {10, 10, 50, 60, false}, one, {10, 10, 240, 320, false}},
        {"no display known", {-5000, 0, 450, 800, false}, {}, {-5000, 0, 450, 800, false}},
    };
    // 240 and 320 are the smallest width and height, which the 50 by 60 window is raised to.
    for (const Case& c : cases) EXPECT_EQ(FitToDisplays(c.remembered, c.displays, 240, 320), c.expected) << c.name;
}

TEST(WindowGeometry, TheWindowOpensWithTheSizeItClosedWith) {
    // The 0 keeps a driver that is already set in the environment, so dummy is just the fallback.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    testsupport::TempFolder folder;
    const auto file = folder.path() / "window";
    ASSERT_TRUE(SaveWindowGeometry(file, {0, 0, 300, 520, false}, nullptr));
    BackendOptions o;
    o.windowStateFile = file.string();
    o.renderer = RendererRequest::Software;
    {
        // The inner block destroys this backend before the file is read again below; the file is
        // written on closing.
        auto backend = MakeSdlBackend();
        std::string error;
        ASSERT_TRUE(backend->Init(o, &error)) << error;
        EXPECT_EQ(backend->pixelWidth(), 300);
        EXPECT_EQ(backend->pixelHeight(), 520);
    }
    // Closing wrote it back; a broken file is no worse than none.
    const std::optional<WindowGeometry> after = LoadWindowGeometry(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->width, 300);
    EXPECT_EQ(after->height, 520);
    // The saved file is overwritten with a width that is not a number, so the second start has no
    // usable geometry.
    std::FILE* f = std::fopen(file.c_str(), "w");
    std::fputs("width=oops\n", f);
    std::fclose(f);
    auto backend = MakeSdlBackend();
    std::string error;
    ASSERT_TRUE(backend->Init(o, &error)) << error;
    // Init has to succeed with a size of its own; which size is not fixed here, just that it is
    // above zero.
    EXPECT_GT(backend->pixelWidth(), 0);
}

}  // namespace
}  // namespace engine
