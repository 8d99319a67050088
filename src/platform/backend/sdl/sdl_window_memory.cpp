/*
 * Ties SDL's window state to the geometry file. Follow keeps the latest normal rectangle in
 * normal_, and Save writes that rectangle with the current maximised flag. Recall reads the file
 * back and fits the result to the displays present.
 */
#include "platform/backend/sdl/sdl_window_memory.hpp"

#include <SDL.h>

#include <utility>
#include <vector>

#include "platform/sys/log.hpp"

namespace engine {

namespace {

std::vector<Rect> UsableDisplays() {
    std::vector<Rect> out;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        // A display whose bounds cannot be read or are empty is left out, so the list may be
        // empty; FitToDisplays then returns the geometry unchanged.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0)
            out.push_back(
                {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)});
    }
    return out;
}

WindowGeometry Current(SDL_Window* window) {
    WindowGeometry g;
    SDL_GetWindowPosition(window, &g.x, &g.y);
    SDL_GetWindowSize(window, &g.width, &g.height);
    return g;
}

// One of these flags is enough to say no, since the size reported then is not the one to go back
// to.
bool Normal(SDL_Window* window) {
    const Uint32 flags = SDL_GetWindowFlags(window);
    return !(flags &
             (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP));
}

}  // namespace

SdlWindowMemory::SdlWindowMemory(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<WindowGeometry> SdlWindowMemory::Recall() const {
    if (file_.empty()) return std::nullopt;
    std::optional<WindowGeometry> g = LoadWindowGeometry(file_);
    if (!g) return std::nullopt;
    return FitToDisplays(*g, UsableDisplays(), kMinWidth, kMinHeight);
}

void SdlWindowMemory::Follow(SDL_Window* window) {
    if (window && Normal(window)) normal_ = Current(window);
}

void SdlWindowMemory::Save(SDL_Window* window) {
    if (file_.empty() || !window) return;
    // Catches a last move not followed yet. On a maximised window it does nothing, so normal_
    // keeps the older rectangle.
    Follow(window);
    // Maximised from the start: the place it had before is the remembered one, else today's.
    WindowGeometry g = normal_ ? *normal_ : Current(window);
    g.maximized = (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) != 0;
    if (!normal_) {
        if (std::optional<WindowGeometry> before = LoadWindowGeometry(file_)) {
            // Set aside because the assignment below overwrites the whole struct, flag included.
            const bool maximized = g.maximized;
            g = *before;
            g.maximized = maximized;
        }
    }
    std::string error;
    if (!SaveWindowGeometry(file_, g, &error)) Log::Error("Window ---> not remembered: " + error);
}

}  // namespace engine
