// In the browser the network is the page's fetch: there is no libcurl to load.
#include "platform/net/curl_global.hpp"

namespace engine {

void LoadCurlSoon() {}
void PutOffCurl() {}
void LoadCurlWhenNeeded() {}
const CurlApi* CurlIfReady() { return nullptr; }
std::string CurlFailure() { return "there is no libcurl in the browser"; }

}  // namespace engine
