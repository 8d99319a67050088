/*
 * Turns a window rectangle into text and back, and moves one onto the displays at hand. Loading is
 * a size-limited read followed by a strict parse that gives either a complete geometry or none.
 * Saving formats the struct and hands the text to the atomic writer.
 */
#include "platform/backend/window_geometry.hpp"

#include <algorithm>
#include <charconv>

#include "platform/sys/atomic_file.hpp"

namespace engine {

namespace {

constexpr int kLimit = 1 << 20;  // far beyond any desktop; keeps the arithmetic below safe

bool ParseInt(std::string_view s, int& out) {
    const char* end = s.data() + s.size();
    // The whole text must be the number: "12px" stops before the end and is refused, as are an
    // empty value, a leading space and a trailing carriage return.
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && out > -kLimit && out < kLimit;
}

// The shared area, 0 when the two only touch. Two 100 by 100 squares at x 0 and x 60 on the same
// row share 40 * 100 = 4000.
float Overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

std::optional<WindowGeometry> ParseWindowGeometry(std::string_view text) {
    WindowGeometry g;
    // One bit for each key found; 1 + 2 + 4 + 8 + 16 = 31 means that all five were there.
    int seen = 0;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // A last line without a newline leaves the text empty, which ends the loop.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (line.empty()) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view key = line.substr(0, eq);
        int value = 0;
        if (!ParseInt(line.substr(eq + 1), value)) return std::nullopt;
        struct Field {
            std::string_view name;
            int* target;
            int bit;
        };
        int maximized = 0;
        const Field fields[] = {{"x", &g.x, 1},
                                {"y", &g.y, 2},
                                {"width", &g.width, 4},
                                {"height", &g.height, 8},
                                {"maximized", &maximized, 16}};
        const Field* field = nullptr;
        for (const Field& f : fields)
            if (f.name == key) field = &f;
        // A repeated key is refused just like an unknown one. The lines may come in any order.
        if (!field || (seen & field->bit)) return std::nullopt;
        *field->target = value;
        seen |= field->bit;
        if (field->bit == 16) {
            if (value != 0 && value != 1) return std::nullopt;
            g.maximized = value == 1;
        }
    }
    if (seen != 31 || g.width <= 0 || g.height <= 0) return std::nullopt;
    return g;
}

std::string FormatWindowGeometry(const WindowGeometry& g) {
    return "x=" + std::to_string(g.x) + "\ny=" + std::to_string(g.y) + "\nwidth=" + std::to_string(g.width) +
           "\nheight=" + std::to_string(g.height) + "\nmaximized=" + (g.maximized ? "1" : "0") + "\n";
}

WindowGeometry FitToDisplays(WindowGeometry g, const std::vector<Rect>& displays, int minWidth, int minHeight) {
    if (displays.empty()) return g;
    const Rect window{static_cast<float>(g.x), static_cast<float>(g.y), static_cast<float>(g.width),
                      static_cast<float>(g.height)};
    const Rect* best = &displays.front();
    // Only a strictly larger area replaces the choice, so a tie goes to the earlier display and a
    // window that touches none keeps the first.
    float bestArea = 0;
    for (const Rect& d : displays)
        if (const float a = Overlap(window, d); a > bestArea) {
            bestArea = a;
            best = &d;
        }
    const int dx = static_cast<int>(best->x), dy = static_cast<int>(best->y);
    const int dw = static_cast<int>(best->w), dh = static_cast<int>(best->h);
    // std::clamp needs its lower bound no higher than the upper. With a minimum of 240 on a
    // display 200 wide, both bounds become 200.
    g.width = std::clamp(g.width, std::min(minWidth, dw), std::max(dw, 1));
    g.height = std::clamp(g.height, std::min(minHeight, dh), std::max(dh, 1));
    // The size is settled first because the far limit depends on it: on a display at 0 that is
    // 1920 wide, a width of 800 allows x from 0 to 1120, so 1500 becomes 1120.
    g.x = std::clamp(g.x, dx, dx + dw - g.width);
    g.y = std::clamp(g.y, dy, dy + dh - g.height);
    return g;
}

std::optional<WindowGeometry> LoadWindowGeometry(const std::filesystem::path& file) {
    std::string text;
    if (ReadSmallFile(file, 4096, text, nullptr) != ReadOutcome::Ok) return std::nullopt;
    return ParseWindowGeometry(text);
}

bool SaveWindowGeometry(const std::filesystem::path& file, const WindowGeometry& g, std::string* error) {
    return WriteFileAtomically(file, FormatWindowGeometry(g), error);
}

}  // namespace engine
