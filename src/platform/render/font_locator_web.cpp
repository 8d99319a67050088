// In the browser there is no fontconfig: the game's font travels inside the package, at a fixed path.
#include "platform/render/font_locator.hpp"

namespace engine {

std::string LocateFont(const std::string&) { return "/assets/fonts/Quicksand-Bold.ttf"; }

void LocateFontSoon(const std::string&) {}

}  // namespace engine
