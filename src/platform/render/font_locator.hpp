#pragma once
#include <string>

namespace engine {

// Finds a font file by fontconfig pattern ("Quicksand:bold"); falls back to any sans font.
std::string LocateFont(const std::string& pattern);

}  // namespace engine
