#include "platform/sys/device.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/sys/atomic_file.hpp"
#include "platform/sys/log.hpp"
#include "platform/sys/system_random.hpp"
#include "platform/sys/url_launcher.hpp"

namespace engine {

namespace {
std::string& Folder() {
    static std::string f;
    return f;
}
bool forcedOffline = false;
float deviceDpi = 160;
std::string lastUrl;
bool openForReal = false;
// A type that a signal handler may write. Quit just raises the flag; the main program has to poll
// quitRequested.
volatile std::sig_atomic_t quitFlag = 0;  // also set from signal handlers

// 32 lowercase hex digits: 128 bits from the system's cryptographic source, so that no one can
// guess another player's device.
std::string NewId() {
    std::array<std::uint8_t, 16> bytes{};
    if (!FillSystemRandom(bytes)) {
        // No such source at all (not on any system the game runs on): the library's best, every bit drawn.
        std::random_device rd;
        for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(rd());
    }
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (std::uint8_t b : bytes) {
        id += hex[b >> 4];
        id += hex[b & 15];
    }
    return id;
}

// Upper-case digits pass too. The cast is needed because isxdigit is undefined for negative char
// values.
bool ValidId(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

void Device::SetDataFolder(const std::string& dir) { Folder() = dir; }
const std::string& Device::dataFolder() {
    // Empty means not chosen yet. The default is worked out once and kept, so later changes to the
    // environment have no effect.
    if (Folder().empty()) Folder() = DefaultDataFolder();
    return Folder();
}

// An empty variable counts as unset. With just HOME=/home/user the result is
// /home/user/.local/share/marblix; with neither variable it is relative to the working directory.
std::string Device::DefaultDataFolder() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/marblix";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/marblix";
    return ".marblix";
}

std::string Device::uniqueIdentifier() {
    static std::string cached;
    static std::string cachedFor;
    const std::string& dir = dataFolder();
    // Keeps the id steady for the run even when it could not be saved, since the cache is filled
    // on that path as well.
    if (!cached.empty() && cachedFor == dir) return cached;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path path = std::filesystem::path(dir) / "device_id";
    std::string text, why;
    ReadOutcome read = ReadSmallFile(path, 4096, text, &why);
    // The file ends in a newline, which is cut off here. A missing file gives an empty id, which
    // fails ValidId and leads to a new one.
    std::string id = text.substr(0, text.find('\n'));
    if (read == ReadOutcome::Failed) {
        // Out of reach but maybe fine: use a new id for this run and leave the file alone.
        Log::Error("Device id ---> " + why + "; using a new one for this run");
        id = NewId();
    } else if (!ValidId(id)) {
        // Content that is not an id is moved aside before the write below replaces it; an empty
        // file holds nothing to keep.
        if (read == ReadOutcome::Ok && !text.empty()) {
            std::filesystem::path aside = DamagedCopyPath(path);
            std::filesystem::rename(path, aside, ec);
            Log::Error("Device id ---> not an identifier, kept as " + aside.string());
        }
        id = NewId();
        std::string error;
        std::string back;
        // The read-back compares the newline too. A mismatch is logged, and the new id is used
        // either way.
        if (!WriteFileAtomically(path, id + "\n", &error))
            Log::Error("Device id ---> could not be kept: " + error);
        else if (ReadSmallFile(path, 4096, back, &error) != ReadOutcome::Ok || back != id + "\n")
            Log::Error("Device id ---> reads back differently from what was written" +
                       (error.empty() ? std::string() : ": " + error));
    }
    cached = id;
    cachedFor = dir;
    return id;
}

std::string Device::deviceModel() {
    std::string model;
    if (std::ifstream in("/sys/devices/virtual/dmi/id/product_name"); in) std::getline(in, model);
    return model.empty() ? std::string("Desktop") : model;
}

bool Device::internetReachable() { return !forcedOffline; }
void Device::SetForcedOffline(bool offline) { forcedOffline = offline; }
float Device::dpi() { return deviceDpi; }
void Device::SetDpi(float dpi) { deviceDpi = dpi; }

// The address is recorded before the switch is tested, so lastOpenedURL reports the request even
// when no browser is launched.
void Application::OpenURL(const std::string& url) {
    lastUrl = url;
    Log::Info("OpenURL ---> " + url);
    if (!openForReal) return;
    LaunchBrowser(url);
}
const std::string& Application::lastOpenedURL() { return lastUrl; }
void Application::SetOpenUrlEnabled(bool really) { openForReal = really; }
void Application::Quit() { quitFlag = 1; }
bool Application::quitRequested() { return quitFlag != 0; }

}  // namespace engine
