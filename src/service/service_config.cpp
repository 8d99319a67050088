/*
 * Supplies the service address and the pass phrase from the shared settings. Both getters look
 * their setting up on each call and fall back to the built-in default when it is missing or empty.
 */
#include "service/service_config.hpp"

#include "platform/sys/log.hpp"
#include "platform/sys/settings.hpp"

namespace marblix {

namespace {
// Default of the build; deployments set their own.
constexpr const char* kDefaultPassPhrase = "Marblix/lines-of-five:9x9;six-colours+NORMAL&ARCADE~keepit@quiet!";
static_assert(std::char_traits<char>::length(kDefaultPassPhrase) == ServiceConfig::kPassPhraseLength);
}  // namespace

std::string ServiceConfig::API_BASE_URL() {
    std::string url = engine::Settings::Shared().Get("service.base_url", kDefaultBaseUrl);
    if (url.empty()) url = kDefaultBaseUrl;
    // back() needs a non-empty text, which the fallback above guarantees.
    if (url.back() != '/') url += '/';
    return url;
}

std::string ServiceConfig::sKey() {
    std::string phrase = engine::Settings::Shared().Get("service.pass_phrase", kDefaultPassPhrase);
    if (phrase.empty()) phrase = kDefaultPassPhrase;
    // One flag serves all calls, so a phrase of the wrong form is reported once and not each time
    // the phrase is fetched.
    static bool warned = false;
    if (!warned && !IsValidPassPhrase(phrase)) {
        warned = true;
        engine::Log::Error("[ServiceConfig] service.pass_phrase ---> should be " + std::to_string(kPassPhraseLength) +
                           " printable ASCII characters");
    }
    return phrase;
}

bool ServiceConfig::IsValidPassPhrase(const std::string& phrase_) {
    if (phrase_.size() != kPassPhraseLength) return false;
    for (unsigned char c : phrase_)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

}  // namespace marblix
