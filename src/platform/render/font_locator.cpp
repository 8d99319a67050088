#include "platform/render/font_locator.hpp"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <map>

#include "platform/sys/log.hpp"

namespace engine {

namespace {
std::string Match(const std::string& pattern) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) return {};
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* font = FcFontMatch(nullptr, pat, &result);
    std::string path;
    if (font) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(font);
    }
    FcPatternDestroy(pat);
    return path;
}
}  // namespace

std::string LocateFont(const std::string& pattern) {
    // fontconfig keeps its configuration and caches for the whole run; hand them back at exit so the
    // leak checker sees a clean exit and real leaks stand out.
    static const bool finaliseAtExit = [] {
        FcInit();
        std::atexit([] { FcFini(); });
        return true;
    }();
    (void)finaliseAtExit;
    static std::map<std::string, std::string> cache;
    if (auto it = cache.find(pattern); it != cache.end()) return it->second;
    std::string path = Match(pattern);
    if (path.empty()) path = Match("sans:bold");
    if (path.empty()) Log::Error("Font ---> none found for " + pattern);
    cache[pattern] = path;
    return path;
}

}  // namespace engine
