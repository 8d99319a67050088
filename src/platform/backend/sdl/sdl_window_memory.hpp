#pragma once
// The window opens where it was left: the place and size of the last run (fitted to today's
// displays), maximised if it was. Its normal place is followed while the game runs and written to
// the data folder when the window closes.
#include <filesystem>
#include <optional>

#include "platform/backend/window_geometry.hpp"

struct SDL_Window;

namespace engine {

class SdlWindowMemory {
public:
    static constexpr int kMinWidth = 240;
    static constexpr int kMinHeight = 320;

    // An empty path remembers nothing.
    explicit SdlWindowMemory(std::filesystem::path file);

    // The remembered place, fitted to the displays; none on a first run.
    std::optional<WindowGeometry> Recall() const;
    // After the window moved or changed size: its place, unless maximised or full screen.
    void Follow(SDL_Window* window);
    // The window is closing.
    void Save(SDL_Window* window);

private:
    std::filesystem::path file_;
    std::optional<WindowGeometry> normal_;
};

}  // namespace engine
