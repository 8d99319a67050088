#include "platform/render/font_locator.hpp"

#include <fontconfig/fontconfig.h>

#include <future>
#include <map>
#include <mutex>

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

std::string Find(const std::string& pattern) {
    // fontconfig is needed only to turn a pattern into a file: once it has answered, its whole
    // configuration, font list and mapped caches (~0.4 MB resident) are handed back. A later lookup
    // reads them again; the mutex keeps that from happening under a lookup still running.
    static std::mutex fontconfig;
    const std::lock_guard<std::mutex> hold(fontconfig);
    std::string path = Match(pattern);
    if (path.empty()) path = Match("sans:bold");
    FcFini();
    if (path.empty()) Log::Error("Font ---> none found for " + pattern);
    return path;
}

struct Lookups {
    std::mutex guard;
    std::map<std::string, std::shared_future<std::string>> byPattern;
};

Lookups& State() {
    static Lookups lookups;
    return lookups;
}

std::shared_future<std::string> Lookup(const std::string& pattern, std::launch how) {
    Lookups& s = State();
    const std::lock_guard<std::mutex> hold(s.guard);
    auto it = s.byPattern.find(pattern);
    if (it == s.byPattern.end())
        it = s.byPattern.emplace(pattern, std::async(how, [pattern] { return Find(pattern); }).share()).first;
    return it->second;
}
}  // namespace

std::string LocateFont(const std::string& pattern) { return Lookup(pattern, std::launch::deferred).get(); }

void LocateFontSoon(const std::string& pattern) { Lookup(pattern, std::launch::async); }

}  // namespace engine
