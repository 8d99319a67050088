/*
 * Checks the choice between GPU and software rendering from facts about the machine passed in as
 * plain data, so no display or graphics card is needed. A table of machines is run through
 * ChooseRenderer, which returns the kind, whether GL should still be probed, and a reason. The
 * remaining tests cover what surrounds that choice: recognising a software rasteriser by its GL
 * name, reading a request from text, and listing device nodes under a folder that takes the place
 * of /dev.
 */
#include "platform/backend/renderer_choice.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// A desktop machine on which nobody has asked for a renderer; each case then changes the one fact
// it is about.
RendererFacts Machine(std::vector<std::string> devices) {
    RendererFacts f;
    f.videoDriver = "x11";
    f.gpuDevices = std::move(devices);
    return f;
}

TEST(RendererChoice, FollowsTheMachineUnlessTold) {
    struct Case {
        const char* what;
        RendererFacts facts;
        RendererKind kind;
        // Whether GL is still to be probed after the choice. In this table that is so when Gpu was
        // picked from the machine's facts, and not when it was asked for.
        bool probe;
    };
    // A render node is present in this case and in the gallium, forcedSoft and dummy ones, so
    // Software there must come from the changed fact and not from a missing device.
    RendererFacts softEnv = Machine({"/dev/dri/renderD128"});
    softEnv.libglAlwaysSoftware = "1";
    RendererFacts gallium = Machine({"/dev/dri/card0"});
    gallium.galliumDriver = "llvmpipe";
    RendererFacts forcedGpu = Machine({});
    forcedGpu.request = RendererRequest::Gpu;
    RendererFacts forcedSoft = Machine({"/dev/dri/renderD128"});
    forcedSoft.request = RendererRequest::Software;
    RendererFacts dummy = Machine({"/dev/dri/renderD128"});
    dummy.videoDriver = "dummy";
    RendererFacts unknown = Machine({});
    // An empty list that is not known to be complete differs from a machine without devices: the
    // first gives Gpu with a probe, the second Software.
    unknown.gpuDevicesKnown = false;
    const Case cases[] = {
        {"no GPU device", Machine({}), RendererKind::Software, false},
        {"a render node", Machine({"/dev/dri/renderD128"}), RendererKind::Gpu, true},
        {"LIBGL_ALWAYS_SOFTWARE", softEnv, RendererKind::Software, false},
        {"GALLIUM_DRIVER=llvmpipe", gallium, RendererKind::Software, false},
        {"--renderer gpu without a device", forcedGpu, RendererKind::Gpu, false},
        {"--renderer software with a device", forcedSoft, RendererKind::Software, false},
        {"dummy video driver", dummy, RendererKind::Software, false},
        {"devices unknown", unknown, RendererKind::Gpu, true},
    };
    for (const auto& c : cases) {
        RendererChoice choice = ChooseRenderer(c.facts);
        EXPECT_EQ(choice.kind, c.kind) << c.what;
        EXPECT_EQ(choice.probeGl, c.probe) << c.what;
        // The exact wording is left open here; it must just not be empty.
        EXPECT_FALSE(choice.reason.empty()) << c.what;
    }
}

TEST(RendererChoice, ReasonNamesWhoAsked) {
    RendererFacts f = Machine({"/dev/dri/renderD128"});
    f.request = RendererRequest::Software;
    f.requestedBy = "--renderer";
    EXPECT_EQ(ChooseRenderer(f).reason, "asked for by --renderer");
}

TEST(RendererChoice, RecognisesSoftwareRasterisers) {
    // The name may be followed by version details, so the whole string need not match.
    EXPECT_TRUE(IsSoftwareGlRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(IsSoftwareGlRenderer("softpipe"));
    EXPECT_TRUE(IsSoftwareGlRenderer("Software Rasterizer"));
    EXPECT_FALSE(IsSoftwareGlRenderer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(IsSoftwareGlRenderer("NVIDIA GeForce RTX 3060/PCIe/SSE2"));
}

TEST(RendererChoice, ParsesRequests) {
    RendererRequest r{};
    // The capital letter shows that case does not matter.
    EXPECT_TRUE(ParseRendererRequest("Software", &r));
    EXPECT_EQ(r, RendererRequest::Software);
    EXPECT_TRUE(ParseRendererRequest("gpu", &r));
    EXPECT_EQ(r, RendererRequest::Gpu);
    EXPECT_TRUE(ParseRendererRequest("auto", &r));
    EXPECT_EQ(r, RendererRequest::Auto);
    // An unknown name is reported through the return value; what is left in `r` is not checked.
    EXPECT_FALSE(ParseRendererRequest("vulkan", &r));
}

TEST(RendererChoice, ListsDriDevicesAndNvidiaNodes) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() /
                    ("marblix-dev-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(root / "dri");
    // The last names of each group are there to be left out: by-path, nvidiactl and null are not
    // devices to render on.
    for (const char* n : {"dri/renderD128", "dri/card0", "dri/by-path", "nvidia0", "nvidiactl", "null"})
        std::ofstream(root / n).put('x');
    auto found = ListGpuDevices(root.string());
    // card0 is expected first although renderD128 was created first, so the result must not depend
    // on creation order. Entries are full paths under the given root.
    std::vector<std::string> want = {(root / "dri/card0").string(), (root / "dri/renderD128").string(),
                                     (root / "nvidia0").string()};
    EXPECT_EQ(found, want);
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(ListGpuDevices((root / "missing").string()).empty());
    fs::remove_all(root);
}

}  // namespace
}  // namespace engine
