// In the browser an address opens in a new tab, detached from the game's page.
#include <emscripten/emscripten.h>

#include "platform/sys/url_launcher.hpp"

// A named parameter instead of EM_ASM's $0, which pedantic C++ does not take for a name.
EM_JS(void, marblix_open_url, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer'); });

namespace engine {

void LaunchBrowser(const std::string& url) { marblix_open_url(url.c_str()); }

}  // namespace engine
