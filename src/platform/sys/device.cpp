#include "platform/sys/device.hpp"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/sys/log.hpp"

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
bool quitFlag = false;

bool ValidId(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

void Device::SetDataFolder(const std::string& dir) { Folder() = dir; }
const std::string& Device::dataFolder() {
    if (Folder().empty()) Folder() = DefaultDataFolder();
    return Folder();
}

std::string Device::DefaultDataFolder() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/marblix";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/marblix";
    return ".marblix";
}

std::string Device::uniqueIdentifier() {
    static std::string cached;
    static std::string cachedFor;
    const std::string& dir = dataFolder();
    if (!cached.empty() && cachedFor == dir) return cached;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = dir + "/device_id";
    std::string id;
    if (std::ifstream in(path); in) std::getline(in, id);
    if (!ValidId(id)) {
        std::random_device rd;
        std::mt19937_64 g((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
        static const char* hex = "0123456789abcdef";
        id.clear();
        for (int i = 0; i < 32; ++i) id += hex[g() & 15];
        const std::string tmp = path + ".tmp";
        {
            std::ofstream out(tmp, std::ios::trunc);
            out << id << "\n";
        }
        std::filesystem::rename(tmp, path, ec);
        if (ec) Log::Error("Device id ---> could not be kept: " + ec.message());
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

void Application::OpenURL(const std::string& url) {
    lastUrl = url;
    Log::Info("OpenURL ---> " + url);
    if (!openForReal) return;
    // No shell: the address is one argument, whatever characters it holds.
    pid_t pid = fork();
    if (pid == 0) {
        execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid > 0) {
        // Reap without blocking the frame: xdg-open returns quickly.
        int status = 0;
        waitpid(pid, &status, WNOHANG);
    }
}
const std::string& Application::lastOpenedURL() { return lastUrl; }
void Application::SetOpenUrlEnabled(bool really) { openForReal = really; }
void Application::Quit() { quitFlag = true; }
bool Application::quitRequested() { return quitFlag; }

}  // namespace engine
