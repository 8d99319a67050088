// Prismora: Marblix — command line, settings, backend choice, then the frame loop.
#include <sys/resource.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <time.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <iostream>
#include <sstream>
#include <string>

#include "app/app_settings.hpp"
#include "app/data_folder_check.hpp"
#include "marblix_version.hpp"
#include "content/app_icon.hpp"
#include "content/content.hpp"
#include "platform/backend/backend.hpp"
#include "platform/backend/frame_loop.hpp"
#include "platform/backend/sdl/sdl_virtual_pad.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/core/world.hpp"
#include "platform/script/input_script.hpp"
#include "platform/script/script_player.hpp"
#include "platform/net/curl_global.hpp"
#include "platform/net/http.hpp"
#include "platform/net/texture_download.hpp"
#include "platform/widgets/event_system.hpp"
#include "screens/back_key_handler.hpp"
#include "platform/render/art_cache.hpp"
#include "platform/render/render_system.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/data_folder_lock.hpp"
#include "platform/sys/log.hpp"
#include "platform/sys/quit_signals.hpp"
#include "platform/sys/random.hpp"
#include "platform/sys/settings.hpp"

namespace {

// Milliseconds since the kernel started this process (10 ms granularity), or -1.
double MillisSinceProcessStart() {
    std::ifstream in("/proc/self/stat");
    std::string stat;
    std::getline(in, stat);
    auto close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    unsigned long long start = 0;
    for (int i = 3; i <= 22 && rest >> field; ++i)
        if (i == 22) start = std::stoull(field);
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    double nowMs = static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(start) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool ParseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    try {
        std::size_t a = 0, b = 0;
        w = std::stoi(s.substr(0, x), &a);
        h = std::stoi(s.substr(x + 1), &b);
        return a == x && b == s.size() - x - 1 && w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
    } catch (...) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // The few helper threads (loader, audio) allocate little; an arena of their own would keep
    // its touched pages resident for the whole run.
    mallopt(M_ARENA_MAX, 1);
    // Pictures are decoded, converted and painted together in buffers of a screenful that live for a
    // moment. glibc would raise its mmap threshold after the first such buffer is freed and serve the
    // next ones from the heap, where what they leave between live blocks stays resident. A fixed
    // threshold keeps each of them a mapping of its own, given back when freed; it sits above the
    // scratch of scaled copies drawn every frame (up to ~240 KB), which the heap reuses at no cost.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    const auto mainStart = std::chrono::steady_clock::now();
    CLI::App cli{"Prismora: Marblix — a colour-lines puzzle game"};
    bool headless = false, offline = false, stats = false, resume = false;
    long long frames = -1;
    std::string screenshot, dataDir, settingsFile, size, scene, rendererArg, scriptFile, watchFile;
    std::uint64_t seed = 0;
    std::vector<std::string> overrides;
    cli.add_flag("--headless", headless, "Run without a window (fixed 1/60 s clock)");
    cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::PositiveNumber);
    cli.add_option("--screenshot", screenshot, "Write the last frame as a PNG file");
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random generator");
    cli.add_option("--data-dir", dataDir, "Folder of the preference store and device identifier");
    cli.add_option("--settings", settingsFile, "Settings file (key = value lines)")->check(CLI::ExistingFile);
    cli.add_option("--set", overrides, "Override a setting: key=value (repeatable)");
    cli.add_flag("--offline", offline, "Act as if the network were unreachable");
    cli.add_option("--size", size, "Screen size in pixels, WxH (e.g. 1080x2160)");
    cli.add_option("--scene", scene, "Scene to start in");
    cli.add_flag("--resume", resume, "Resume the saved game of the chosen mode");
    cli.add_option("--renderer", rendererArg, "Window renderer: auto, gpu or software");
    cli.add_option("--script", scriptFile, "Play a file of timed input (see the README)");
    cli.add_option("--watch", watchFile, "Watch the game of a replay file (with --scene Normal)")
        ->check(CLI::ExistingFile);
    cli.add_flag("--stats", stats, "At exit, print start-up time, peak memory and the renderer");
    cli.set_version_flag("--version", std::string("marblix ") + MARBLIX_VERSION_TEXT, "Print the version and stop");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }

    // Before the window opens, so that SDL leaves these signals to us (it only takes unhandled ones).
    engine::InstallQuitSignals();

    int w = 0, h = 0;
    bool wantPixels = !screenshot.empty();
    if (!size.empty() && !ParseSize(size, w, h)) {
        std::cerr << "marblix: --size wants WxH in pixels (64..8192), got '" << size << "'\n";
        return 2;
    }

    std::optional<engine::ScriptPlayer> script;
    if (!scriptFile.empty()) {
        engine::ScriptError scriptError;
        auto parsed = engine::LoadInputScript(scriptFile, &scriptError);
        if (!parsed) {
            std::cerr << "marblix: " << scriptFile;
            if (scriptError.line > 0) std::cerr << ":" << scriptError.line;
            std::cerr << ": " << scriptError.message << "\n";
            return 2;
        }
        bool shots = parsed->HasShots();
        script.emplace(std::move(*parsed));
        if (shots) wantPixels = true;
    }

    engine::Settings& settings = engine::Settings::Shared();
    std::string err;
    if (!settings.Load(marblix::DefaultSettings(), settingsFile, overrides, &err)) {
        std::cerr << "marblix: " << err << "\n";
        return 2;
    }
    if (offline) settings.Set("network.offline", "true");
    engine::Device::SetForcedOffline(settings.GetBool("network.offline"));

    engine::Device::SetDataFolder(dataDir.empty() ? engine::Device::DefaultDataFolder() : dataDir);
    engine::DataFolderLock folderLock;
    marblix::DataFolderProblem problem = marblix::OpenDataFolder(engine::Device::dataFolder(), folderLock);
    // The write proof waits on the disk; the window opens meanwhile (nothing below touches the store
    // until it is joined).
    std::future<marblix::DataFolderProblem> writeProof;
