#pragma once
// An SVG drawn at a square pixel size and written as a PNG with its transparency: the desktop icons
// are made this way at build time, from the game's own art.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

bool WriteSvgAsPng(std::string_view svg, int size, const std::filesystem::path& file, std::string* error);

}  // namespace engine
