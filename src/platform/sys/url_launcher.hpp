#pragma once
// Hands an address to the system's browser without waiting for it.
#include <string>

namespace engine {

void LaunchBrowser(const std::string& url);

}  // namespace engine