#ifdef __EMSCRIPTEN__
    constexpr auto kBesideUs = std::launch::deferred;  // the page has one thread
#else
    constexpr auto kBesideUs = std::launch::async;
#endif
    if (!problem)
        writeProof =
            std::async(kBesideUs, [] { return marblix::ProveDataFolderWritable(engine::Device::dataFolder()); });
    auto reportProblem = [&] {
        if (!problem) return true;
        engine::Log::Error("[DataFolder] Start ---> " + problem.text);
        // Without a window nobody could read a notice or choose to play on: stop here.
        if (!headless) return true;
        std::cerr << "marblix: " << problem.text << "\n";
        return false;
    };
    if (!reportProblem()) return 1;
    if (seedOpt->count() > 0)
        engine::Random::Shared().Seed(seed);
    else
        engine::Random::Shared().Seed(
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));

    marblix::RegisterContent();
    if (scene.empty()) scene = marblix::DefaultSceneName();
    if (!engine::SceneManager::Exists(scene)) {
        std::cerr << "marblix: unknown scene '" << scene << "'\n";
        return 2;
    }

    auto backend = headless ? engine::MakeHeadlessBackend() : engine::MakeSdlBackend();
    engine::BackendOptions bo;
    bo.width = w;
    bo.height = h;
    bo.offscreenPixels = wantPixels;
    bo.title = "Prismora: Marblix";
    bo.gamepads = script && script->usesPad();
    // A size asked for on the command line is a one-off; otherwise the window opens where it was left.
    if (size.empty() && !problem)
        bo.windowStateFile = (std::filesystem::path(engine::Device::dataFolder()) / "window").string();
    const std::string rendererText = rendererArg.empty() ? settings.Get("display.renderer", "auto") : rendererArg;
    if (!engine::ParseRendererRequest(rendererText, &bo.renderer)) {
        std::cerr << "marblix: " << (rendererArg.empty() ? "setting display.renderer" : "--renderer")
                  << " wants auto, gpu or software, got '" << rendererText << "'\n";
        return 2;
    }
    bo.rendererRequestedBy = rendererArg.empty() ? "setting display.renderer" : "--renderer";
    const bool backendUp = backend->Init(bo, &err);
    if (writeProof.valid()) {
        problem = writeProof.get();
        if (!reportProblem()) return 1;
    }
    if (!backendUp) {
        std::cerr << "marblix: " << err << "\n";
        if (!headless) std::cerr << "marblix: without a display, try xvfb-run, or --headless with --screenshot\n";
        return 1;
    }
    // A script's pad commands move a virtual pad, read through SDL as any pad plugged in.
    std::unique_ptr<engine::SdlVirtualPad> virtualPad;
    if (bo.gamepads) {
        virtualPad = engine::SdlVirtualPad::Attach(&err);
        if (!virtualPad) {
            std::cerr << "marblix: " << err << "\n";
            return 1;
        }
        script->padButton = [&virtualPad](engine::PadButton b, bool down) { virtualPad->SetButton(b, down); };
        script->padStick = [&virtualPad](float x, float y) { virtualPad->SetLeftStick(x, y); };
    }
    // libcurl loads once the first frame is up, not beside it.
    if (!headless) engine::PutOffCurl();
    engine::Application::SetOpenUrlEnabled(!headless);
    if (headless)
        engine::AudioDevice::OpenSilent();
    else
        engine::AudioDevice::OpenSdl();
    engine::Renderer::SetCurrent(&backend->renderer());
    // Art rasterised once per screen scale is kept between starts (not for headless runs, which
    // are tests and tools).
    if (!headless) engine::ArtCache::SetFolder(engine::ArtCache::DefaultFolder());

    engine::World world;
    world.screenWidth = backend->pixelWidth();
    world.screenHeight = backend->pixelHeight();
    world.screenDpi = backend->dpi();
    engine::Device::SetDpi(backend->dpi());
    engine::EventSystem::Install(world);
    engine::Http::Install(world);
    // Another game's folder is not touched at all, not even for the player record.
    if (problem.kind != marblix::DataFolderProblem::Kind::InUse) marblix::OnWorldCreated(world);
    marblix::BackKeyHandler::Install(world);
    marblix::ApplyLaunchOptions(world, resume, watchFile);
    marblix::SetBootTarget(scene);
    if (problem) marblix::SetStartupNotice(problem.title, problem.text, problem.canPlayWithoutSaving());
    engine::SceneManager::LoadScene(problem ? "Notice" : "Boot");

    double firstFrameMs = -1, firstFrameFromMain = -1;
    engine::RenderSystem render;
    engine::FrameLoopOptions lo;
    lo.maxFrames = frames;
    lo.screenshot = screenshot;
    lo.script = script ? &*script : nullptr;
    // Headless, nothing else can happen once the script is done; a window stays for the player.
    lo.stopWhenScriptEnds = headless && frames < 0;
    auto result = engine::RunFrameLoop(world, *backend, render, lo, [&] {
        firstFrameMs = MillisSinceProcessStart();
        firstFrameFromMain =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainStart).count();
        // The icon is a rasterised picture: drawn after the first frame, not before it.
        backend->SetWindowIcon(marblix::AppIconSvg(128));
        engine::LoadCurlSoon();
    });
    engine::DropTextureDecodes();
    engine::Renderer::SetCurrent(nullptr);
    engine::AudioDevice::Current().Close();

    if (stats) {
        rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        std::printf("first frame: %.1f ms after process start (%.1f ms after main)\n", firstFrameMs,
                    firstFrameFromMain);
        std::printf("peak resident memory: %.1f MB\n", static_cast<double>(ru.ru_maxrss) / 1024.0);
        std::printf("frames: %lld, presented: %lld\n", result.frames, result.presented);
        std::printf("renderer: %s\n", backend->rendererReason().c_str());
    }
    int status = 0;
    if (problem && !marblix::StartupNoticeChosePlay()) status = 1;
    engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    const bool ownsStore = !problem || marblix::StartupNoticeChosePlay();
    if (ownsStore && store.HasUnsavedChanges() && !store.Save()) {
        const std::string line = "Unsaved changes ---> what changed this run could not be written to " +
                                 engine::Device::dataFolder() + " (" + store.LastWriteError() + ")";
        engine::Log::Error(line);
        std::cerr << "marblix: " << line << "\n";
        status = 1;
    }
    if (!screenshot.empty() && !result.screenshotSaved) status = 1;
    if (result.shotsFailed > 0) status = 1;
    return status;
}
