// In the browser an address opens in a new tab, detached from the game's page.
#include <emscripten/emscripten.h>

#include "platform/sys/url_launcher.hpp"

namespace engine {

void LaunchBrowser(const std::string& url) {
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, url.c_str());
}

}  // namespace engine
