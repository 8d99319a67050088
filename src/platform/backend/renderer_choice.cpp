/*
 * Picks GPU or software drawing from plain facts, in two stages. ChooseRenderer works before any
 * OpenGL context exists, using the request, the video driver, environment variables and the device
 * list from ListGpuDevices. When it answers GPU with probeGl set, the window backend creates the
 * renderer and passes its OpenGL name to IsSoftwareGlRenderer, which can still turn the choice to
 * software.
 */
#include "platform/backend/renderer_choice.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {
std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
bool Truthy(const std::string& v) { return !v.empty() && v != "0" && Lower(v) != "false"; }
bool NamesSoftwareDriver(const std::string& v) {
    std::string l = Lower(v);
    return l == "llvmpipe" || l == "softpipe" || l == "swrast" || l == "swr" || l == "kms_swrast";
}
}  // namespace

// On an unknown word it returns false and leaves *out untouched.
bool ParseRendererRequest(const std::string& text, RendererRequest* out) {
    std::string t = Lower(text);
    if (t.empty() || t == "auto")
        *out = RendererRequest::Auto;
    else if (t == "gpu" || t == "opengl" || t == "accelerated")
        *out = RendererRequest::Gpu;
    else if (t == "software" || t == "cpu")
        *out = RendererRequest::Software;
    else
        return false;
    return true;
}

RendererChoice ChooseRenderer(const RendererFacts& f) {
    const std::string by = f.requestedBy.empty() ? "request" : f.requestedBy;
    // Explicit requests come first and leave probeGl false, so a forced GPU is kept even if its
    // OpenGL rasterises in software.
    if (f.request == RendererRequest::Software) return {RendererKind::Software, false, "asked for by " + by};
    if (f.request == RendererRequest::Gpu) return {RendererKind::Gpu, false, "asked for by " + by};
    if (f.videoDriver == "dummy" || f.videoDriver == "offscreen")
        return {RendererKind::Software, false, "video driver " + f.videoDriver + " has no GPU"};
    if (Truthy(f.libglAlwaysSoftware))
        return {RendererKind::Software, false, "LIBGL_ALWAYS_SOFTWARE is set: OpenGL would rasterise in software"};
    if (NamesSoftwareDriver(f.galliumDriver))
        return {RendererKind::Software, false, "GALLIUM_DRIVER=" + f.galliumDriver + " is a software rasteriser"};
    if (NamesSoftwareDriver(f.mesaLoaderOverride))
        return {RendererKind::Software, false,
                "MESA_LOADER_DRIVER_OVERRIDE=" + f.mesaLoaderOverride + " is a software rasteriser"};
    // An empty list counts only when devices could be listed. Past this test a known list has an
    // entry, so front() below is valid.
    if (f.gpuDevicesKnown && f.gpuDevices.empty())
        return {RendererKind::Software, false, "no GPU device in /dev: OpenGL would be a software rasteriser"};
    if (f.gpuDevicesKnown) return {RendererKind::Gpu, true, "GPU device " + f.gpuDevices.front()};
    return {RendererKind::Gpu, true, "GPU devices cannot be listed here"};
}

bool IsSoftwareGlRenderer(const std::string& glRenderer) {
    std::string l = Lower(glRenderer);
    // Searched as substrings because the name carries more text, as in "llvmpipe (LLVM 15.0.6, 256
    // bits)".
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe", "swiftshader"})
        if (l.find(name) != std::string::npos) return true;
    return false;
}

std::vector<std::string> ListGpuDevices(const std::string& devRoot) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::error_code ec;
    // With ec, a missing dri directory gives an empty range instead of an exception, and the scan
    // below still runs.
    for (const auto& e : fs::directory_iterator(fs::path(devRoot) / "dri", ec)) {
        std::string n = e.path().filename().string();
        if (n.rfind("renderD", 0) == 0 || n.rfind("card", 0) == 0) out.push_back(e.path().string());
    }
    for (const auto& e : fs::directory_iterator(fs::path(devRoot), ec)) {
        std::string n = e.path().filename().string();
        // Needs a digit after the prefix: nvidia0 is taken, nvidiactl is not.
        if (n.size() > 6 && n.rfind("nvidia", 0) == 0 && std::isdigit(static_cast<unsigned char>(n[6])))
            out.push_back(e.path().string());
    }
    // Directory order is unspecified; sorting keeps the device named in the reason stable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
