#include "platform/net/curl_global.hpp"

#include <curl/curl.h>

namespace engine {

const std::string& EnsureCurlGlobalInit() {
    // A function-local static runs its initialiser exactly once, even with racing callers. libcurl is never
    // cleaned up: handles may still be alive in static objects at exit, and the OS reclaims everything anyway.
    static const std::string error = [] {
        const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        return code == CURLE_OK ? std::string{}
                                : std::string("libcurl initialisation failed: ") + curl_easy_strerror(code);
    }();
    return error;
}

}  // namespace engine
