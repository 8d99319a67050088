#pragma once
// Where the game service is and the pass phrase of the request log. Both are settings
// ("service.base_url", "service.pass_phrase"); the defaults suit the reference service that
// scripts/run starts on this machine.
#include <string>

namespace marblix {

class ServiceConfig {
public:
    static constexpr const char* kDefaultBaseUrl = "http://127.0.0.1:8737/";
    static constexpr std::size_t kPassPhraseLength = 65;

    // The service's base address, always ending in "/".
    static std::string API_BASE_URL();
    // The pass phrase the request log is enciphered with. Never logged. A configured phrase that
    // is not 65 printable ASCII characters is still used, with one error line per run.
    static std::string sKey();

    static bool IsValidPassPhrase(const std::string& phrase_);
};

}  // namespace marblix
