#pragma once
// Which way the window draws: through the GPU, or with SDL's software renderer into a plain
// framebuffer. OpenGL on a machine without a GPU is a software rasteriser (llvmpipe) that costs
// a hundred milliseconds to start, tens of megabytes and a thread per core; the plain software
// renderer is cheaper on every count there, so the game picks it whenever it can tell.
#include <string>
#include <vector>

namespace engine {

enum class RendererKind { Gpu, Software };

// What the user asked for: "auto" (default), "gpu" or "software".
enum class RendererRequest { Auto, Gpu, Software };
bool ParseRendererRequest(const std::string& text, RendererRequest* out);

// Facts known before any graphics library is loaded.
struct RendererFacts {
    RendererRequest request = RendererRequest::Auto;
    std::string requestedBy;              // "--renderer", "setting render.driver"
    std::string videoDriver;              // SDL's: "x11", "wayland", "dummy", ...
    std::vector<std::string> gpuDevices;  // /dev/dri/renderD*, /dev/dri/card*, /dev/nvidia*
    bool gpuDevicesKnown = true;          // false where devices cannot be listed (not Linux)
    std::string libglAlwaysSoftware;      // LIBGL_ALWAYS_SOFTWARE
    std::string galliumDriver;            // GALLIUM_DRIVER
    std::string mesaLoaderOverride;       // MESA_LOADER_DRIVER_OVERRIDE
};

struct RendererChoice {
    RendererKind kind = RendererKind::Software;
    bool probeGl = false;  // try OpenGL and keep it only if its renderer is not a software rasteriser
    std::string reason;
};

// Decides from the facts alone; probeGl says the answer depends on the OpenGL renderer's name.
RendererChoice ChooseRenderer(const RendererFacts& facts);

// The OpenGL renderer string names a software rasteriser (llvmpipe, softpipe, swrast, ...).
bool IsSoftwareGlRenderer(const std::string& glRenderer);

// The devices of this machine that a GPU driver would open.
std::vector<std::string> ListGpuDevices(const std::string& devRoot = "/dev");

}  // namespace engine
