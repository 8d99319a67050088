/*
 * Rasterises SVG text held in memory into a square surface through SDL_image and saves it as a
 * PNG, reporting failure through the return value and the optional error string.
 */
#include "platform/backend/sdl/svg_png.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool WriteSvgAsPng(std::string_view svg, int size, const std::filesystem::path& file, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
    // The loader leaves the stream open, so it is closed here on both outcomes.
    if (rw) SDL_RWclose(rw);
    if (!s) {
        if (error) *error = std::string("cannot draw the SVG: ") + IMG_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok && error) *error = "cannot write " + file.string() + ": " + IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
