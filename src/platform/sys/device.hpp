#pragma once
// Facts about the device: identifier, model, screen, network reachability, the data folder.
#include <string>

namespace engine {

class Device {
public:
    // The folder for the preference store and the device identifier.
    static void SetDataFolder(const std::string& dir);
    static const std::string& dataFolder();
    static std::string DefaultDataFolder();

    // A random identifier made once and kept in the data folder.
    static std::string uniqueIdentifier();
    static std::string deviceModel();

    // False when offline is forced by a setting or by a test.
    static bool internetReachable();
    static void SetForcedOffline(bool offline);

    static float dpi();
    static void SetDpi(float dpi);
};

// Opens an address in the system's browser; headless and tests only record it.
class Application {
public:
    static void OpenURL(const std::string& url);
    static const std::string& lastOpenedURL();
    static void SetOpenUrlEnabled(bool really);
    static void Quit();
    static bool quitRequested();
};

}  // namespace engine
