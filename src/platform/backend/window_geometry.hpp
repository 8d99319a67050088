#pragma once
// Where the window was and how big: kept in a small file of the data folder between runs, and fitted
// to the displays there are on the next start (a monitor unplugged, a smaller screen), so the window
// never opens off screen or larger than the screen.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace engine {

struct WindowGeometry {
    int x = 0, y = 0;           // top-left corner, in the desktop's window coordinates
    int width = 0, height = 0;  // the window's inside
    bool maximized = false;
    bool operator==(const WindowGeometry&) const = default;
};

// "x=..", "y=..", "width=..", "height=..", "maximized=0|1", one a line. None for anything else
// (missing or unknown keys, numbers out of range).
std::optional<WindowGeometry> ParseWindowGeometry(std::string_view text);
std::string FormatWindowGeometry(const WindowGeometry& g);

// The remembered geometry made to fit `displays` (their usable areas, y down): on the display that
// holds most of it (else the first), no larger than that display, no smaller than the minimum, and
// wholly inside it.
WindowGeometry FitToDisplays(WindowGeometry g, const std::vector<Rect>& displays, int minWidth, int minHeight);

// Read and write; a missing, unreadable or malformed file reads as none.
std::optional<WindowGeometry> LoadWindowGeometry(const std::filesystem::path& file);
bool SaveWindowGeometry(const std::filesystem::path& file, const WindowGeometry& g, std::string* error);

}  // namespace engine
